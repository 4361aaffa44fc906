#include "platform/win32/win32_application.h"

#include "platform/win32/wide.h"

namespace rotapix::platform::win32 {
namespace {
constexpr wchar_t kApplicationClass[] = L"TApplication";
}

Win32Application::Win32Application(HICON icon) {
    RegisterClass(kApplicationClass, 0, icon);
    // A zero-sized, visible-when-needed window: its taskbar button is the
    // program's.
    const int x = ::GetSystemMetrics(SM_CXSCREEN) / 2, y = ::GetSystemMetrics(SM_CYSCREEN) / 2;
    Create(kApplicationClass, L"", WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX, 0, x, y, 0, 0, nullptr);
}

void Win32Application::SetTitle(const std::string& title) { ::SetWindowTextW(Handle(), Wide(title).c_str()); }

void Win32Application::ShowTaskbarButton(bool show) {
    if (show == static_cast<bool>(::IsWindowVisible(Handle()))) return;
    ::ShowWindow(Handle(), show ? SW_SHOWNOACTIVATE : SW_HIDE);
}

void Win32Application::BringToForeground() {
    HWND target = main_ && ::IsWindowVisible(main_) ? main_ : Handle();
    ::SetForegroundWindow(target);
    if (main_) ::BringWindowToTop(main_);
}

void Win32Application::Terminate() { ::PostQuitMessage(0); }

LRESULT Win32Application::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    // Activating the taskbar button's window hands the focus to the main window.
    if (message == WM_SETFOCUS && main_ && ::IsWindowVisible(main_)) {
        ::SetFocus(main_);
        return 0;
    }
    return Default(message, wParam, lParam);
}

}  // namespace rotapix::platform::win32
