#pragma once

#include "platform/desktop.h"

namespace rotapix::platform::win32 {

class Win32Desktop : public Desktop {
public:
    std::string WindowsDirectory() override;
    void SetWallpaper(const std::string& bitmapPath) override;
};

}  // namespace rotapix::platform::win32
