#pragma once

#include "core/imaging/image.h"
#include "ui/control.h"

namespace rotapix::ui {

// An image control: shows its picture centred and shrunk to fit (or
// stretched to fill). It keeps
// the picture's natural size apart from the pixels it holds, which may be
// a reduced copy.
class Picture : public Control {
public:
    using Control::Control;

    void SetPicture(core::imaging::Image pixels, core::imaging::Size naturalSize);
    void ClearPicture();

    const core::imaging::Image& Pixels() const { return pixels_; }
    // Width and height of the picture as loaded (0 x 0 when empty).
    core::imaging::Size PictureSize() const { return naturalSize_; }

    // Stretched: fills the control keeping its proportions, also enlarged.
    bool Stretch() const { return stretch_; }
    void SetStretch(bool stretch);

private:
    core::imaging::Image pixels_;
    core::imaging::Size naturalSize_;
    bool stretch_ = false;
};

}  // namespace rotapix::ui
