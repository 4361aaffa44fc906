/*
 * Sends user actions to the program's controls and reads their state back, all through window
 * messages. Actions that may block go through Deliver, which sends from a thread of its own and
 * returns when the handler finishes, a new dialog shows or kHandleMs passes. A sender still
 * blocked is kept in PendingInput until JoinPendingInput. Reads go through Ask, which throws when
 * a live window does not answer in time. SelectPage posts a mouse click on a tab whose place it
 * computes from the page's index and the control's scale.
 */
#include "control_actions.h"

#include <algorithm>
#include <atomic>
#include <functional>
#include <memory>
#include <stdexcept>
#include <thread>
#include <vector>

#include "text.h"
#include "wait_until.h"
#include "window_lookup.h"

namespace rotapix::e2e {
namespace {

constexpr unsigned kHandleMs = 5000;
constexpr unsigned kAnswerMs = 5000;
// Tab size at the page control's unscaled height kPageControlHeight; SelectPage scales both.
constexpr int kTabWidth = 88;
constexpr int kTabHeight = 66;
constexpr int kPageControlHeight = 666;
// PageIndex is a position in this list, which is also the tab SelectPage clicks.
constexpr const char* kPages[] = {"aop1", "aop4", "aop2", "aop3"};

// A function-local static, so it exists on first use and is shared by every action until
// JoinPendingInput.
std::vector<std::thread>& PendingInput() {
    static std::vector<std::thread> threads;
    return threads;
}

std::vector<HWND> VisibleDialogs(DWORD pid) {
    // Hidden dialogs are dropped, so one that exists hidden before the send and shows during it
    // counts as new.
    std::vector<HWND> dialogs = TopLevelWindows(pid, kDialogClass);
    dialogs.erase(std::remove_if(dialogs.begin(), dialogs.end(), [](HWND d) { return !IsWindowVisible(d); }),
                  dialogs.end());
    return dialogs;
}

// A handler that opens a modal dialog does not return until the dialog
// closes, so the message is sent from a thread of its own; the caller gets
// control back when the handler returns or a new dialog of the process shows.
Delivery Deliver(HWND target, std::function<void()> send) {
    DWORD pid = 0;
    GetWindowThreadProcessId(target, &pid);
    const std::vector<HWND> before = VisibleDialogs(pid);
    // Held by shared_ptr rather than captured by reference, because the sender thread may outlive
    // this call.
    auto done = std::make_shared<std::atomic<bool>>(false);
    std::thread sender([send = std::move(send), done] {
        send();
        *done = true;
    });

    bool dialog = false;
    WaitUntil(
        [&] {
            // A finished handler wins even if a dialog also appeared.
            if (*done) return true;
            for (HWND d : VisibleDialogs(pid))
                if (std::find(before.begin(), before.end(), d) == before.end()) dialog = true;
            return dialog;
        },
        kHandleMs, 10);
    // Only a finished sender is joined; a still joinable std::thread must not be destroyed, so a
    // blocked one is kept.
    if (*done) {
        sender.join();
        return Delivery::Handled;
    }
    PendingInput().push_back(std::move(sender));
    return dialog ? Delivery::DialogOpened : Delivery::TimedOut;
}

// A window that has gone answers 0; one that is there but does not answer
// in time ends the scenario.
LRESULT Ask(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
    DWORD_PTR result = 0;
    // A zero return means timeout or failure; a window that no longer exists then reads as 0
    // instead of throwing.
    if (!SendMessageTimeoutW(hwnd, message, wparam, lparam, SMTO_ABORTIFHUNG, kAnswerMs, &result) && IsWindow(hwnd))
        throw std::runtime_error("window " + ComponentName(hwnd) + " of class " + ClassName(hwnd) + " does not answer");
    return static_cast<LRESULT>(result);
}

}  // namespace

const char* ToString(Delivery delivery) {
    switch (delivery) {
        case Delivery::Handled: return "handled";
        case Delivery::DialogOpened: return "dialog opened";
        case Delivery::TimedOut: return "timed out";
    }
    return "?";
}

Delivery Click(HWND control) {
    return Deliver(control, [control] { SendMessageW(control, BM_CLICK, 0, 0); });
}

Delivery SelectComboItem(HWND combo, int index) {
    // CB_SETCURSEL sends no notification itself, so the parent gets CBN_SELCHANGE with the combo's
    // id and handle.
    Ask(combo, CB_SETCURSEL, static_cast<WPARAM>(index), 0);
    HWND parent = GetParent(combo);
    const WPARAM command = MAKEWPARAM(GetDlgCtrlID(combo), CBN_SELCHANGE);
    return Deliver(parent, [parent, command, combo] {
        SendMessageW(parent, WM_COMMAND, command, reinterpret_cast<LPARAM>(combo));
    });
}

Delivery SetText(HWND control, const std::string& text) {
    // The wide text moves into the lambda, so it lives as long as the sender thread uses it.
    return Deliver(control, [control, wide = Widen(text)] {
        SendMessageW(control, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(wide.c_str()));
    });
}

std::string GetText(HWND hwnd) {
    const auto length = static_cast<size_t>(Ask(hwnd, WM_GETTEXTLENGTH, 0, 0));
    std::wstring text(length + 1, L'\0');
    const auto copied = static_cast<size_t>(Ask(hwnd, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data())));
    // Never longer than the reported length; a window that has gone answers 0 and gives empty
    // text.
    text.resize(std::min(copied, length));
    return Narrow(text);
}

bool IsChecked(HWND control) {
    return Ask(control, BM_GETCHECK, 0, 0) == BST_CHECKED;
}

bool IsVisible(HWND hwnd) {
    return IsWindowVisible(hwnd) != FALSE;
}

bool Responds(HWND hwnd) {
    DWORD_PTR result = 0;
    return SendMessageTimeoutW(hwnd, WM_NULL, 0, 0, SMTO_ABORTIFHUNG, kAnswerMs, &result) != 0;
}

int PageIndex(const std::string& page) {
    for (int i = 0; i < static_cast<int>(std::size(kPages)); ++i)
        if (page == kPages[i]) return i;
    return -1;
}

bool SelectPage(HWND main_window, const std::string& page) {
    const int index = PageIndex(page);
    if (index < 0) throw std::runtime_error(Quote(page) + " is not a page");
    HWND pages = RequireControl(main_window, "opc1");
    HWND target = RequireControl(main_window, page);
    // The tabs grow with the screen's scale, as the whole window does.
    RECT client{};
    GetClientRect(pages, &client);
    // Example: a control 999 pixels high gives scale 1.5, and index 2 is clicked at x 66, y 247; a
    // zero height keeps scale 1.
    const double scale = client.bottom > 0 ? client.bottom / static_cast<double>(kPageControlHeight) : 1.0;
    const LPARAM centre =
        MAKELPARAM(static_cast<int>(kTabWidth * scale / 2), static_cast<int>(kTabHeight * scale * (index + 0.5)));
    // Posted, not sent, so this thread never blocks on the click; success is judged by the page
    // showing.
    PostMessageW(pages, WM_LBUTTONDOWN, MK_LBUTTON, centre);
    PostMessageW(pages, WM_LBUTTONUP, 0, centre);
    return WaitUntil([target] { return IsVisible(target); }, kHandleMs);
}

void JoinPendingInput() {
    for (std::thread& thread : PendingInput()) thread.join();
    PendingInput().clear();
}

}  // namespace rotapix::e2e
