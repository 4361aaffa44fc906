// The library's parts as the main window wires them: the folder table at
// start, the add button, the thumbnail view's events and the list commands.

#include <algorithm>

#include "core/listfile/folder_table_file.h"
#include "core/listfile/list_reader.h"
#include "window_fixture.h"

namespace rotapix {
namespace {

// Adds only a shortcut to the folder grid on top of the window fixture.
class MainWindowLibraryTest : public WindowFixture {
protected:
    ui::Grid& Grid() { return window.Get<ui::Grid>("KonyvtarGrid1"); }
};

TEST_F(MainWindowLibraryTest, TheFolderTableLoadsOnlyWithAListAndTakesTheHeaderOfTheLanguage) {
    core::listfile::TableContent table;
    // Six cells make three columns by two rows, read as At(column, row): a header row and one
    // folder row.
    table.cells.resize(6);
    table.At(1, 0).text = "Könyvtár";
    table.At(2, 0).text = "2";
    // The folder row's checkbox cell is stored with its last flag false and is expected to load
    // unchecked.
    table.At(0, 1) = {"", true, false};
    table.At(1, 1).text = "C:\\img\\";
    table.At(2, 1).text = "2";
    File("listak.bin") = core::listfile::WriteFolderTableFile(table, 0);

    WriteList(2);
    // The saved header text is replaced by the header of the language set by Nyelv=2, here Folder.
    Start("Nyelv=2\r\n");
    EXPECT_EQ(Grid().CellText(1, 0), "Folder");
    EXPECT_EQ(Grid().CellText(1, 1), "C:\\img\\");
    EXPECT_FALSE(Grid().Checked(0, 1));
}

// A table file alone is ignored when there is no list file to load.
TEST_F(MainWindowLibraryTest, WithoutAListTheTableStartsEmpty) {
    core::listfile::TableContent table;
    table.cells.resize(6);
    table.At(1, 1).text = "C:\\img\\";
    File("listak.bin") = core::listfile::WriteFolderTableFile(table, 0);
    Start();
    EXPECT_EQ(Grid().CellText(1, 1), "");
}

TEST_F(MainWindowLibraryTest, AddingAFolderThroughTheBrowserChoosesItsFirstImageAndSelectsIt) {
    Start("Nyelv=2\r\n");
    // Dialogs from start-up are dropped so that the check below covers only the add.
    fake.dialogs.shown.clear();
    for (int i = 0; i < 3; ++i) {
        fake.folders.AddFile(Image(i));
        fake.files.files[Image(i)] = test_images::EncodeJpeg(test_images::PhotoLike(64, 32, uint32_t(i + 1)));
    }
    window.folderBrowser.OpenFolder("C:\\img\\");
    // Adding the opened folder's three images fills the view, sets the next image and the
    // selection to the first, and records the folder's count 3 in the grid.
    window.Get<ui::Button>("Hozzaad").Click();

    auto& iemv1 = window.Get<ui::ThumbnailView>("iemv1");
    EXPECT_EQ(iemv1.ListCount(), 3);
    EXPECT_EQ(window.selection.NextImageIndex(), 0);
    EXPECT_EQ(iemv1.ListSelected(), 0);
    EXPECT_EQ(Grid().CellText(2, 1), "3");
    EXPECT_TRUE(fake.dialogs.shown.empty());

    // A selection by the user reaches the renderer and the name label.
    iemv1.UserSelect(2);
    EXPECT_EQ(window.renderer.CurrentImagePath(), Image(2));
    EXPECT_EQ(window.Get<ui::Control>("Label9").Caption(), "2.jpg");

    window.Get<ui::Button>("Keveres1").Click();
    const std::string order = File("listakep.bin");
    // The shuffled order holds one line per item, so three images give three newlines.
    EXPECT_EQ(std::count(order.begin(), order.end(), '\n'), 3);

    window.Get<ui::Button>("RemoveAll").Click();
    EXPECT_EQ(iemv1.ListCount(), 0);
    // Emptying the list deletes the folder table file.
    EXPECT_FALSE(fake.files.FileExists(folder + "listak.bin"));
}

TEST_F(MainWindowLibraryTest, TheBrowserHidesAtStartWhenTheSettingsSaySo) {
    // With the setting on, agb6 starts hidden and agb7 sits at y 8; the button shows agb6, moves
    // agb7 back to 280 and KovImage1 to x 200, unchecks ocb11 and writes the setting back as 0.
    Start("Konyvtar elrejtese=1\r\n");
    EXPECT_FALSE(window.Get<ui::Control>("agb6").Visible());
    EXPECT_EQ(window.Get<ui::Control>("agb7").Bounds().y, 8);
    EXPECT_TRUE(window.Get<ui::CheckBox>("ocb11").Checked());

    window.Get<ui::Button>("HideFolder").Click();
    EXPECT_TRUE(window.Get<ui::Control>("agb6").Visible());
    EXPECT_EQ(window.Get<ui::Control>("agb7").Bounds().y, 280);
    EXPECT_EQ(window.Get<ui::Control>("KovImage1").Bounds().x, 200);
    EXPECT_FALSE(window.Get<ui::CheckBox>("ocb11").Checked());
    EXPECT_NE(File("Rotapix.ini").find("Konyvtar elrejtese=0"), std::string::npos);
}

TEST_F(MainWindowLibraryTest, WatchingStartsWithTheProgramFollowsTheCheckBoxesAndAddsNewFiles) {
    core::listfile::TableContent table;
    // Nine cells: a header row and two checked folder rows, each with count 1.
    table.cells.resize(9);
    for (int row = 1; row <= 2; ++row) {
        table.At(0, row) = {"", true, true};
        table.At(1, row).text = row == 1 ? "C:\\img\\" : "D:\\more\\";
        table.At(2, row).text = "1";
    }
    File("listak.bin") = core::listfile::WriteFolderTableFile(table, 0);
    fake.folderMonitors.folders = {"C:\\img\\", "D:\\more\\"};
    WriteList(2);
    Start("Konyvtarfigyeles=1\r\n");
    // With watching on, both checked folders get a watcher at start.
    EXPECT_EQ(fake.folderMonitors.Watched().size(), 2u);

    // Each toggle by the user rebuilds the watchers and saves the table.
    Grid().UserToggleCheckBox(0, 2);
    EXPECT_EQ(fake.folderMonitors.Watched(), std::vector<std::string>{"C:\\img\\"});
    EXPECT_FALSE(core::listfile::ReadFolderTableFile(File("listak.bin")).table.At(0, 2).checked);
    Grid().UserToggleCheckBox(0, 2);
    EXPECT_EQ(fake.folderMonitors.Watched().size(), 2u);
    // Watcher counts traced: 2 are made at start; unchecking releases both and makes 1; rechecking
    // releases that one and makes 2, so 2 + 1 + 2 = 5 are made and 2 + 1 = 3 released.
    EXPECT_EQ(fake.folderMonitors.made, 5);
    EXPECT_EQ(fake.folderMonitors.released, 3);

    fake.folderMonitors.Appear("D:\\more\\new.jpg");
    auto& DirTimer1 = window.Get<ui::Timer>("DirTimer1");
    EXPECT_TRUE(DirTimer1.Enabled());
    DirTimer1.Fire();
    auto& iemv1 = window.Get<ui::ThumbnailView>("iemv1");
    EXPECT_EQ(iemv1.ListFileName(iemv1.ListCount() - 1), "D:\\more\\new.jpg");
    EXPECT_EQ(Grid().CellText(2, 2), "2");

    // The switch off: every row unchecked, nothing watched.
    window.Get<ui::CheckBox>("ocb16").Toggle();
    EXPECT_TRUE(fake.folderMonitors.Watched().empty());
    EXPECT_FALSE(Grid().Checked(0, 1));
}

TEST_F(MainWindowLibraryTest, TheVerificationRunsInIdleTurnsFromItsButton) {
    WriteList(3);
    Start();
    // Image 1 is overwritten with bytes that are not a JPEG.
    fake.files.files[Image(1)] = "no JPEG";
    fake.dialogs.shown.clear();
    window.Get<ui::Button>("Ellenorzes").Click();
    // The loop pumps idle turns until the fake application reports no more work, so the whole
    // check runs before the asserts.
    while (fake.application.Idle()) {
    }
    EXPECT_EQ(window.Get<ui::ThumbnailView>("iemv1").ListCount(), 2);
    // The bad item leaves the view, and its path is written to the error file followed by CRLF.
    EXPECT_EQ(File("rotapix_error.txt"), Image(1) + "\r\n");
    EXPECT_FALSE(fake.dialogs.shown.empty());
}

// The view could not make a thumbnail because the file is gone: the item
// leaves the list the way every removal does, so the count, the log and
// "lista.bin" agree with the screen.
TEST_F(MainWindowLibraryTest, AnItemTheViewCannotShowLeavesWithTheCountTheLogLineAndTheSave) {
    WriteList(3);
    Start("Nyelv=2\r\nNaplo=1\r\n");
    auto& iemv1 = window.Get<ui::ThumbnailView>("iemv1");
    // The selection is recorded so that the expected index can follow the shift: if it was after
    // item 1, it moves down by one.
    const int selected = iemv1.ListSelected();
    fake.files.files.erase(Image(1));
    // The view reports the failure by the item's serial, not by its index.
    iemv1.ThumbnailFailed(iemv1.ItemAt(1).serial);

    EXPECT_EQ(iemv1.ListCount(), 2);
    EXPECT_EQ(iemv1.ListSelected(), selected > 1 ? selected - 1 : selected);
    EXPECT_EQ(window.Get<ui::Control>("Label5").Caption(), "2");
    const auto saved = core::listfile::ReadListFile(File("lista.bin")).list.items;
    ASSERT_EQ(saved.size(), 2u);
    EXPECT_EQ(saved[1].PathUtf8(), Image(2));
    // The save that follows the removal writes its log line as the first memo line.
    EXPECT_NE(window.Get<ui::Memo>("logmemo1").Lines()[0].find("Images saved to list"), std::string::npos);
}

// A batch of new files whose table cannot be saved joins the list all the
// same; the refusal is told once, however many batches meet it.
TEST_F(MainWindowLibraryTest, NewFilesJoinTheListWhenTheTableCannotBeSaved) {
    core::listfile::TableContent table;
    table.cells.resize(6);
    table.At(0, 1) = {"", true, true};
    table.At(1, 1).text = "C:\\img\\";
    table.At(2, 1).text = "2";
    File("listak.bin") = core::listfile::WriteFolderTableFile(table, 0);
    fake.folderMonitors.folders = {"C:\\img\\"};
    WriteList(2);
    Start("Konyvtarfigyeles=1\r\n");
    // The table file becomes read-only only after start, so loading succeeded and every later
    // table save is refused.
    fake.files.readOnly.insert(folder + "listak.bin");
    fake.dialogs.shown.clear();

    for (const char* name : {"C:\\img\\new1.jpg", "C:\\img\\new2.jpg"}) {
        fake.folderMonitors.Appear(name);
        window.Get<ui::Timer>("DirTimer1").Fire();
    }
    const auto saved = core::listfile::ReadListFile(File("lista.bin")).list.items;
    // Both new files are saved to lista.bin and the grid count reaches 2 + 2 = 4, though the table
    // file could not be written.
    ASSERT_EQ(saved.size(), 4u);
    EXPECT_EQ(saved[3].PathUtf8(), "C:\\img\\new2.jpg");
    EXPECT_EQ(Grid().CellText(2, 1), "4");
    // Two refused table saves give a single message.
    ASSERT_EQ(fake.dialogs.shown.size(), 1u);
    EXPECT_EQ(fake.dialogs.shown[0].text, "Unable to write to C:\\Rotapix\\listak.bin");
}

// "lista.bin" and "listak.bin" change together or not at all: with either
// held by another program at start, nothing the user does in that run
// writes or deletes either file, and the user hears why once.
class HeldListFilesTest : public MainWindowLibraryTest, public testing::WithParamInterface<const char*> {};

// Runs once for each held file name while the other file stays readable.
TEST_P(HeldListFilesTest, NeitherFileIsWrittenOrDeletedInThatRun) {
    const std::string held = GetParam();
    core::listfile::TableContent table;
    table.cells.resize(6);
    table.At(0, 1) = {"", true, true};
    table.At(1, 1).text = "C:\\img\\";
    table.At(2, 1).text = "2";
    File("listak.bin") = core::listfile::WriteFolderTableFile(table, 0);
    WriteList(2);
    const std::string list = File("lista.bin"), tableFile = File("listak.bin");
    // Marked unreadable before start, so the load itself meets the held file.
    fake.files.unreadable.insert(folder + held);
    Start("Nyelv=2\r\n");
    ASSERT_EQ(fake.dialogs.shown.size(), 1u);
    // The start message names the held file, with the catalogue text chosen for that file.
    EXPECT_EQ(fake.dialogs.shown[0].text,
              window.CatalogueText(held == "lista.bin" ? "MSG_LIST_UNREADABLE" : "MSG_TABLE_UNREADABLE") + "\n" +
                  folder + held);
    fake.dialogs.shown.clear();

    // The steps below would change both files: adding a folder, toggling and deleting a table row,
    // saving and emptying the list.
    fake.folders.AddFile("D:\\new\\a.jpg");
    fake.files.files["D:\\new\\a.jpg"] = test_images::EncodeJpeg(test_images::PhotoLike(32, 24, 9));
    window.folderBrowser.OpenFolder("D:\\new\\");
    window.Get<ui::Button>("Hozzaad").Click();
    // The new folder row still appears on screen; only the files stay as they were.
    EXPECT_EQ(Grid().CellText(1, Grid().RowCount() - 1), "D:\\new\\");
    Grid().UserToggleCheckBox(0, 1);
    Grid().SetFocusedRow(1);
    Grid().UserDeleteRow();
    window.Get<ui::Button>("Mentes").Click();
    window.Get<ui::Button>("RemoveAll").Click();

    EXPECT_EQ(File("lista.bin"), list);
    EXPECT_EQ(File("listak.bin"), tableFile);
    // All the refused changes together give one more message, naming the held file.
    ASSERT_EQ(fake.dialogs.shown.size(), 1u);
    EXPECT_EQ(fake.dialogs.shown[0].text, window.CatalogueText("MSG_CHANGES_NOT_KEPT") + "\n" + folder + held);
}

// Instantiates the test twice, once holding each of the two files.
INSTANTIATE_TEST_SUITE_P(EitherFile, HeldListFilesTest, testing::Values("lista.bin", "listak.bin"));

}  // namespace
}  // namespace rotapix
