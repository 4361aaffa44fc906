#pragma once

namespace rotapix::platform {

// The program's icon in the notification area: image 0 idle, 1 busy.
class TrayIcon {
public:
    virtual ~TrayIcon() = default;
    virtual void SetImage(int index) = 0;
};

}  // namespace rotapix::platform
