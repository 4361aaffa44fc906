#include "library/folder_table.h"

#include <charconv>

#include "core/app_error.h"
#include "core/folder_paths.h"
#include "core/listfile/folder_table_file.h"
#include "library/file_aside.h"

namespace rotapix::library {
namespace {

// An empty count cell counts 0; so does a text that is no number.
int64_t CountIn(const std::string& text) {
    int64_t value = 0;
    const auto parsed = std::from_chars(text.data(), text.data() + text.size(), value);
    return parsed.ec == std::errc() && parsed.ptr == text.data() + text.size() ? value : 0;
}

}  // namespace

FolderTable::FolderTable(const ui::Form& form, platform::FileSystem& files, platform::Locale& locale,
                         platform::Clock& clock, platform::Dialogs& dialogs, std::string programFolder,
                         const shell::UiLanguage& language)
    : KonyvtarGrid1_(form.Get<ui::Grid>("KonyvtarGrid1")),
      files_(files),
      locale_(locale),
      clock_(clock),
      dialogs_(dialogs),
      programFolder_(std::move(programFolder)),
      language_(language) {}

void FolderTable::LoadFolderTable() {
    const std::string path = TablePath();
    if (const auto bytes = files_.ReadWholeFile(path)) {
        auto read = core::listfile::ReadFolderTableFile(
            *bytes, [this](std::string_view ansi) { return locale_.AnsiToUtf8(std::string(ansi)); });
        if (read.status != core::listfile::TableReadStatus::NotATable) KonyvtarGrid1_.SetContent(std::move(read.table));
        if (read.status == core::listfile::TableReadStatus::Damaged) {
            ShowTotal();  // over the rows kept
            KeepFileAside(files_, clock_, dialogs_, language_, path, "damaged", "MSG_TABLE_DAMAGED");
        } else if (read.status == core::listfile::TableReadStatus::NotATable) {
            KeepFileAside(files_, clock_, dialogs_, language_, path, "not-a-table", "MSG_TABLE_FOREIGN");
        }
    }
    KonyvtarGrid1_.SetCellText(kFolderColumn, 0, language_.CatalogueText("IDS_26"));
}

void FolderTable::ShowTotal() {
    int64_t total = 0;
    for (int row = 1; row < KonyvtarGrid1_.RowCount(); ++row)
        total += CountIn(KonyvtarGrid1_.CellText(kCountColumn, row));
    KonyvtarGrid1_.SetCellText(kCountColumn, 0, std::to_string(total));
}

void FolderTable::Save() {
    const std::string path = TablePath();
    // The headless table has no window handle to record; readers ignore it.
    if (!files_.WriteWholeFile(path, core::listfile::WriteFolderTableFile(KonyvtarGrid1_.Content(), 0)))
        throw core::AppError("Unable to write to " + path);
}

void FolderTable::RecomputeTotal() {
    ShowTotal();
    Save();
}

bool FolderTable::Watched(int row) const {
    return KonyvtarGrid1_.HasCheckBox(kCheckColumn, row) && KonyvtarGrid1_.Checked(kCheckColumn, row);
}

void FolderTable::SetAllWatched(bool watched) {
    for (int row = 1; row < KonyvtarGrid1_.RowCount(); ++row)
        if (KonyvtarGrid1_.HasCheckBox(kCheckColumn, row)) KonyvtarGrid1_.SetChecked(kCheckColumn, row, watched);
}

void FolderTable::SetCount(int row, int64_t count) {
    KonyvtarGrid1_.SetCellText(kCountColumn, row, std::to_string(count));
}

void FolderTable::AddToCount(int row, int64_t count) {
    SetCount(row, CountIn(KonyvtarGrid1_.CellText(kCountColumn, row)) + count);
}

bool FolderTable::HasFolders() const {
    return !KonyvtarGrid1_.CellText(kFolderColumn, 1).empty();
}

bool FolderTable::IsListed(const std::string& folder) const {
    for (int row = 1; row < KonyvtarGrid1_.RowCount(); ++row) {
        const std::string& listed = KonyvtarGrid1_.CellText(kFolderColumn, row);
        if (!listed.empty() && core::FoldersOverlap(listed, folder)) return true;
    }
    return false;
}

void FolderTable::RecordFolder(const std::string& folder, int count) {
    if (!KonyvtarGrid1_.CellText(kFolderColumn, KonyvtarGrid1_.RowCount() - 1).empty()) KonyvtarGrid1_.AddRow();
    const int row = KonyvtarGrid1_.RowCount() - 1;
    KonyvtarGrid1_.SetCellText(kFolderColumn, row, folder);
    KonyvtarGrid1_.AddCheckBox(kCheckColumn, row, true);
    KonyvtarGrid1_.SetCellText(kFolderColumn, 0, language_.CatalogueText("IDS_26"));
    KonyvtarGrid1_.SetCellText(kCountColumn, row, std::to_string(count));
    RecomputeTotal();
}

void FolderTable::DeleteKonytarFigyeles(const std::string& path) {
    int match = -1;
    for (int row = 1; row < KonyvtarGrid1_.RowCount(); ++row) {
        const std::string& folder = KonyvtarGrid1_.CellText(kFolderColumn, row);
        if (!folder.empty() && core::IsInFolder(path, folder)) match = row;
    }
    if (match > 0)
        KonyvtarGrid1_.SetCellText(kCountColumn, match,
                                   std::to_string(CountIn(KonyvtarGrid1_.CellText(kCountColumn, match)) - 1));
    RecomputeTotal();
}

void FolderTable::Empty() {
    KonyvtarGrid1_.SetRowCount(2);
    KonyvtarGrid1_.ClearCells();
}

void FolderTable::DeleteTableFile() {
    if (files_.FileExists(TablePath())) files_.RemoveFile(TablePath());
}

void FolderTable::KonyvtarGrid1AutoDeleteRow(ui::Control&) {
    RecomputeTotal();
}

void FolderTable::KonyvtarGrid1CheckBoxChange(int, int) {
    if (onWatchedFoldersChanged) onWatchedFoldersChanged();
    Save();
}

}  // namespace rotapix::library
