#pragma once

#include <windows.h>

#include "platform/companion_window.h"

namespace rotapix::platform::win32 {

// The companion window: a layered tool window. It is made after the
// platform; until then it has no place and ignores requests, keeping the
// opacity asked for.
class Win32CompanionWindow : public CompanionWindow {
public:
    // The window needs WS_EX_LAYERED; it shows only once its opacity is set.
    void SetWindow(HWND window);

    core::geometry::ScreenRect Bounds() override;
    void MoveTo(int left, int top) override;
    int Opacity() override { return opacity_; }
    void SetOpacity(int opacity) override;
    void Repaint() override;
    void PlaceOnTop() override;
    void Focus() override;
    WindowId Self() override { return reinterpret_cast<WindowId>(window_); }
    WindowId Foreground() override { return reinterpret_cast<WindowId>(::GetForegroundWindow()); }
    void SetForeground(WindowId window) override;

    // Called for every message the loop takes. While the window shows, a
    // timer of its own has the loop take a message now and then: each one
    // brings the cursor's place to the hide countdown, also when the cursor
    // has gone on over other programs and nothing else of ours gets one.
    void WatchCursor();

private:
    HWND window_ = nullptr;
    int opacity_ = 255;
    bool watching_ = false;
};

}  // namespace rotapix::platform::win32
