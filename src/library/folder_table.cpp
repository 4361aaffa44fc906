/*
 * Loads, edits and saves the folder table held in the grid `KonyvtarGrid1`. CountIn is the only
 * reading of a count cell. ShowTotal sums what CountIn accepts into the header's count cell, and
 * RecomputeTotal follows that with Save. Save and DeleteTableFile ask HeldFiles first, so a file
 * that could not be read at start is never overwritten. A refused write goes to the registered
 * WriteRefusals or throws AppError. Loops start at row 1 because row 0 is the header.
 */
#include "library/folder_table.h"

#include <algorithm>
#include <charconv>
#include <optional>

#include "core/app_error.h"
#include "core/folder_paths.h"
#include "core/listfile/folder_table_file.h"
#include "library/file_aside.h"

namespace rotapix::library {
namespace {

// The count a cell holds; an empty cell holds 0, a text that is no count
// from 0 to the most a folder can hold holds none.
std::optional<int64_t> CountIn(const std::string& text) {
    if (text.empty()) return 0;
    int64_t value = 0;
    // from_chars stops at the first character that is not a digit, so "12a" parses 12 with ptr at
    // "a". The parse is then not whole, and the cell holds none; "+5" and " 5" fail the same way.
    const auto parsed = std::from_chars(text.data(), text.data() + text.size(), value);
    const bool whole = parsed.ec == std::errc() && parsed.ptr == text.data() + text.size();
    // "-3" parses but is below 0, and "1000000001" is above kMaxCount; both hold none.
    if (!whole || value < 0 || value > FolderTable::kMaxCount) return std::nullopt;
    return value;
}

}  // namespace

FolderTable::FolderTable(const FolderTableControls& controls, platform::FileSystem& files, platform::Locale& locale,
                         platform::Clock& clock, platform::Dialogs& dialogs, HeldFiles& held, std::string programFolder,
                         const base::UiLanguage& language)
    : controls_(controls),
      files_(files),
      locale_(locale),
      clock_(clock),
      dialogs_(dialogs),
      held_(held),
      programFolder_(std::move(programFolder)),
      language_(language) {}

void FolderTable::LoadFolderTable() {
    const std::string path = TablePath();
    const platform::FileRead file = files_.Read(path);
    // Only an Unavailable read holds the file. Any outcome other than Ok leaves the grid as it was
    // and goes straight to the header text.
    if (file.outcome == platform::ReadOutcome::Unavailable) held_.Hold(path, "MSG_TABLE_UNREADABLE");
    if (file.outcome == platform::ReadOutcome::Ok) {
        // Cell text stored in the ANSI code page is turned into UTF-8 through the locale.
        auto read = core::listfile::ReadFolderTableFile(
            file.bytes, [this](std::string_view ansi) { return locale_.AnsiToUtf8(std::string(ansi)); });
        // A foreign file leaves the grid untouched; a damaged one still fills it with the rows the
        // reader kept.
        if (read.status != core::listfile::TableReadStatus::NotATable)
            controls_.KonyvtarGrid1.SetContent(std::move(read.table));
        // Over the rows kept, or without the counts refused.
        if (EmptyCountsThatAreNone() || read.status == core::listfile::TableReadStatus::Damaged) ShowTotal();
        if (read.status == core::listfile::TableReadStatus::Damaged)
            KeepFileAside(files_, clock_, dialogs_, language_, path, "damaged", "MSG_TABLE_DAMAGED");
        else if (read.status == core::listfile::TableReadStatus::NotATable)
            KeepFileAside(files_, clock_, dialogs_, language_, path, "not-a-table", "MSG_TABLE_FOREIGN");
    }
    // The header's folder cell is written on every path, so it is in the UI language even when the
    // file was missing, foreign or held.
    controls_.KonyvtarGrid1.SetCellText(kFolderColumn, 0, language_.CatalogueText("IDS_26"));
}

bool FolderTable::EmptyCountsThatAreNone() {
    bool emptied = false;
    for (int row = 1; row < controls_.KonyvtarGrid1.RowCount(); ++row) {
        // A cell such as "abc" or "-1" is emptied, and CountIn then reads it as 0.
        if (CountIn(controls_.KonyvtarGrid1.CellText(kCountColumn, row))) continue;
        controls_.KonyvtarGrid1.SetCellText(kCountColumn, row, "");
        emptied = true;
    }
    return emptied;
}

void FolderTable::ShowTotal() {
    int64_t total = 0;
    for (int row = 1; row < controls_.KonyvtarGrid1.RowCount(); ++row)
        total += CountIn(controls_.KonyvtarGrid1.CellText(kCountColumn, row)).value_or(0);
    controls_.KonyvtarGrid1.SetCellText(kCountColumn, 0, std::to_string(total));
}

void FolderTable::Save() {
    // While a file is held nothing is written; MayChange tells the user once.
    if (!held_.MayChange()) return;
    const std::string path = TablePath();
    // The headless table has no window handle to record; readers ignore it.
    if (files_.WriteWholeFile(path, core::listfile::WriteFolderTableFile(controls_.KonyvtarGrid1.Content(), 0))) return;
    // Without registered refusals a failed write throws AppError naming the path; with them, the
    // refusal is recorded and the run goes on.
    if (!refusals_) throw core::AppError("Unable to write to " + path);
    refusals_->Refuse(path);
}

void FolderTable::RecomputeTotal() {
    ShowTotal();
    Save();
}

bool FolderTable::Watched(int row) const {
    return controls_.KonyvtarGrid1.HasCheckBox(kCheckColumn, row) && controls_.KonyvtarGrid1.Checked(kCheckColumn, row);
}

void FolderTable::SetAllWatched(bool watched) {
    for (int row = 1; row < controls_.KonyvtarGrid1.RowCount(); ++row)
        if (controls_.KonyvtarGrid1.HasCheckBox(kCheckColumn, row))
            controls_.KonyvtarGrid1.SetChecked(kCheckColumn, row, watched);
}

void FolderTable::SetCount(int row, int64_t count) {
    // Clamping keeps the cell within range: a count of 0 lowered by one stays 0, and 2e9 becomes
    // 1e9.
    controls_.KonyvtarGrid1.SetCellText(kCountColumn, row, std::to_string(std::clamp<int64_t>(count, 0, kMaxCount)));
}

void FolderTable::AddToCount(int row, int64_t count) {
    // A cell that holds none counts as 0 before the change is added.
    SetCount(row, CountIn(controls_.KonyvtarGrid1.CellText(kCountColumn, row)).value_or(0) + count);
}

std::vector<std::string> FolderTable::Folders() const {
    std::vector<std::string> folders;
    for (int row = 1; row < controls_.KonyvtarGrid1.RowCount(); ++row)
        if (!Folder(row).empty()) folders.push_back(Folder(row));
    return folders;
}

int FolderTable::LastRowOf(const std::string& folder) const {
    // The scan runs upward, so the last matching row wins. An empty folder stops the loop at once
    // and gives -1.
    for (int row = controls_.KonyvtarGrid1.RowCount() - 1; row >= 1 && !folder.empty(); --row)
        if (Folder(row) == folder) return row;
    return -1;
}

bool FolderTable::SetFolderCount(const std::string& folder, int64_t count) {
    bool found = false;
    // Every duplicate row of the folder gets the count, not just the first.
    for (int row = 1; row < controls_.KonyvtarGrid1.RowCount() && !folder.empty(); ++row) {
        if (Folder(row) != folder) continue;
        SetCount(row, count);
        found = true;
    }
    return found;
}

bool FolderTable::HasFolders() const {
    return !controls_.KonyvtarGrid1.CellText(kFolderColumn, 1).empty();
}

bool FolderTable::IsListed(const std::string& folder) const {
    for (int row = 1; row < controls_.KonyvtarGrid1.RowCount(); ++row) {
        const std::string& listed = controls_.KonyvtarGrid1.CellText(kFolderColumn, row);
        // Empty rows are skipped, so a blank row overlaps no folder.
        if (!listed.empty() && core::FoldersOverlap(listed, folder)) return true;
    }
    return false;
}

void FolderTable::RecordFolder(const std::string& folder, int count) {
    // The last row is reused while its folder cell is empty, such as the blank row left by Empty;
    // otherwise a row is added.
    if (!controls_.KonyvtarGrid1.CellText(kFolderColumn, controls_.KonyvtarGrid1.RowCount() - 1).empty())
        controls_.KonyvtarGrid1.AddRow();
    const int row = controls_.KonyvtarGrid1.RowCount() - 1;
    controls_.KonyvtarGrid1.SetCellText(kFolderColumn, row, folder);
    controls_.KonyvtarGrid1.AddCheckBox(kCheckColumn, row, true);
    controls_.KonyvtarGrid1.SetCellText(kFolderColumn, 0, language_.CatalogueText("IDS_26"));
    controls_.KonyvtarGrid1.SetCellText(kCountColumn, row, std::to_string(count));
    RecomputeTotal();
}

void FolderTable::DeleteKonytarFigyeles(const std::string& path) {
    int match = -1;
    for (int row = 1; row < controls_.KonyvtarGrid1.RowCount(); ++row) {
        const std::string& folder = controls_.KonyvtarGrid1.CellText(kFolderColumn, row);
        // The loop does not stop at a match, so with "C:\a\" above "C:\a\b\", a file in b lowers
        // the later row's count.
        if (!folder.empty() && core::IsInFolder(path, folder)) match = row;
    }
    // Row 0 is never matched, so match is either -1 or a folder row. The total is recomputed and
    // saved even when no row matched.
    if (match > 0) AddToCount(match, -1);
    RecomputeTotal();
}

void FolderTable::Empty() {
    // ClearCells also empties the header texts. Nothing is saved here.
    controls_.KonyvtarGrid1.SetRowCount(2);
    controls_.KonyvtarGrid1.ClearCells();
}

void FolderTable::DeleteTableFile() {
    if (held_.MayChange() && files_.FileExists(TablePath())) files_.RemoveFile(TablePath());
}

void FolderTable::KonyvtarGrid1AutoDeleteRow(ui::Control&) {
    RecomputeTotal();
}

void FolderTable::KonyvtarGrid1CheckBoxChange(int, int) {
    // The listener runs before Save, so it is told even when Save throws.
    if (onWatchedFoldersChanged) onWatchedFoldersChanged();
    Save();
}

}  // namespace rotapix::library
