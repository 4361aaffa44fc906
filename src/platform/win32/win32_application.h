#pragma once

#include <windows.h>

#include <functional>

#include "platform/application.h"
#include "win32/window.h"

namespace rotapix::platform::win32 {

// The hidden top-level window that owns the taskbar button: the button is
// shown exactly while this window is. The main window is owned by it.
//
// A click on the taskbar button reaches the program in one of several
// forms, each reported once as onTaskbarCommand and never acted on by the
// system, so the window stays restored and zero-sized for the next click:
// - WM_SYSCOMMAND SC_MINIMIZE / SC_RESTORE, sent or posted (Windows when the
//   program is in front or the window is minimised; Wine likewise);
// - an activation of this window while the cursor is over the taskbar, when
//   the main window is hidden (the button of a program in the background),
//   or comes straight from the visible main window (Wine activates the
//   button's window instead of minimising it when an owned window is in
//   front).
// The window minimised without a command (minimise all) is no click: it
// is reported as onMinimized when the main window shows, otherwise the
// taskbar button just goes.
class Win32Application : public Application, private rotapix::win32::Window {
public:
    explicit Win32Application(HICON icon);

    HWND Handle() const { return Window::Handle(); }
    void SetMainWindow(HWND main) { main_ = main; }

    // Sees every message of the window first (the tray icon's callbacks);
    // true when it took the message, `result` being the answer.
    std::function<bool(UINT, WPARAM, LPARAM, LRESULT&)> hook;

    // For the message loop: a window command taken from the queue. Minimise
    // and restore, whatever window they address, are taskbar clicks; other
    // commands for this window are dropped. True: do not dispatch it.
    bool TakeQueuedCommand(const MSG& message);
    // For the message loop: runs the idle handler when one is set and no
    // message waits. True when it ran.
    bool RunIdle();

    void SetTitle(const std::string& title) override;
    void ShowTaskbarButton(bool show) override;
    void BringToForeground() override;
    void Terminate() override;
    void RemoveRestoreAndMinimize() override;
    // Dispatches what waits as the message loop would; a quit request is
    // left in the queue for the loop.
    void ProcessMessages() override;

private:
    static constexpr UINT kTaskbarClick = WM_APP + 0x101;
    static constexpr UINT kMinimized = WM_APP + 0x102;

    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnActivate(HWND previous);
    // Reported from the message loop, never inside the activation or sizing
    // that revealed it; clicks seen twice before that count once.
    void PostClick(unsigned command);
    void ReportClick(unsigned command);
    void OnMinimized();
    bool MainVisible() const;

    HWND main_ = nullptr;
    bool clickPending_ = false;
    bool ownActivation_ = false;
};

}  // namespace rotapix::platform::win32
