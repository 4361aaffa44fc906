#include "library/list_view.h"

#include <charconv>

#include "core/app_error.h"
#include "core/geometry/placement.h"
#include "core/text.h"
#include "library/picture_loading.h"

namespace rotapix::library {

core::transitions::EffectSettings Nagyk() {
    core::transitions::EffectSettings effect{};
    effect.kind = core::transitions::EffectKind::Slide;
    effect.durationMs = 200;
    effect.elasticSource = true;
    effect.elasticDestination = true;
    return effect;
}

namespace {

// The delete command keeps the window and the taskbar's delete button
// disabled from the confirmation to its end, also when it ends in an error.
class DisabledWhileDeleting {
public:
    DisabledWhileDeleting(ui::Control& window, const std::function<void(bool)>& running)
        : window_(window), running_(running) {
        window_.SetEnabled(false);
        if (running_) running_(true);
    }
    ~DisabledWhileDeleting() {
        if (running_) running_(false);
        window_.SetEnabled(true);
    }
    DisabledWhileDeleting(const DisabledWhileDeleting&) = delete;
    DisabledWhileDeleting& operator=(const DisabledWhileDeleting&) = delete;

private:
    ui::Control& window_;
    const std::function<void(bool)>& running_;
};

}  // namespace

ListView::ListView(ui::Form& form, ImageList& list, FolderTable& table, platform::FileSystem& files,
                   platform::Display& display, platform::Dialogs& dialogs, platform::WorkingSet& workingSet,
                   platform::ShellIntegration& shell, shell::EventLog& log, const shell::UiLanguage& language)
    : mainWindow_(form),
      iemv1_(form.Get<ui::ThumbnailView>("iemv1")),
      Label9_(form.Get<ui::Control>("Label9")),
      Label12_(form.Get<ui::Control>("Label12")),
      KovImage1_(form.Get<ui::Picture>("KovImage1")),
      Nagykep1_(form.Get<ui::Picture>("Nagykep1")),
      org2_(form.Get<ui::RadioGroup>("org2")),
      Edit1i_(form.Get<ui::Edit>("Edit1i")),
      Edit2i_(form.Get<ui::Edit>("Edit2i")),
      list_(list),
      table_(table),
      files_(files),
      display_(display),
      dialogs_(dialogs),
      workingSet_(workingSet),
      shell_(shell),
      log_(log),
      language_(language) {
    Nagykep1_.SetGlass(true);
}

void ListView::iemv1ImageSelect(int position) {
    list_.ShowCount();
    const std::string path = list_.FileName(position);
    Label9_.SetCaption(core::FileNameOf(path));
    // An image that passes the test but cannot be decoded is left alone as
    // well; the change step deals with it in its turn.
    if (TestAndLoadPicture(KovImage1_, files_, path) != ImageUse::Done) return;
    const core::imaging::Size size = KovImage1_.PictureSize();
    if (const auto text = core::NewSizePreviewText(org2_.ItemIndex(), {size.width, size.height},
                                                   display_.PrimaryScreenSize(), language_.Current()))
        Label12_.SetCaption(*text);
    if (onCurrentImageChosen) onCurrentImageChosen(path);
}

void ListView::iemv1MouseMove(int x, int y) {
    iemv1_.SetHint(list_.FileName(iemv1_.ListItemAt(x, y)));
}

// Taking the preview away needs no image, so a file gone meanwhile never
// keeps it covering the window.
void ListView::iemv1DblClick(const std::string& currentImagePath) {
    if (Nagykep1_.Visible()) {
        Nagykep1_.SetVisible(false);
        return;
    }
    Nagykep1_.SetBounds({0, 0, mainWindow_.Bounds().width, mainWindow_.Bounds().height});
    if (LoadPicture(Nagykep1_, files_, currentImagePath) != ImageUse::Done)
        throw core::AppError("Cannot open " + currentImagePath);
    Nagykep1_.SetPictureShown(false);
    Nagykep1_.SetVisible(true);
    Nagykep1_.PrepareTransition();
    Nagykep1_.SetPictureShown(true);
    Nagykep1_.RunTransition(Nagyk());
}

void ListView::iemv1AllDisplayed(ui::Control&) {
    workingSet_.FreeRam(10);
}

void ListView::DeleteImage1Click(ui::Control& sender) {
    const int selected = iemv1_.ListSelected();
    if (selected < 0) return;
    const std::string path = list_.FileName(selected);
    // Timers run while the question waits and may select another item; the
    // item asked about is the one removed.
    const uint64_t asked = iemv1_.ItemAt(selected).serial;
    if (dialogs_.ShowMessage(language_.CatalogueText("IDS_28") + "\n" + path, "Figyelmezetés",
                             platform::MessageIcon::Warning,
                             platform::MessageButtons::YesNoDefaultNo) != platform::MessageResult::Yes)
        return;
    const DisabledWhileDeleting disabled(mainWindow_, onDeleteRunning);
    log_.Log(language_.CatalogueText("LOG11") + " " + path);
    files_.RemoveFile(path);
    iemv1_.ListDelete(iemv1_.PositionOf(asked));
    table_.DeleteKonytarFigyeles(path);
    list_.MentesClick(sender);
    if (onSelectionStep) onSelectionStep(sender);
}

void ListView::RemoveAllClick(ui::Control& sender) {
    iemv1_.ListClear();
    table_.Empty();
    list_.MentesClick(sender);
    table_.DeleteTableFile();
}

void ListView::Keveres1Click(ui::Control&) {
    if (onShuffle) onShuffle();
}

void ListView::GoToShownPosition(const ui::Edit& field) {
    const std::string& text = field.Text();
    int position = 0;
    const auto parsed = std::from_chars(text.data(), text.data() + text.size(), position);
    if (text.empty() || parsed.ec != std::errc() || parsed.ptr != text.data() + text.size()) return;
    const bool inside = position >= 0 && position < iemv1_.ListCount();
    iemv1_.ListSelect(position);
    iemv1_.ListScrollTo(inside ? position : 0);
}

void ListView::Edit1iDblClick(ui::Control&) {
    GoToShownPosition(Edit1i_);
}

void ListView::Edit2iDblClick(ui::Control&) {
    GoToShownPosition(Edit2i_);
}

void ListView::KovImage1DblClick(int nextImageIndex) {
    iemv1ImageSelect(nextImageIndex);
    iemv1_.ListSelect(nextImageIndex);
    iemv1_.ListScrollTo(nextImageIndex);
}

void ListView::EditDblClick(ui::Control& sender) {
    if (!sender.Caption().empty()) shell_.OpenDocument(sender.Caption());
}

}  // namespace rotapix::library
