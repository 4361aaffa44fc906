#include "wallpaper/change_step.h"

#include "library/jpeg_file_test.h"

namespace rotapix::wallpaper {

ChangeStep::ChangeStep(const ui::Form& form, Countdown& countdown, Selection& selection, library::ImageList& list,
                       Renderer& renderer, platform::FileSystem& files, shell::Settings& settings, shell::EventLog& log,
                       const shell::UiLanguage& language)
    : keplabel_(form.Get<ui::Control>("keplabel")),
      countdown_(countdown),
      selection_(selection),
      list_(list),
      renderer_(renderer),
      files_(files),
      settings_(settings),
      log_(log),
      language_(language) {}

void ChangeStep::Run(ui::Control& sender) {
    log_.Log(language_.CatalogueText("LOG08") + " " + sender.Name());
    countdown_.Restart();
    const int applied = selection_.NextImageIndex();
    // No image chosen (the list was emptied meanwhile): choose again rather
    // than store a position that names no image.
    if (applied < 0 || applied >= list_.Count()) {
        selection_.MasikKep1Click(sender);
        return;
    }
    selection_.AddToHistory(applied);
    keplabel_.SetCaption(language_.CatalogueText("IDS_27") + std::to_string(selection_.ShownHistory().size()));
    list_.ShowCount();
    const std::string current = list_.FileName(applied);
    renderer_.SetCurrentImagePath(current);
    const int storedCurrent = settings_.Read(shell::keys::kCurrentImage);
    const int storedPrevious = settings_.Read(shell::keys::kPreviousImage);
    settings_.Write(shell::keys::kPreviousImage, storedCurrent);
    settings_.Write(shell::keys::kCurrentImage, applied);
    selection_.MasikKep1Click(sender);

    int position = applied;  // of the current image, once the next one may be gone
    const library::ImageUse use = Apply(current, position, sender);
    if (use == library::ImageUse::Done) return;
    // The wallpaper did not change: the stored positions go on naming the
    // images on the desktop.
    settings_.Write(shell::keys::kCurrentImage, storedCurrent);
    settings_.Write(shell::keys::kPreviousImage, storedPrevious);
    // Only a broken image leaves the list, and only a position inside it: the
    // selection may be another image.
    if (use == library::ImageUse::Broken) list_.RemoveAt(position, sender);
}

// The JPEG test of the image to apply and of the one chosen after it, then
// the renderer. An image that cannot be read now is skipped, not removed.
library::ImageUse ChangeStep::Apply(const std::string& current, int& position, ui::Control& sender) {
    switch (library::TestJpegFile(files_, current)) {
        case library::JpegFileVerdict::Pass: break;
        case library::JpegFileVerdict::Fail: return library::ImageUse::Broken;
        case library::JpegFileVerdict::Unavailable:
            log_.Log(language_.CatalogueText("LOG_IMAGE_UNAVAILABLE") + " " + current);
            return library::ImageUse::Kept;
    }
    const int nextIndex = selection_.NextImageIndex();
    const std::string next = list_.FileName(nextIndex);
    switch (library::TestJpegFile(files_, next)) {
        case library::JpegFileVerdict::Pass:
            if (onCompanionPreview) onCompanionPreview(next);
            break;
        case library::JpegFileVerdict::Fail:
            if (nextIndex >= 0 && nextIndex < position) --position;
            list_.RemoveAt(nextIndex, sender);
            break;
        case library::JpegFileVerdict::Unavailable: break;
    }
    return renderer_.ValtClick(sender);
}

}  // namespace rotapix::wallpaper
