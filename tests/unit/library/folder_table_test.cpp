/*
 * Tests the grid control's own Delete-key and check-box handling, then library::FolderTable, which
 * keeps one row per recorded folder in KonyvtarGrid1 and saves it to listak.bin. Column 0 holds
 * each row's check box, column 1 the folder and column 2 its image count. Row 0 is the header,
 * with the total count in column 2. Saved reads the file back and fails the test unless it reads
 * as Ok, so each check on disk also checks that the file is whole.
 */
#include "library/folder_table.h"

#include <gtest/gtest.h>

#include "core/app_error.h"
#include "core/listfile/folder_table_file.h"
#include "part_form.h"

namespace rotapix {
namespace {

using core::listfile::ReadFolderTableFile;

TEST(GridControl, TheDeleteKeyKeepsTheHeaderAndOneRow) {
    ui::Grid grid("KonyvtarGrid1", ui::ControlKind::Grid);
    int deleted = 0;
    grid.onAutoDeleteRow = [&](ui::Control&) { ++deleted; };
    // A fresh grid has the header and one empty row; AddRow makes a second data row.
    grid.AddRow();
    grid.SetCellText(1, 1, "C:\\A\\");
    grid.AddCheckBox(0, 1, true);
    grid.SetCellText(1, 2, "C:\\B\\");
    grid.AddCheckBox(0, 2, false);

    grid.SetFocusedRow(0);  // the header is never removed
    grid.UserDeleteRow();
    // Deleting on the header changes nothing and calls no handler.
    EXPECT_EQ(grid.RowCount(), 3);
    EXPECT_EQ(deleted, 0);

    grid.SetFocusedRow(1);
    grid.UserDeleteRow();
    // Deleting row 1 moves row 2 up with its unchecked box, and the heights follow: 22 for the
    // header, 20 for a data row.
    EXPECT_EQ(grid.RowCount(), 2);
    EXPECT_EQ(grid.CellText(1, 1), "C:\\B\\");
    EXPECT_FALSE(grid.Checked(0, 1));
    EXPECT_EQ(grid.Content().rowHeights, (std::vector<int>{22, 20}));

    grid.UserDeleteRow();  // the only row left is emptied, check box and all
    EXPECT_EQ(grid.RowCount(), 2);
    EXPECT_EQ(grid.CellText(1, 1), "");
    EXPECT_FALSE(grid.HasCheckBox(0, 1));
    // The handler ran for both real deletes, including the one that only emptied the row.
    EXPECT_EQ(deleted, 2);
}

TEST(GridControl, OnlyTheUsersClickOnACheckBoxRunsItsHandler) {
    ui::Grid grid("KonyvtarGrid1", ui::ControlKind::Grid);
    std::vector<int> changed;
    grid.onCheckBoxChange = [&](int, int row) { changed.push_back(row); };
    grid.AddCheckBox(0, 1, true);
    // SetChecked from code changes the state without calling onCheckBoxChange.
    grid.SetChecked(0, 1, false);
    EXPECT_TRUE(changed.empty());
    grid.UserToggleCheckBox(0, 1);
    EXPECT_TRUE(grid.Checked(0, 1));
    grid.UserToggleCheckBox(1, 1);  // no box there
    // Only the user's toggle on an existing box reached the handler, with row 1.
    EXPECT_EQ(changed, std::vector<int>{1});
}

class FolderTableTest : public testing::Test {
protected:
    PartServices services;
    PartForm form{{"KonyvtarGrid1"}};
    library::FolderTable table = services.MakeFolderTable(form);
    ui::Grid& grid = form.Get<ui::Grid>("KonyvtarGrid1");

