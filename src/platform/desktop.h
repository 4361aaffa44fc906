#pragma once

#include <string>

namespace rotapix::platform {

// The system's own places and the wallpaper call.
class Desktop {
public:
    virtual ~Desktop() = default;

    // The Windows directory with a trailing "\"; empty when the system
    // cannot tell.
    virtual std::string WindowsDirectory() = 0;
    // Makes the bitmap the wallpaper, stored in the user's profile and
    // announced to every window. The system's answer is not examined.
    virtual void SetWallpaper(const std::string& bitmapPath) = 0;
};

}  // namespace rotapix::platform
