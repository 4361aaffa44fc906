/*
 * Keeps the image list behind the thumbnail view `iemv1`: loading and saving "lista.bin", reading
 * and writing the play order in "listakep.bin", and appending, removing and measuring images.
 * imageSizes_ runs alongside the view's items, and generation_ rises with each change of the
 * items. Writes of the list file ask HeldFiles first, while the play order file has its own held
 * flag, set when it is read. A refused write goes to the registered WriteRefusals, else throws
 * AppError.
 */
#include "library/image_list.h"

#include "core/app_error.h"
#include "core/listfile/list_reader.h"
#include "core/listfile/list_writer.h"
#include "core/listfile/play_order_file.h"
#include "core/on_exit.h"
#include "core/text.h"
#include "library/file_aside.h"
#include "library/jpeg_file_check.h"

namespace rotapix::library {
namespace {
constexpr const char* kListFile = "lista.bin";
constexpr const char* kPlayOrderFile = "listakep.bin";
}  // namespace

ImageList::ImageList(const ImageListControls& controls, platform::FileSystem& files, platform::Locale& locale,
                     platform::Clock& clock, platform::Dialogs& dialogs, platform::Application& application,
                     HeldFiles& held, std::string programFolder, base::EventLog& log, const base::UiLanguage& language)
    : controls_(controls),
      files_(files),
      locale_(locale),
      clock_(clock),
      dialogs_(dialogs),
      application_(application),
      held_(held),
      programFolder_(std::move(programFolder)),
      log_(log),
      language_(language) {}

void ImageList::MentesClick(ui::Control&) {
    if (!held_.MayChange()) {
        // The count label is refreshed even when nothing may be saved.
        ShowCount();
        return;
    }
    // A refused save leaves the progress bar and the log as they were.
    if (!SaveList(true)) return;
    ShowCount();
    controls_.pb1.SetValueText(language_.CatalogueText("IDS_11"));
    controls_.pb1.SetPosition(0);
    log_.Log(language_.CatalogueText("LOG10"));
}

bool ImageList::SaveList(bool compressed) {
    if (!held_.MayChange()) return false;
    // The new file replaces the old one only once it is completely written.
    const std::string path = ProgramFile(kListFile);
    const std::string bytes = core::listfile::WriteListFile(controls_.iemv1.ToListFile(), compressed);
    if (files_.WriteWholeFile(path, bytes)) return true;
    Refused(path);
    return false;
}

void ImageList::RemoveImage1Click(ui::Control& sender) {
    Remove(controls_.iemv1.ListSelected(), sender);
}

void ImageList::RemoveAt(int position, ui::Control& sender) {
    if (position < 0 || position >= Count()) return;
    // RemoveImage1Click removes the view's selection, so the position is selected first.
    controls_.iemv1.ListSelect(position);
    RemoveImage1Click(sender);
}

void ImageList::Remove(int position, ui::Control& sender) {
    if (position < 0 || position >= Count()) return;
    // Drop changes only memory; MentesClick then saves the list.
    Drop(position);
    MentesClick(sender);
}

void ImageList::Drop(int position) {
    if (position < 0 || position >= Count()) return;
    controls_.iemv1.ListDelete(position);
    // imageSizes_ may be shorter than the view; then only the view's item goes.
    if (static_cast<size_t>(position) < imageSizes_.size()) imageSizes_.erase(imageSizes_.begin() + position);
    ++generation_;
}

void ImageList::Clear() {
    controls_.iemv1.ListClear();
    imageSizes_.clear();
    ++generation_;
}

bool ImageList::MeasureImage(int position) {
    if (position < 0 || position >= Count()) return false;
    // Only this list adds to the view; keep the sizes' length even if an item came another way.
    if (imageSizes_.size() < static_cast<size_t>(Count())) imageSizes_.resize(static_cast<size_t>(Count()));
    core::geometry::PixelSize& size = imageSizes_[static_cast<size_t>(position)];
    // A known size is not measured again, so true means a size was newly learned.
    if (size.width > 0 && size.height > 0) return false;
    const auto& iemv1 = controls_.iemv1;
    // The view's stored source size is preferred; the file's JPEG header is read only when it is
    // missing.
    if (iemv1.ListSourceWidth(position) > 0 && iemv1.ListSourceHeight(position) > 0) {
        size = {iemv1.ListSourceWidth(position), iemv1.ListSourceHeight(position)};
        return true;
    }
    core::listfile::JpegHeaderSize header;
    // A file that fails the check leaves the size at zero, so a later call tries again.
    if (TestJpegFile(files_, FileName(position), &header) != JpegFileVerdict::Pass) return false;
    if (header.width <= 0 || header.height <= 0) return false;
    size = {header.width, header.height};
    return true;
}

void ImageList::ShowCount() {
    controls_.Label5.SetCaption(std::to_string(Count()));
}

void ImageList::iemv1BeforeImageDraw(int position) {
    // The caption reads, for example, "640 x 480 x 24 - 3" for item 3.
    controls_.iemv1.ListSetInfoCaption(position,
                                       std::to_string(controls_.iemv1.ListSourceWidth(position)) + " x " +
                                           std::to_string(controls_.iemv1.ListSourceHeight(position)) + " x " +
                                           std::to_string(controls_.iemv1.ListBitsPerPixel(position)) + " - " +
                                           std::to_string(position),
                                       ui::ThumbnailView::kInfoYellow);
}

void ImageList::ShowPathTipAt(int x, int y) {
    controls_.iemv1.SetHint(FileName(controls_.iemv1.ListItemAt(x, y)));
}

void ImageList::Append(const std::vector<std::string>& files) {
    auto& iemv1 = controls_.iemv1;
    auto& pb1 = controls_.pb1;
    pb1.SetValueText("%.0f%%");
    // The maximum is the last index, so the bar is full at the last file. For an empty batch it is
    // -1 and the loop does not run.
    pb1.SetMaximum(static_cast<int>(files.size()) - 1);
    iemv1.ListLockPaint();
    // OnExit unlocks painting even when the loop throws.
    const core::OnExit unlock([&iemv1] { iemv1.ListUnlockPaint(); });
    for (size_t i = 0; i < files.size(); ++i) {
        const int position = iemv1.ListAppend();
        iemv1.ListSetFileName(position, files[i]);
        iemv1.ListSetBottomCaption(position, core::FileNameOf(files[i]));
        imageSizes_.push_back({});
        // Messages are handled at files 0, 100, 200 and so on. Handlers may then run while the
        // batch is only partly appended.
        if (i % 100 == 0) application_.ProcessMessages();
        pb1.SetPosition(static_cast<int>(i));
    }
    iemv1.ListDecorate();
    ++generation_;
}

void ImageList::KeepFileAside(const std::string& path, const char* tag, const char* messageId) {
    library::KeepFileAside(files_, clock_, dialogs_, language_, path, tag, messageId);
}

std::optional<std::string> ImageList::ReadProgramFile(const std::string& path, bool& held) {
    platform::FileRead read = files_.Read(path);
    if (read.outcome == platform::ReadOutcome::Ok) return std::move(read.bytes);
    // Only Unavailable counts as held; a missing file gives nullopt with held false. Held is
    // written only when the read failed.
    held = read.outcome == platform::ReadOutcome::Unavailable;
    return std::nullopt;
}

std::vector<std::string> ImageList::ReadPlayOrder() {
    const std::string path = ProgramFile(kPlayOrderFile);
    const auto bytes = ReadProgramFile(path, orderFileHeld_);
    // orderFileHeld_ stays set for the run, so SavePlayOrder never writes the file.
    if (orderFileHeld_)
        dialogs_.ShowMessage(language_.CatalogueText("MSG_ORDER_UNREADABLE") + "\n" + path, "Rotapix",
                             platform::MessageIcon::Warning, platform::MessageButtons::Ok);
    if (!bytes) return {};
    bool damaged = false;
    std::vector<std::string> order = core::listfile::ReadPlayOrder(*bytes, &damaged);
    // The entries the reader returned are still used, and the file is set aside.
    if (damaged) KeepFileAside(path, "damaged", "MSG_ORDER_DAMAGED");
    return order;
}

void ImageList::SavePlayOrder(const std::vector<std::string>& order) {
    // Only the play order file's own flag is checked here, not HeldFiles.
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
    // Any failed read returns false, whether the file is held or missing.
    if (held) held_.Hold(path, "MSG_LIST_UNREADABLE");
    if (!bytes) return false;
    controls_.iemv1.ListLockPaint();
    auto result = core::listfile::ReadListFile(
        *bytes, [this](std::string_view ansi) { return core::Utf8ToUtf16(locale_.AnsiToUtf8(std::string(ansi))); });
    // A foreign file leaves the view's items as they were.
    if (result.status != core::listfile::ReadStatus::WrongSignature)
        controls_.iemv1.FromListFile(std::move(result.list));
    imageSizes_.clear();
    // imageSizes_ is rebuilt from the view's stored sizes, one entry per item.
    for (int i = 0; i < Count(); ++i)
        imageSizes_.push_back({controls_.iemv1.ListSourceWidth(i), controls_.iemv1.ListSourceHeight(i)});
    ++generation_;
    controls_.iemv1.ListUnlockPaint();
    controls_.iemv1.ListDecorate();
    // The file is set aside only after painting is unlocked and the view decorated.
    if (result.status == core::listfile::ReadStatus::WrongSignature)
        KeepFileAside(path, "not-a-list", "MSG_LIST_FOREIGN");
    else if (result.status == core::listfile::ReadStatus::Damaged)
        KeepFileAside(path, "damaged", "MSG_LIST_DAMAGED");
    ShowCount();
    // True whenever bytes were read, even from a foreign or damaged file.
    return true;
}

}  // namespace rotapix::library
