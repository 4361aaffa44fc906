#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "base/ui_language.h"
#include "base/write_refusals.h"
#include "library/held_files.h"
#include "platform/clock.h"
#include "platform/dialogs.h"
#include "platform/file_system.h"
#include "platform/locale.h"
#include "ui/grid.h"

namespace rotapix::library {

// The folder table `KonyvtarGrid1`: the folders the list was gathered
// from, the images each gave, and which are watched; kept in "listak.bin".
// Row 0 is the header (its count cell holds the total), each further row a
// folder ending with "\". Every change of a count or a row recomputes the
// total and then saves the table. A count is a whole number from 0 to
// kMaxCount, so no total of them can overflow.
struct FolderTableControls {
    ui::Grid& KonyvtarGrid1;
};

class FolderTable {
public:
    static constexpr int kCheckColumn = 0;
    static constexpr int kFolderColumn = 1;
    static constexpr int kCountColumn = 2;
    static constexpr int64_t kMaxCount = 1'000'000'000;

    FolderTable(const FolderTableControls& controls, platform::FileSystem& files, platform::Locale& locale,
                platform::Clock& clock, platform::Dialogs& dialogs, HeldFiles& held, std::string programFolder,
                const base::UiLanguage& language);

    // At start: the table from "listak.bin" when there is one, then the
    // header in the language in force. A damaged file is set aside and the
    // user told; the table keeps the rows that could be trusted. A count
    // cell that holds no count (outside 0 to kMaxCount) is emptied. A file
    // that is there but cannot be read is held (HeldFiles): the table starts
    // empty and the file is left alone for the run.
    void LoadFolderTable();
    void RecomputeTotal();
    // Refused saves throw AppError unless they go to these refusals.
    void ReportRefusalsTo(base::WriteRefusals& refusals) { refusals_ = &refusals; }

    int RowCount() const { return controls_.KonyvtarGrid1.RowCount(); }
    const std::string& Folder(int row) const { return controls_.KonyvtarGrid1.CellText(kFolderColumn, row); }
    // Checked; a row without a check box is not watched.
    bool Watched(int row) const;
    // Checks or unchecks every row that has a check box.
    void SetAllWatched(bool watched);
    // The row's count, replaced or raised, kept within 0 to kMaxCount; the
    // caller recomputes the total.
    void SetCount(int row, int64_t count);
    void AddToCount(int row, int64_t count);
    // The folders of the rows that have one, in table order.
    std::vector<std::string> Folders() const;
    // The last row whose folder is exactly this one (not empty); -1 when
    // none is.
    int LastRowOf(const std::string& folder) const;
    // Sets the count of every row of the folder (rows move and go while
    // messages are handled, so a scan finds its row again by its folder);
    // false when no row has it (any more).
    bool SetFolderCount(const std::string& folder, int64_t count);

    // A folder was recorded: row 1 holds one.
    bool HasFolders() const;
    // Whether the folder, or one inside it or around it, is in the table.
    bool IsListed(const std::string& folder) const;
    // A scanned folder with its count: into the last row while that row has
    // no folder, else into a new one; checked (watched).
    void RecordFolder(const std::string& folder, int count);
    // A file of the list was deleted: the count of its folder goes down by
    // one. Rows without a folder are no folder's and match no file.
    void DeleteKonytarFigyeles(const std::string& path);
    // Emptying the list: the header and one row, every cell empty.
    void Empty();
    void DeleteTableFile();

    void KonyvtarGrid1AutoDeleteRow(ui::Control& sender);
    void KonyvtarGrid1CheckBoxChange(int column, int row);

    // A check box was toggled by the user: the watched folders changed.
    std::function<void()> onWatchedFoldersChanged;

private:
    std::string TablePath() const { return programFolder_ + "listak.bin"; }
    // Empties the count cells that hold no count; true when there were any.
    bool EmptyCountsThatAreNone();
    void ShowTotal();
    void Save();

    FolderTableControls controls_;
    platform::FileSystem& files_;
    platform::Locale& locale_;
    platform::Clock& clock_;
    platform::Dialogs& dialogs_;
    HeldFiles& held_;
    std::string programFolder_;
    const base::UiLanguage& language_;
    base::WriteRefusals* refusals_ = nullptr;
};

}  // namespace rotapix::library
