#pragma once

#include <string>

namespace rotapix::library {

// What the images page asks of the wallpaper part: the placement style
// (`org2`), for the size a selected image will get, and the positions of
// the applied image and the one before as the image information shows them
// (`Edit1i`, `Edit2i`), which need not be numbers.
class AppliedImage {
public:
    virtual int PlacementStyle() const = 0;
    virtual const std::string& ShownPosition() const = 0;
    virtual const std::string& ShownPreviousPosition() const = 0;

protected:
    ~AppliedImage() = default;
};

}  // namespace rotapix::library
