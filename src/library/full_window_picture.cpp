/*
 * Shows a picture over the whole main window with a slide. Every entry first sizes `Nagykep1` to
 * the window. Slide then captures the control with the picture hidden, turns the picture on and
 * runs a 200 ms elastic slide between the two states.
 */
#include "library/full_window_picture.h"

#include "library/picture_loading.h"

namespace rotapix::library {
namespace {

// Outward, elastic at both ends.
core::transitions::EffectSettings Nagyk() {
    core::transitions::EffectSettings effect{};
    effect.kind = core::transitions::EffectKind::Slide;
    effect.durationMs = 200;
    effect.elasticSource = true;
    effect.elasticDestination = true;
    return effect;
}

}  // namespace

FullWindowPicture::FullWindowPicture(const FullWindowPictureControls& controls) : controls_(controls) {
    controls_.Nagykep1.SetGlass(true);
}

void FullWindowPicture::CoverWindow() {
    const ui::Rect window = controls_.mainWindow.Bounds();
    controls_.Nagykep1.SetBounds({0, 0, window.width, window.height});
}

ImageOutcome FullWindowPicture::SlideIn(platform::FileSystem& files, const std::string& path) {
    auto& Nagykep1 = controls_.Nagykep1;
    CoverWindow();
    const ImageOutcome outcome = LoadPicture(Nagykep1, files, path);
    // A failed load returns before the control is made visible, so nothing shows.
    if (outcome != ImageOutcome::Done) return outcome;
    Nagykep1.SetPictureShown(false);
    Nagykep1.SetVisible(true);
    Slide();
    return outcome;
}

void FullWindowPicture::Toggle(std::optional<core::imaging::DecodedImage> picture) {
    auto& Nagykep1 = controls_.Nagykep1;
    CoverWindow();
    if (picture) Nagykep1.SetPicture(std::move(picture->image), picture->source_size);
    Nagykep1.SetPictureShown(false);
    // Visibility flips; Slide runs in both directions.
    Nagykep1.SetVisible(!Nagykep1.Visible());
    Slide();
}

void FullWindowPicture::Slide() {
    auto& Nagykep1 = controls_.Nagykep1;
    Nagykep1.PrepareTransition();
    Nagykep1.SetPictureShown(true);
    Nagykep1.RunTransition(Nagyk());
}

}  // namespace rotapix::library
