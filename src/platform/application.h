#pragma once

#include <functional>
#include <string>

#include "core/geometry/anchor.h"

namespace rotapix::platform {

// The program as the shell sees it: the taskbar button's text and
// visibility, the foreground, and the end of the message loop.
class Application {
public:
    virtual ~Application() = default;

    virtual void SetTitle(const std::string& title) = 0;
    virtual void ShowTaskbarButton(bool show) = 0;
    virtual void BringToForeground() = 0;
    virtual void Terminate() = 0;
    // The taskbar button's window menu offers neither Restore nor Minimize.
    virtual void RemoveRestoreAndMinimize() = 0;
    // Handles the messages waiting in the queue (clicks, timers, repaints)
    // and returns, so a long command keeps the window responsive.
    virtual void ProcessMessages() = 0;
    // While set, runs each time the message loop finds the queue empty; the
    // loop then looks for messages again without waiting. Not run inside
    // ProcessMessages.
    std::function<void()> onIdle;
    // A click on the taskbar button asks to show or hide the main window.
    std::function<void(unsigned command)> onTaskbarCommand;
    // The system minimised the taskbar button's window itself while the
    // main window showed (minimise all).
    std::function<void()> onMinimized;
    // The message loop took a message from the queue, for any window of the
    // program; `cursor` is where the cursor was when it was posted.
    std::function<void(core::geometry::ScreenPoint cursor)> onMessageTaken;
};

}  // namespace rotapix::platform
