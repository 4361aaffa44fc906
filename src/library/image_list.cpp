#include "library/image_list.h"

#include "core/app_error.h"
#include "core/listfile/list_reader.h"
#include "core/listfile/list_writer.h"
#include "core/listfile/play_order_file.h"
#include "core/text.h"
#include "library/file_aside.h"

namespace rotapix::library {
namespace {
constexpr const char* kListFile = "lista.bin";
constexpr const char* kPlayOrderFile = "listakep.bin";
}  // namespace

ImageList::ImageList(const ui::Form& form, platform::FileSystem& files, platform::Locale& locale,
                     platform::Clock& clock, platform::Dialogs& dialogs, HeldFiles& held, std::string programFolder,
                     shell::EventLog& log, const shell::UiLanguage& language)
    : iemv1_(form.Get<ui::ThumbnailView>("iemv1")),
      Label5_(form.Get<ui::Control>("Label5")),
      pb1_(form.Get<ui::ProgressBar>("pb1")),
      files_(files),
      locale_(locale),
      clock_(clock),
      dialogs_(dialogs),
      held_(held),
      programFolder_(std::move(programFolder)),
      log_(log),
      language_(language) {}

void ImageList::MentesClick(ui::Control&) {
    if (!held_.MayChange()) {
        ShowCount();
        return;
    }
    if (!SaveList(true)) return;
    ShowCount();
    pb1_.SetValueText(language_.CatalogueText("IDS_11"));
    pb1_.SetPosition(0);
    log_.Log(language_.CatalogueText("LOG10"));
}

bool ImageList::SaveList(bool compressed) {
    if (!held_.MayChange()) return false;
    // The new file replaces the old one only once it is completely written.
    const std::string path = ProgramFile(kListFile);
    const std::string bytes = core::listfile::WriteListFile(iemv1_.ToListFile(), compressed);
    if (files_.WriteWholeFile(path, bytes)) return true;
    Refused(path);
    return false;
}

void ImageList::RemoveImage1Click(ui::Control& sender) {
    Remove(iemv1_.ListSelected(), sender);
}

void ImageList::RemoveAt(int position, ui::Control& sender) {
    if (position < 0 || position >= Count()) return;
    iemv1_.ListSelect(position);
    RemoveImage1Click(sender);
}

void ImageList::Remove(int position, ui::Control& sender) {
    if (position < 0 || position >= Count()) return;
    iemv1_.ListDelete(position);
    MentesClick(sender);
}

void ImageList::ShowCount() {
    Label5_.SetCaption(std::to_string(Count()));
}

void ImageList::iemv1BeforeImageDraw(int position) {
    iemv1_.ListSetInfoCaption(position,
                              std::to_string(iemv1_.ListSourceWidth(position)) + " x " +
                                  std::to_string(iemv1_.ListSourceHeight(position)) + " x " +
                                  std::to_string(iemv1_.ListBitsPerPixel(position)) + " - " + std::to_string(position),
                              ui::ThumbnailView::kInfoYellow);
}

void ImageList::KeepFileAside(const std::string& path, const char* tag, const char* messageId) {
    library::KeepFileAside(files_, clock_, dialogs_, language_, path, tag, messageId);
}

std::optional<std::string> ImageList::ReadProgramFile(const std::string& path, bool& held) {
    platform::FileRead read = files_.Read(path);
    if (read.outcome == platform::ReadOutcome::Ok) return std::move(read.bytes);
    held = read.outcome == platform::ReadOutcome::Unavailable;
    return std::nullopt;
}

std::vector<std::string> ImageList::ReadPlayOrder() {
    const std::string path = ProgramFile(kPlayOrderFile);
    const auto bytes = ReadProgramFile(path, orderFileHeld_);
    if (orderFileHeld_)
        dialogs_.ShowMessage(language_.CatalogueText("MSG_ORDER_UNREADABLE") + "\n" + path, "Rotapix",
                             platform::MessageIcon::Warning, platform::MessageButtons::Ok);
    if (!bytes) return {};
    bool damaged = false;
    std::vector<std::string> order = core::listfile::ReadPlayOrder(*bytes, &damaged);
    if (damaged) KeepFileAside(path, "damaged", "MSG_ORDER_DAMAGED");
    return order;
}

void ImageList::SavePlayOrder(const std::vector<std::string>& order) {
    if (orderFileHeld_) return;
    const std::string path = ProgramFile(kPlayOrderFile);
    if (!files_.WriteWholeFile(path, core::listfile::WritePlayOrder(order))) Refused(path);
}

void ImageList::Refused(const std::string& path) {
    if (!refusals_) throw core::AppError("Unable to write to " + path);
    refusals_->Refuse(path);
}

bool ImageList::LoadListFile() {
    const std::string path = ProgramFile(kListFile);
    bool held = false;
    const auto bytes = ReadProgramFile(path, held);
    if (held) held_.Hold(path, "MSG_LIST_UNREADABLE");
    if (!bytes) return false;
    iemv1_.ListLockPaint();
    auto result = core::listfile::ReadListFile(
        *bytes, [this](std::string_view ansi) { return core::Utf8ToUtf16(locale_.AnsiToUtf8(std::string(ansi))); });
    if (result.status != core::listfile::ReadStatus::WrongSignature) iemv1_.FromListFile(std::move(result.list));
    iemv1_.ListUnlockPaint();
    iemv1_.ListDecorate();
    if (result.status == core::listfile::ReadStatus::WrongSignature)
        KeepFileAside(path, "not-a-list", "MSG_LIST_FOREIGN");
    else if (result.status == core::listfile::ReadStatus::Damaged)
        KeepFileAside(path, "damaged", "MSG_LIST_DAMAGED");
    ShowCount();
    return true;
}

}  // namespace rotapix::library
