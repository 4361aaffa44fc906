/*
 * Finds and works message boxes of the program under test. A box is found by caption among the
 * process's visible top-level dialogs. Its message is read from the standard text control or else
 * the first static with text. A button is pressed by posting the click notification the button
 * would send.
 */
#include "message_boxes.h"

#include "control_actions.h"
#include "text.h"
#include "wait_until.h"
#include "window_lookup.h"

namespace rotapix::e2e {
namespace {

constexpr int kMessageTextId = 0xFFFF;
constexpr unsigned kCloseMs = 5000;

// Returning FALSE stops the enumeration at the first Static with text, whose text goes to the
// string behind param; class names match in any case.
BOOL CALLBACK FirstStaticWithText(HWND hwnd, LPARAM param) {
    if (lstrcmpiW(Widen(ClassName(hwnd)).c_str(), L"Static") != 0) return TRUE;
    std::string text = GetText(hwnd);
    if (text.empty()) return TRUE;
    *reinterpret_cast<std::string*>(param) = std::move(text);
    return FALSE;
}

}  // namespace

HWND FindMessageBox(DWORD pid, const std::string& caption) {
    for (HWND box : TopLevelWindows(pid, kDialogClass))
        if (IsWindowVisible(box) && GetText(box) == caption) return box;
    return nullptr;
}

HWND WaitForMessageBox(DWORD pid, const std::string& caption, unsigned timeout_ms) {
    HWND box = nullptr;
    // Polls FindMessageBox; null if no such box shows in time.
    WaitUntil([&] { return (box = FindMessageBox(pid, caption)) != nullptr; }, timeout_ms);
    return box;
}

std::string MessageBoxText(HWND box) {
    if (HWND text = GetDlgItem(box, kMessageTextId)) return GetText(text);
    std::string text;
    EnumChildWindows(box, FirstStaticWithText, reinterpret_cast<LPARAM>(&text));
    return text;
}

bool PressButton(HWND box, int button_id) {
    HWND button = GetDlgItem(box, button_id);
    if (!button) return false;
    // Posted, not sent, so the box's own message loop handles it and this thread never blocks in
    // the handler.
    PostMessageW(box, WM_COMMAND, MAKEWPARAM(button_id, BN_CLICKED), reinterpret_cast<LPARAM>(button));
    return WaitUntil([box] { return !IsWindow(box); }, kCloseMs);
}

}  // namespace rotapix::e2e
