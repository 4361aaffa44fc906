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
    settings_.Write(shell::keys::kPreviousImage, settings_.Read(shell::keys::kCurrentImage));
    settings_.Write(shell::keys::kCurrentImage, applied);
    selection_.MasikKep1Click(sender);

    // An unreadable image is dropped from the list instead of applied. Only
    // a position inside the list is removed: the selection may be another
    // image.
    if (!library::JpegFileTest(files_, current)) {
        list_.RemoveAt(applied, sender);
        return;
    }
    const int nextIndex = selection_.NextImageIndex();
    const std::string next = list_.FileName(nextIndex);
    if (library::JpegFileTest(files_, next)) {
        if (onCompanionPreview) onCompanionPreview(next);
    } else {
        list_.RemoveAt(nextIndex, sender);
    }
    renderer_.ValtClick(sender);
}

}  // namespace rotapix::wallpaper
