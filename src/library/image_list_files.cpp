// The image list's files: "lista.bin" (the list with its thumbnails) and
// "listakep.bin" (the shuffled play order), saved and loaded.

#include "core/listfile/list_reader.h"
#include "core/listfile/list_writer.h"
#include "core/listfile/play_order_file.h"
#include "core/text.h"
#include "shell/app_error.h"
#include "shell/main_window.h"

namespace rotapix::shell {
namespace {
constexpr const char* kListFile = "lista.bin";
constexpr const char* kPlayOrderFile = "listakep.bin";

// Pads a date or time part to two digits for the set-aside name: 7 gives "07", while 12 stays
// "12".
std::string TwoDigits(int value) { return (value < 10 ? "0" : "") + std::to_string(value); }
}  // namespace

void TRotapix1::MentesClick(ui::Control&) {
    // The new file replaces the old one only once it is completely written.
    const std::string path = ProgramFile(kListFile);
    const std::string bytes = core::listfile::WriteListFile(iemv1.ToListFile(), true);
    // A failed write throws before the count, the status bar and the log line change, so they only
    // ever report a save that took place.
    if (!platform_.files.WriteWholeFile(path, bytes)) throw AppError("Unable to write to " + path);
    Label5.SetCaption(std::to_string(iemv1.ListCount()));
    pb1.SetValueText(CatalogueText("IDS_11"));
    pb1.SetPosition(0);
    if (ocb17.Checked()) WriteLogLine(CatalogueText("LOG10"));
}

void TRotapix1::RemoveImage1Click(ui::Control& sender) {
    iemv1.ListDelete(iemv1.ListSelected());
    // Every removal is saved at once, and MentesClick also updates the count shown.
    MentesClick(sender);
}

void TRotapix1::iemv1BeforeImageDraw(int position) {
    // The caption is width x height x bits per pixel, then the position: a 1920 by 1080 image of
    // 24 bits at position 5 reads "1920 x 1080 x 24 - 5", drawn in yellow.
    iemv1.ListSetInfoCaption(position,
                             std::to_string(iemv1.ListSourceWidth(position)) + " x " +
                                 std::to_string(iemv1.ListSourceHeight(position)) + " x " +
                                 std::to_string(iemv1.ListBitsPerPixel(position)) + " - " + std::to_string(position),
                             ui::ThumbnailView::kInfoYellow);
}

void TRotapix1::KeepFileAside(const std::string& path, const char* tag, const char* messageId) {
    const core::LocalDateTime now = platform_.clock.Now();
    // The new name is the full path, a dot, the tag, then the year and two-digit month and day, a
    // dash, and two-digit hour, minute and second.
    const std::string aside = path + "." + tag + "-" + std::to_string(now.year) + TwoDigits(now.month) +
                              TwoDigits(now.day) + "-" + TwoDigits(now.hour) + TwoDigits(now.minute) +
                              TwoDigits(now.second);
    // When the rename fails, the message names the original path, since the file is still there.
    const bool kept = platform_.files.RenameFile(path, aside);
    platform_.dialogs.ShowMessage(CatalogueText(messageId) + "\n" + (kept ? aside : path), "Rotapix",
                                  platform::MessageIcon::Warning, platform::MessageButtons::Ok);
}

void TRotapix1::LoadImageListAtStart() {
    // All three orders start empty, so a missing list or play order file leaves nothing from
    // before.
    SequentialOrder.clear();
    RandomOrder.clear();
    ShownHistory.clear();
    const std::string orderPath = ProgramFile(kPlayOrderFile);
    // A missing play order file leaves RandomOrder empty; a damaged one still keeps what
    // ReadPlayOrder returned before the file is set aside.
    if (const auto bytes = platform_.files.ReadWholeFile(orderPath)) {
        bool damaged = false;
        RandomOrder = core::listfile::ReadPlayOrder(*bytes, &damaged);
        if (damaged) KeepFileAside(orderPath, "damaged", "MSG_ORDER_DAMAGED");
    }

    // -1 stays when there is no list file, and then ocb4 is unchecked at the end.
    NextImageIndex = -1;
    const std::string listPath = ProgramFile(kListFile);
    if (const auto bytes = platform_.files.ReadWholeFile(listPath)) {
        // Painting stays locked only while the view is filled; the file is set aside after
        // unlocking and decorating, so its message appears over a drawn view.
        iemv1.ListLockPaint();
        auto result = core::listfile::ReadListFile(
            *bytes, [this](std::string_view ansi) { return core::Utf8ToUtf16(platform_.locale.AnsiToUtf8(std::string(ansi))); });
        // A file with the wrong signature fills nothing; a damaged one still fills the view with
        // the items read from it.
        if (result.status != core::listfile::ReadStatus::WrongSignature) iemv1.FromListFile(std::move(result.list));
        iemv1.ListUnlockPaint();
        iemv1.ListDecorate();
        if (result.status == core::listfile::ReadStatus::WrongSignature)
            KeepFileAside(listPath, "not-a-list", "MSG_LIST_FOREIGN");
        else if (result.status == core::listfile::ReadStatus::Damaged)
            KeepFileAside(listPath, "damaged", "MSG_LIST_DAMAGED");

        Label5.SetCaption(std::to_string(iemv1.ListCount()));
        // The stored current image and order position are put back before MasikKep1Click runs.
        NextImageIndex = settings_->Read(keys::kCurrentImage);
        OrderPosition = settings_->Read(keys::kOrderPosition);
        MasikKep1Click(*this);
        // The information fields take the stored current and previous positions read here, not
        // NextImageIndex.
        const int current = settings_->Read(keys::kCurrentImage);
        const int previous = settings_->Read(keys::kPreviousImage);
        Get<ui::Edit>("Edit1i").SetText(std::to_string(current));
        Get<ui::Edit>("Edit1e").SetText(iemv1.ListFileName(current));
        // The current image goes to the front of the shown history.
        ShownHistory.insert(ShownHistory.begin(), std::to_string(current));
        Get<ui::Edit>("Edit2i").SetText(std::to_string(previous));
        Get<ui::Edit>("Edit2e").SetText(iemv1.ListFileName(previous));
    }
    pb1.SetValueText("");
    if (NextImageIndex == -1) ocb4.SetChecked(false);
}

}  // namespace rotapix::shell