    core::listfile::TableContent Saved() {
        const auto read = ReadFolderTableFile(services.File("listak.bin"));
        EXPECT_EQ(read.status, core::listfile::TableReadStatus::Ok) << read.reason;
        return read.table;
    }
};

TEST_F(FolderTableTest, FoldersFillTheEmptyRowThenAddRowsAndEveryChangeSavesTheTotal) {
    EXPECT_FALSE(table.HasFolders());
    // The first folder fills the empty data row, so there are still two rows.
    table.RecordFolder("C:\\Pics\\", 12);
    EXPECT_TRUE(table.HasFolders());
    EXPECT_EQ(grid.RowCount(), 2);
    // UTF-8 path bytes reach the saved file unchanged.
    table.RecordFolder("D:\\K\xC3\xA9pek\\", 5);
    EXPECT_EQ(grid.RowCount(), 3);
    EXPECT_EQ(grid.CellText(1, 0), "Könyvtár");

    const auto saved = Saved();
    ASSERT_EQ(saved.Rows(), 3);
    // The total is the sum of the counts: 12 + 5 = 17.
    EXPECT_EQ(saved.At(2, 0).text, "17");
    EXPECT_EQ(saved.At(1, 2).text, "D:\\K\xC3\xA9pek\\");
    // New rows are checked; the header cell in column 0 has no box.
    EXPECT_TRUE(saved.At(0, 1).checked && saved.At(0, 2).checked);
    EXPECT_FALSE(saved.At(0, 0).hasCheckBox);

    grid.SetFocusedRow(1);
    // The test wires onAutoDeleteRow to the table itself, as the form would.
    grid.onAutoDeleteRow = [&](ui::Control& sender) { table.KonyvtarGrid1AutoDeleteRow(sender); };
    grid.UserDeleteRow();
    EXPECT_EQ(grid.CellText(2, 0), "5");
    EXPECT_EQ(Saved().At(2, 0).text, "5");
}

TEST_F(FolderTableTest, ACheckBoxToggledByTheUserIsSavedAfterTheWatchersHearOfIt) {
    table.RecordFolder("C:\\Pics\\", 3);
    std::vector<bool> savedStates;
    // Each watcher call reads the file, which shows whether the save came before or after it.
    table.onWatchedFoldersChanged = [&] { savedStates.push_back(Saved().At(0, 1).checked); };
    grid.onCheckBoxChange = [&](int column, int row) { table.KonyvtarGrid1CheckBoxChange(column, row); };
    grid.UserToggleCheckBox(0, 1);
    EXPECT_EQ(savedStates, std::vector<bool>{true});  // still the old state on disk
    // The new unchecked state is saved once the watchers have run.
    EXPECT_FALSE(Saved().At(0, 1).checked);
}

TEST_F(FolderTableTest, TheDuplicateRuleFindsTheSameFolderAndFoldersInsideOrAround) {
    table.RecordFolder("C:\\Pics\\", 1);
    const std::vector<std::pair<std::string, bool>> cases = {
        {"C:\\Pics\\", true},   {"c:\\pics\\", true}, {"C:\\Pics\\2012\\", true}, {"C:\\", true},
        {"C:\\Pics2\\", false}, {"C:\\Pic\\", false}, {"D:\\Pics\\", false},
    };
    // Same folder in any case, a subfolder or a parent counts as listed; Pics2 and Pic only share
    // a prefix and are not listed, and neither is another drive.
    for (const auto& [folder, listed] : cases) EXPECT_EQ(table.IsListed(folder), listed) << folder;
}

TEST_F(FolderTableTest, ADeletedFileLowersTheCountOfTheLastRowThatHoldsIt) {
    table.RecordFolder("C:\\Pics\\", 4);
    table.RecordFolder("D:\\Other\\", 2);
    table.RecordFolder("c:\\pics\\", 7);  // the same folder recorded twice: the last row wins
    // The file's folder matches rows 1 and 3; only the last, row 3, drops from 7 to 6, and the
    // total 4 + 2 + 6 = 12 is saved.
    table.DeleteKonytarFigyeles("C:\\PICS\\sub\\a.jpg");
    EXPECT_EQ(grid.CellText(2, 1), "4");
    EXPECT_EQ(grid.CellText(2, 3), "6");
    EXPECT_EQ(Saved().At(2, 0).text, "12");

    table.DeleteKonytarFigyeles("E:\\elsewhere.jpg");  // no row: only the total is saved again
    // The total stays 12.
    EXPECT_EQ(grid.CellText(2, 0), "12");
}

// The only row emptied with the Delete key matches no file: there is no
// folder whose count could go down, and its empty count stays empty.
TEST_F(FolderTableTest, AnEmptiedOnlyRowIsNoFolderOfAnyFile) {
    table.RecordFolder("C:\\Pics\\", 4);
    grid.SetFocusedRow(1);
    grid.UserDeleteRow();
    table.DeleteKonytarFigyeles("C:\\Pics\\a.jpg");
    EXPECT_EQ(grid.CellText(2, 1), "");
    // The total is recomputed from the emptied row as 0, and the file keeps only the header and
    // that row.
    EXPECT_EQ(grid.CellText(2, 0), "0");
    EXPECT_EQ(Saved().Rows(), 2);
}

TEST_F(FolderTableTest, LoadsAtStartWithTheHeaderInTheLanguageAndEmptiesOnRequest) {
    table.RecordFolder("C:\\Pics\\", 4);
    const std::string file = services.File("listak.bin");
    // Empty resets the grid to the header and one empty row but leaves the file, which reloads
    // below.
    table.Empty();
    EXPECT_EQ(grid.RowCount(), 2);

    // The header text follows the language at load time, not the file.
    services.language.Set(core::Language::English);
    table.LoadFolderTable();
    EXPECT_EQ(grid.CellText(1, 0), "Folder");
    EXPECT_EQ(grid.CellText(1, 1), "C:\\Pics\\");
    EXPECT_TRUE(grid.Checked(0, 1));
    EXPECT_EQ(grid.CellText(2, 0), "4");

    table.Empty();
    // DeleteTableFile removes listak.bin; neither step shows a dialog.
    table.DeleteTableFile();
    EXPECT_FALSE(services.fake.files.FileExists(std::string(PartServices::kFolder) + "listak.bin"));
    for (int row = 0; row < 2; ++row)
        for (int column = 0; column < 3; ++column) EXPECT_EQ(grid.CellText(column, row), "");
    EXPECT_FALSE(grid.HasCheckBox(0, 1));
    EXPECT_TRUE(services.fake.dialogs.shown.empty());
}

TEST_F(FolderTableTest, ADamagedOrForeignFileIsKeptAsideAndWhatCouldBeTrustedLoads) {
    table.RecordFolder("C:\\Pics\\", 4);
    table.RecordFolder("D:\\More\\", 6);
    const std::string whole = services.File("listak.bin");
    table.Empty();
    // Cutting the last 50 bytes damages the file; the load keeps the rows that read whole, here
    // only the first.
    services.File("listak.bin") = whole.substr(0, whole.size() - 50);
    table.LoadFolderTable();
    EXPECT_EQ(grid.RowCount(), 2);
    EXPECT_EQ(grid.CellText(1, 1), "C:\\Pics\\");
    EXPECT_EQ(grid.CellText(2, 0), "4");  // the total of the rows kept
    ASSERT_EQ(services.fake.dialogs.shown.size(), 1u);
    // The damaged file is not deleted: it is kept, unchanged, under a name with a damaged suffix
    // that the dialog names.
    EXPECT_NE(services.fake.dialogs.shown[0].text.find("listak.bin.damaged-20261212-134530"), std::string::npos);
    EXPECT_EQ(services.fake.files.files.at(std::string(PartServices::kFolder) + "listak.bin.damaged-20261212-134530"),
              whole.substr(0, whole.size() - 50));

    table.Empty();
    // Content that is no table loads nothing, keeps the header from the language and is set aside
    // under a not-a-table name.
    services.File("listak.bin") = "not a table";
    table.LoadFolderTable();
    EXPECT_EQ(grid.CellText(1, 1), "");
    EXPECT_EQ(grid.CellText(1, 0), "Könyvtár");
    ASSERT_EQ(services.fake.dialogs.shown.size(), 2u);
    EXPECT_NE(services.fake.dialogs.shown[1].text.find("listak.bin.not-a-table-"), std::string::npos);
}

// A damaged table cannot make a total overflow: a count cell that holds no
// count from 0 to a billion is emptied when the table loads, and counts
// that change stay in that range.
TEST_F(FolderTableTest, CountsOutsideZeroToABillionAreRefusedOnLoadingAndNeverMade) {
    const std::vector<std::pair<std::string, std::string>> counts = {
        {"5", "5"},
        {"1000000000", "1000000000"},
        {"-3", ""},
        {"1000000001", ""},
        {"9223372036854775807", ""},
        {"99999999999999999999", ""},
        {"12abc", ""},
        {"", ""},
    };
    core::listfile::TableContent content;
    // Three columns, for the header row plus one row per case, laid out as At(column, row) indexes
    // them.
    content.cells.resize(3 * (counts.size() + 1));
    // The stored total is the largest signed 64-bit value; the load ignores it and recomputes from
    // the counts it keeps.
    content.At(2, 0).text = "9223372036854775807";
    for (size_t i = 0; i < counts.size(); ++i) {
        const int row = int(i) + 1;
        // Each row gets a checked box with no text.
        content.At(0, row) = {"", true, true};
        content.At(1, row).text = "C:\\F" + std::to_string(row) + "\\";
        content.At(2, row).text = counts[i].first;
    }
    services.File("listak.bin") = core::listfile::WriteFolderTableFile(content, 0);
    table.LoadFolderTable();
    for (size_t i = 0; i < counts.size(); ++i)
        EXPECT_EQ(grid.CellText(2, int(i) + 1), counts[i].second) << counts[i].first;
    // Only 5 and one billion survive, so the total is 1000000005, and no refusal shows a dialog.
    EXPECT_EQ(grid.CellText(2, 0), "1000000005");
    EXPECT_TRUE(services.fake.dialogs.shown.empty());

    // Adding 7 to row 2, which holds one billion, stops at one billion.
    table.AddToCount(2, 7);
    EXPECT_EQ(grid.CellText(2, 2), "1000000000");
    table.DeleteKonytarFigyeles("C:\\F3\\a.jpg");  // an emptied count goes no lower than 0
    EXPECT_EQ(grid.CellText(2, 3), "0");
    // The saved total stays 5 + 1000000000 + 0 = 1000000005.
    EXPECT_EQ(Saved().At(2, 0).text, "1000000005");
}

// Another program holds "listak.bin": the table starts empty, the user is
// told the path, and the file is neither written nor deleted in this run.
TEST_F(FolderTableTest, ATableFileThatCannotBeReadIsLeftAlone) {
    table.RecordFolder("C:\\Pics\\", 4);
    const std::string file = services.File("listak.bin");
    table.Empty();
    // Reads of listak.bin now fail while the file stays in place.
    services.fake.files.unreadable.insert(std::string(PartServices::kFolder) + "listak.bin");
    table.LoadFolderTable();
    EXPECT_EQ(grid.CellText(1, 1), "");
    ASSERT_EQ(services.fake.dialogs.shown.size(), 1u);
    EXPECT_EQ(services.fake.dialogs.shown[0].text,
              services.language.CatalogueText("MSG_TABLE_UNREADABLE") + "\nC:\\Rotapix\\listak.bin");

    // After a failed read, recording and deleting both leave the file byte for byte as it was.
    table.RecordFolder("D:\\New\\", 2);
    table.DeleteTableFile();
    EXPECT_EQ(services.File("listak.bin"), file);
    ASSERT_EQ(services.fake.dialogs.shown.size(), 2u);  // told once that changes are not kept
    EXPECT_EQ(services.fake.dialogs.shown[1].text,
              services.language.CatalogueText("MSG_CHANGES_NOT_KEPT") + "\nC:\\Rotapix\\listak.bin");
}

TEST_F(FolderTableTest, ASaveTheSystemRefusesIsAnError) {
    services.fake.files.readOnly.insert(PartServices::kFolder);
    // A read-only folder blocks the save, so RecordFolder throws AppError.
    EXPECT_THROW(table.RecordFolder("C:\\Pics\\", 1), core::AppError);
}

}  // namespace
}  // namespace rotapix
