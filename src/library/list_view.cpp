#include "library/list_view.h"

#include <charconv>

#include "core/app_error.h"
#include "core/geometry/placement.h"
#include "core/on_exit.h"

namespace rotapix::library {

ListView::ListView(const ListViewControls& controls, ImageList& list, FolderTable& table, NextImagePreview& preview,
                   FullWindowPicture& fullWindow, const AppliedImage& applied, platform::FileSystem& files,
                   platform::Display& display, platform::Dialogs& dialogs, platform::WorkingSet& workingSet,
                   platform::ShellIntegration& shell, base::EventLog& log, const base::UiLanguage& language)
    : controls_(controls),
      list_(list),
      table_(table),
      preview_(preview),
      fullWindow_(fullWindow),
      applied_(applied),
      files_(files),
      display_(display),
      dialogs_(dialogs),
      workingSet_(workingSet),
      shell_(shell),
      log_(log),
      language_(language) {}

void ListView::iemv1ImageSelect(int position) {
    list_.ShowCount();
    const std::string path = list_.FileName(position);
    preview_.ShowName(path);
    // An image that passes the test but cannot be decoded is left alone as
    // well; the change step deals with it in its turn.
    if (preview_.ShowPicture(path) != ImageOutcome::Done) return;
    const core::imaging::Size size = preview_.PictureSize();
    if (const auto text = core::geometry::NewSizePreviewText(applied_.PlacementStyle(), {size.width, size.height},
                                                             display_.PrimaryScreenSize(), language_.Current()))
        controls_.Label12.SetCaption(*text);
    if (onCurrentImageChosen) onCurrentImageChosen(path);
}

void ListView::iemv1MouseMove(int x, int y) {
    list_.ShowPathTipAt(x, y);
}

// Taking the preview away needs no image, so a file gone meanwhile never
// keeps it covering the window.
void ListView::iemv1DblClick(const std::string& currentImagePath) {
    if (fullWindow_.Shown()) {
        fullWindow_.Hide();
        return;
    }
    if (fullWindow_.SlideIn(files_, currentImagePath) != ImageOutcome::Done)
        throw core::AppError("Cannot open " + currentImagePath);
}

void ListView::iemv1AllDisplayed(ui::Control&) {
    workingSet_.FreeRam(10);
}

void ListView::DeleteImage1Click(ui::Control& sender) {
    const int selected = list_.Selected();
    if (selected < 0) return;
    const std::string path = list_.FileName(selected);
    // Timers run while the question waits and may select another item; the
    // item asked about is the one removed.
    const uint64_t asked = list_.SerialAt(selected);
    if (dialogs_.ShowMessage(language_.CatalogueText("IDS_28") + "\n" + path, "Figyelmezetés",
                             platform::MessageIcon::Warning,
                             platform::MessageButtons::YesNoDefaultNo) != platform::MessageResult::Yes)
        return;
    // The window and the taskbar's delete button stay disabled from the
    // confirmation to the end, also when it ends in an error.
    controls_.mainWindow.SetEnabled(false);
    if (onDeleteRunning) onDeleteRunning(true);
    const core::OnExit enable([this] {
        if (onDeleteRunning) onDeleteRunning(false);
        controls_.mainWindow.SetEnabled(true);
    });
    log_.Log(language_.CatalogueText("LOG11") + " " + path);
    files_.RemoveFile(path);
    list_.Drop(list_.PositionOf(asked));
    table_.DeleteKonytarFigyeles(path);
    list_.MentesClick(sender);
    if (onSelectionStep) onSelectionStep(sender);
}

void ListView::RemoveAllClick(ui::Control& sender) {
    list_.Clear();
    table_.Empty();
    list_.MentesClick(sender);
    table_.DeleteTableFile();
}

void ListView::Keveres1Click(ui::Control&) {
    if (onShuffle) onShuffle();
}

void ListView::GoToShownPosition(const std::string& text) {
    int position = 0;
    const auto parsed = std::from_chars(text.data(), text.data() + text.size(), position);
    if (text.empty() || parsed.ec != std::errc() || parsed.ptr != text.data() + text.size()) return;
    const bool inside = position >= 0 && position < list_.Count();
    list_.Select(position);
    list_.ScrollTo(inside ? position : 0);
}

void ListView::Edit1iDblClick(ui::Control&) {
    GoToShownPosition(applied_.ShownPosition());
}

void ListView::Edit2iDblClick(ui::Control&) {
    GoToShownPosition(applied_.ShownPreviousPosition());
}

void ListView::KovImage1DblClick(int nextImageIndex) {
    iemv1ImageSelect(nextImageIndex);
    list_.Select(nextImageIndex);
    list_.ScrollTo(nextImageIndex);
}

void ListView::EditDblClick(ui::Control& sender) {
    if (!sender.Caption().empty()) shell_.OpenDocument(sender.Caption());
}

}  // namespace rotapix::library
