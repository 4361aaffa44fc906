#include "platform/win32/win32_tray_icon.h"

#include <cstdlib>

#include "win32/proc_address.h"
#include "win32/system_version.h"

namespace rotapix::platform::win32 {
namespace {

// How far the cursor may drift from the last reported move before a shell
// without icon rectangles counts it as gone.
constexpr int kDriftSlack = 2;

HICON LoadTrayIcon(const wchar_t* name) {
    return static_cast<HICON>(::LoadImageW(::GetModuleHandleW(nullptr), name, IMAGE_ICON,
                                           ::GetSystemMetrics(SM_CXSMICON), ::GetSystemMetrics(SM_CYSMICON), 0));
}

UINT TaskbarCreatedMessage() {
    static const UINT message = ::RegisterWindowMessageW(L"TaskbarCreated");
    return message;
}

// Windows 7 and later tell where the icon is; earlier shells do not.
using GetRectEntry = HRESULT(WINAPI*)(const NOTIFYICONIDENTIFIER*, RECT*);
GetRectEntry IconRectEntry() {
    static const auto entry =
        rotapix::win32::ProcAddress<GetRectEntry>(::GetModuleHandleW(L"shell32.dll"), "Shell_NotifyIconGetRect");
    return entry;
}

}  // namespace

Win32TrayIcon::Win32TrayIcon(HWND owner, UINT id)
    : owner_(owner),
      id_(id),
      modern_(rotapix::win32::IsVistaOrLater()),
      idle_(LoadTrayIcon(L"TRAY_IDLE")),
      busy_(LoadTrayIcon(L"TRAY_BUSY")) {
    Add();
}

Win32TrayIcon::~Win32TrayIcon() {
    ::KillTimer(owner_, kHoverTimer);
    NOTIFYICONDATAW data = Data(0);
    ::Shell_NotifyIconW(NIM_DELETE, &data);
}

// XP's shell rejects the Vista structure, so it gets the size it knows.
NOTIFYICONDATAW Win32TrayIcon::Data(UINT flags) const {
    NOTIFYICONDATAW data{};
    data.cbSize = modern_ ? sizeof data : NOTIFYICONDATAW_V2_SIZE;
    data.hWnd = owner_;
    data.uID = id_;
    data.uFlags = flags;
    data.uCallbackMessage = kCallbackMessage;
    data.hIcon = image_ == 1 ? busy_.get() : idle_.get();
    return data;
}

void Win32TrayIcon::SetImage(int index) {
    image_ = index == 1 ? 1 : 0;
    NOTIFYICONDATAW data = Data(NIF_ICON);
    ::Shell_NotifyIconW(NIM_MODIFY, &data);
}

void Win32TrayIcon::Add() {
    NOTIFYICONDATAW data = Data(NIF_ICON | NIF_MESSAGE);
    ::Shell_NotifyIconW(NIM_ADD, &data);
    if (!modern_) return;
    // Version 4 sends NIN_POPUPOPEN / NIN_POPUPCLOSE while no standard tip is
    // asked for (no NIF_SHOWTIP), and the event in the low word of lParam.
    data.uVersion = NOTIFYICON_VERSION_4;
    ::Shell_NotifyIconW(NIM_SETVERSION, &data);
}

bool Win32TrayIcon::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    result = 0;
    if (message == kCallbackMessage) {
        // Both versions put the event in the low word (version 0: all of lParam).
        OnCallback(LOWORD(lParam));
        return true;
    }
    if (message == WM_TIMER && wParam == kHoverTimer) {
        CheckCursor();
        return true;
    }
    if (message == TaskbarCreatedMessage()) {
        Add();
        return true;
    }
    return false;
}

void Win32TrayIcon::OnCallback(UINT event) {
    switch (event) {
        case WM_MOUSEMOVE:
            ::GetCursorPos(&lastMove_);
            movedSinceCheck_ = true;
            Enter();
            break;
        case NIN_POPUPOPEN: Enter(); break;
        case NIN_POPUPCLOSE: Exit(); break;
        case WM_LBUTTONDOWN: swallowButtonUp_ = false; break;
        case WM_LBUTTONUP:
            if (swallowButtonUp_)
                swallowButtonUp_ = false;
            else
                Raise(onClick);
            break;
        case WM_LBUTTONDBLCLK:
            swallowButtonUp_ = true;
            Raise(onDoubleClick);
            break;
        default: break;
    }
}

// State changes before the event runs: a handler may pump messages.
void Win32TrayIcon::Enter() {
    if (inside_) return;
    inside_ = true;
    ::SetTimer(owner_, kHoverTimer, kHoverCheckMs, nullptr);
    Raise(onMouseEnter);
}

void Win32TrayIcon::Exit() {
    if (!inside_) return;
    inside_ = false;
    ::KillTimer(owner_, kHoverTimer);
    Raise(onMouseExit);
}

void Win32TrayIcon::CheckCursor() {
    POINT cursor{};
    // No cursor position (a locked desktop): decide at a later tick.
    if (!::GetCursorPos(&cursor)) return;
    const bool outside = CursorOutsideIcon(cursor);
    movedSinceCheck_ = false;
    if (outside) Exit();
}

// The shell reports moves only while the cursor is over the icon: a cursor
// that moved away without a report since the last tick has left it.
bool Win32TrayIcon::CursorOutsideIcon(POINT cursor) const {
    if (GetRectEntry getRect = IconRectEntry()) {
        NOTIFYICONIDENTIFIER icon{};
        icon.cbSize = sizeof icon;
        icon.hWnd = owner_;
        icon.uID = id_;
        RECT rect{};
        if (SUCCEEDED(getRect(&icon, &rect))) return !::PtInRect(&rect, cursor);
    }
    if (movedSinceCheck_) return false;
    return std::abs(cursor.x - lastMove_.x) > kDriftSlack || std::abs(cursor.y - lastMove_.y) > kDriftSlack;
}

// A copy: the handler may replace the event while it runs.
void Win32TrayIcon::Raise(const std::function<void()>& event) {
    if (const auto handler = event) handler();
}

}  // namespace rotapix::platform::win32
