#include "ui/picture.h"

namespace rotapix::ui {

// Holds a picture, its display flags and a transition state, and reports changes through Notify;
// the flag setters stay silent when the value is unchanged.
void Picture::SetPicture(core::imaging::Image pixels, core::imaging::Size naturalSize) {
    pixels_ = std::move(pixels);
    naturalSize_ = naturalSize;
    // Notifies even when the same picture is set again.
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

void Picture::SetPictureShown(bool shown) {
    if (shown == pictureShown_) return;
    pictureShown_ = shown;
    Notify(Aspect::Value);
}

void Picture::SetGlass(bool glass) {
    if (glass == glass_) return;
    glass_ = glass;
    Notify(Aspect::Value);
}

void Picture::PrepareTransition() {
    transition_ = TransitionState::Prepared;
    Notify(Aspect::Transition);
}

void Picture::RunTransition(const core::transitions::EffectSettings& effect) {
    if (transition_ != TransitionState::Prepared) return;
    effect_ = effect;
    transition_ = TransitionState::Running;
    // Running holds only while this Notify runs; the state then falls back to None, so each
    // PrepareTransition allows a single run.
    Notify(Aspect::Transition);
    transition_ = TransitionState::None;
}

}  // namespace rotapix::ui
