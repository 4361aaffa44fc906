#include "platform/win32/win32_application.h"

#include <cwchar>

#include "win32/wide.h"

namespace rotapix::platform::win32 {
namespace {
constexpr wchar_t kApplicationClass[] = L"TApplication";

bool IsOwnThread(HWND window) {
    return window && ::GetWindowThreadProcessId(window, nullptr) == ::GetCurrentThreadId();
}

// The taskbar of Windows and of Wine's desktop, on any monitor.
bool CursorOverTaskbar() {
    POINT cursor{};
    if (!::GetCursorPos(&cursor)) return false;
    HWND under = ::WindowFromPoint(cursor);
    HWND root = under ? ::GetAncestor(under, GA_ROOT) : nullptr;
    wchar_t className[64] = L"";
    if (!root || !::GetClassNameW(root, className, 64)) return false;
    return std::wcscmp(className, L"Shell_TrayWnd") == 0 || std::wcscmp(className, L"Shell_SecondaryTrayWnd") == 0;
}

}  // namespace

Win32Application::Win32Application(HICON icon) {
    RegisterClass(kApplicationClass, 0, icon);
    // A zero-sized, visible-when-needed window: its taskbar button is the
    // program's.
    const int x = ::GetSystemMetrics(SM_CXSCREEN) / 2, y = ::GetSystemMetrics(SM_CYSCREEN) / 2;
    Create(kApplicationClass, L"", WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX, 0, x, y, 0, 0, nullptr);
}

void Win32Application::SetTitle(const std::string& title) {
    ::SetWindowTextW(Handle(), rotapix::win32::Wide(title).c_str());
}

void Win32Application::ShowTaskbarButton(bool show) {
    if (show == static_cast<bool>(::IsWindowVisible(Handle()))) return;
    ::ShowWindow(Handle(), show ? SW_SHOWNOACTIVATE : SW_HIDE);
}

void Win32Application::BringToForeground() {
    HWND target = MainVisible() ? main_ : Handle();
    // Our own activation of the window is no click on its button.
    ownActivation_ = true;
    ::SetForegroundWindow(target);
    if (main_) ::BringWindowToTop(main_);
    ownActivation_ = false;
}

void Win32Application::Terminate() {
    ::PostQuitMessage(0);
}

void Win32Application::RemoveRestoreAndMinimize() {
    HMENU menu = ::GetSystemMenu(Handle(), FALSE);
    if (!menu) return;
    ::DeleteMenu(menu, SC_RESTORE, MF_BYCOMMAND);
    ::DeleteMenu(menu, SC_MINIMIZE, MF_BYCOMMAND);
}

void Win32Application::ProcessMessages() {
    MSG message;
    while (::PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        if (message.message == WM_QUIT) {
            ::PostQuitMessage(static_cast<int>(message.wParam));
            return;
        }
        if (TakeQueuedCommand(message)) continue;
        if (main_ && ::IsDialogMessageW(main_, &message)) continue;
        ::TranslateMessage(&message);
        ::DispatchMessageW(&message);
    }
}

bool Win32Application::RunIdle() {
    MSG waiting;
    if (!onIdle || ::PeekMessageW(&waiting, nullptr, 0, 0, PM_NOREMOVE)) return false;
    const auto handler = onIdle;  // the handler may remove itself
    rotapix::win32::Guarded(handler);
    return true;
}

bool Win32Application::TakeQueuedCommand(const MSG& message) {
    if (message.message != WM_SYSCOMMAND) return false;
    const unsigned command = static_cast<unsigned>(message.wParam & 0xFFF0);
    if (command == SC_MINIMIZE || command == SC_RESTORE) {
        ReportClick(command);
        return true;
    }
    // The main window's own menu commands (Close) still reach it.
    return message.hwnd == Handle();
}

LRESULT Win32Application::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    LRESULT result = 0;
    if (hook && hook(message, wParam, lParam, result)) return result;
    switch (message) {
        case WM_SYSCOMMAND: {
            const unsigned command = static_cast<unsigned>(wParam & 0xFFF0);
            if (command != SC_MINIMIZE && command != SC_RESTORE) break;
            PostClick(command);
            return 0;
        }
        case WM_ACTIVATE:
            if (LOWORD(wParam) != WA_INACTIVE && !ownActivation_) OnActivate(reinterpret_cast<HWND>(lParam));
            break;
        case WM_SIZE:
            if (wParam == SIZE_MINIMIZED) ::PostMessageW(Handle(), kMinimized, 0, 0);
            break;
        case kTaskbarClick:
            clickPending_ = false;
            ReportClick(static_cast<unsigned>(wParam));
            return 0;
        case kMinimized: OnMinimized(); return 0;
        case WM_SETFOCUS:
            // Activating the taskbar button's window hands the focus to the main window.
            if (!MainVisible()) break;
            ::SetFocus(main_);
            return 0;
        default: break;
    }
    return Default(message, wParam, lParam);
}

// Hiding the active main window activates this one, its owner: that and
// activations by our other windows are no clicks.
void Win32Application::OnActivate(HWND previous) {
    if (!CursorOverTaskbar()) return;
    if (MainVisible()) {
        if (previous == main_) PostClick(SC_MINIMIZE);
    } else if (!IsOwnThread(previous)) {
        PostClick(SC_RESTORE);
    }
}

void Win32Application::PostClick(unsigned command) {
    if (clickPending_) return;
    clickPending_ = ::PostMessageW(Handle(), kTaskbarClick, command, 0);
}

// Also runs straight from the message loop: errors end here, as in a window.
void Win32Application::ReportClick(unsigned command) {
    if (onTaskbarCommand) rotapix::win32::Guarded([&] { onTaskbarCommand(command); });
}

// Minimised by the system itself: back to normal without activation, then
// the minimise goes to the tray.
void Win32Application::OnMinimized() {
    if (!::IsIconic(Handle())) return;
    ::ShowWindow(Handle(), SW_SHOWNOACTIVATE);
    if (MainVisible() && onMinimized)
        rotapix::win32::Guarded([&] { onMinimized(); });
    else
        ::ShowWindow(Handle(), SW_HIDE);
}

bool Win32Application::MainVisible() const {
    return main_ && ::IsWindowVisible(main_);
}

}  // namespace rotapix::platform::win32
