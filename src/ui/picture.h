#pragma once

#include "core/imaging/image.h"
#include "core/transitions/effect_settings.h"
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

    // Whether the picture shows; hidden, the control shows its background.
    bool PictureShown() const { return pictureShown_; }
    void SetPictureShown(bool shown);
    // Glass: the background is what lay beneath the control when it
    // appeared, darkened; otherwise the page's colour.
    bool Glass() const { return glass_; }
    void SetGlass(bool glass);

    // The control's look now is the first frame of the next transition.
    void PrepareTransition();
    // Animates from the prepared look to the look now and returns when done
    // (at once without a native window, or when the control is hidden).
    void RunTransition(const core::transitions::EffectSettings& effect);
    enum class TransitionState { None, Prepared, Running };
    TransitionState Transition() const { return transition_; }
    const core::transitions::EffectSettings& TransitionEffect() const { return effect_; }

    Handler onClick;
    Handler onDoubleClick;

private:
    core::imaging::Image pixels_;
    core::imaging::Size naturalSize_;
    bool stretch_ = false;
    bool pictureShown_ = true;
    bool glass_ = false;
    TransitionState transition_ = TransitionState::None;
    core::transitions::EffectSettings effect_{};
};

}  // namespace rotapix::ui
