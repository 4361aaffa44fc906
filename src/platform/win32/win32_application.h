#pragma once

#include <windows.h>

#include "platform/application.h"
#include "ui/win32/window.h"

namespace rotapix::platform::win32 {

// The hidden top-level window that owns the taskbar button: the button is
// shown exactly while this window is. The main window is owned by it.
class Win32Application : public Application, private ui::win32::Window {
public:
    explicit Win32Application(HICON icon);

    HWND Handle() const { return Window::Handle(); }
    void SetMainWindow(HWND main) { main_ = main; }

    void SetTitle(const std::string& title) override;
    void ShowTaskbarButton(bool show) override;
    void BringToForeground() override;
    void Terminate() override;

private:
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    HWND main_ = nullptr;
};

}  // namespace rotapix::platform::win32
