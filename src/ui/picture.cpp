#include "ui/picture.h"

namespace rotapix::ui {

void Picture::SetPicture(core::imaging::Image pixels, core::imaging::Size naturalSize) {
    pixels_ = std::move(pixels);
    naturalSize_ = naturalSize;
    Notify(Aspect::Value);
}

void Picture::SetStretch(bool stretch) {
    if (stretch == stretch_) return;
    stretch_ = stretch;
    Notify(Aspect::Value);
}

void Picture::ClearPicture() {
    pixels_ = {};
    naturalSize_ = {};
    Notify(Aspect::Value);
}

}  // namespace rotapix::ui
