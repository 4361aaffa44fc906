#pragma once

#include <cstdint>

#include "core/geometry/anchor.h"

namespace rotapix::platform {

// A top-level window as the system knows it; 0 is none.
using WindowId = uintptr_t;

// The companion window as the system shows it: a tool window that stays on
// top, with an opacity, that must never keep the foreground from the
// program the user works in. Its visibility and controls are the form's.
class CompanionWindow {
public:
    virtual ~CompanionWindow() = default;

    // The window's outer rectangle on the screen.
    virtual core::geometry::ScreenRect Bounds() = 0;
    // Moves its outer top-left corner there, keeping its size.
    virtual void MoveTo(int left, int top) = 0;

    // 0 invisible to 255 opaque.
    virtual int Opacity() = 0;
    virtual void SetOpacity(int opacity) = 0;
    // Paints the window now, as it shows at its present opacity.
    virtual void Repaint() = 0;
    // On top of all windows, where it is, without taking the foreground.
    virtual void PlaceOnTop() = 0;
    // The keyboard focus to the window.
    virtual void Focus() = 0;

    virtual WindowId Self() = 0;
    virtual WindowId Foreground() = 0;
    virtual void SetForeground(WindowId window) = 0;
};

}  // namespace rotapix::platform
