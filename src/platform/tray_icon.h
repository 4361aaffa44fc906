#pragma once

#include <functional>

namespace rotapix::platform {

// The program's icon in the notification area: image 0 idle, 1 busy. It
// reports the user's clicks and the mouse resting on it or leaving it;
// an event without a handler does nothing.
class TrayIcon {
public:
    virtual ~TrayIcon() = default;
    virtual void SetImage(int index) = 0;

    std::function<void()> onClick;
    std::function<void()> onDoubleClick;
    std::function<void()> onMouseEnter;
    std::function<void()> onMouseExit;
};

}  // namespace rotapix::platform
