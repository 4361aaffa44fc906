/*
 * Tests the library's Verification, which checks the listed images one per idle turn and recounts
 * the folder table's folders, built with real collaborators (image list, folder table, browser,
 * scan, scan lock) over fake platform services and a form of named controls. The fixture builds
 * them in member order, as each later one takes references to earlier ones. Helpers put JPEG files
 * in the fake folders, load a list file and read back the thumbnail view's paths. Tests drive a
 * run by calling application.Idle() until it returns false, then inspect the dialogs, the saved
 * list, the error report and the grid.
 */
#include "library/verification.h"

#include <gtest/gtest.h>

#include "core/app_error.h"
#include "core/listfile/list_reader.h"
#include "part_form.h"

namespace rotapix {
namespace {

// The verification and the recount built alone over the folder table, the
// browser, the add command's scan and the image list.
class VerificationTest : public testing::Test {
protected:
    PartServices services;
    platform::fake::FakeApplication& application = services.fake.application;
    platform::fake::FakeFolders& folders = services.fake.folders;
    platform::fake::FakeDialogs& dialogs = services.fake.dialogs;
    // Get below finds controls by these names, and the shell helpers and the services' factories
    // take the same form to find the controls they drive.
    PartForm form{{"iemv1", "Label5", "pb1", "ocb17", "logmemo1", "KonyvtarGrid1", "Hozzaad", "dcb1", "dlb1", "flb1",
                   "Ellenorzes", "Megszakit", "hibaskepmemo", "Ujraszamol1", "ocb11"}};
    base::EventLog log = services.MakeEventLog(form);
    library::ImageList list = services.MakeImageList(form, log);
    library::FolderTable table = services.MakeFolderTable(form);
    library::FolderBrowser browser{shell::FolderBrowserControlsIn(form), folders};
    // The same lock object is handed to the scan below and to the verification, so both share one
    // ScanLock.
    library::ScanLock lock{shell::ScanStartsIn(form)};
    library::FolderScan scan = services.MakeFolderScan(form, browser, table, list, lock);
    // Members are built in declaration order, so table, browser, scan, list and lock all exist
    // before the verification takes them.
    library::Verification verification{
        shell::VerificationControlsIn(form),
        table,
        browser,
        scan,
        list,
        lock,
        {services.fake.files, services.fake.locale, dialogs, application, services.fake.workingSet},
        PartServices::kFolder,
        services.language};
    ui::ThumbnailView& iemv1 = form.Get<ui::ThumbnailView>("iemv1");
    ui::Grid& grid = form.Get<ui::Grid>("KonyvtarGrid1");
    ui::ProgressBar& pb1 = form.Get<ui::ProgressBar>("pb1");
    ui::Control& Ellenorzes = form.Get<ui::Control>("Ellenorzes");
    ui::Control& Megszakit = form.Get<ui::Control>("Megszakit");
    std::vector<std::string> selectionSenders;
    int scrolls = 0;

    // Records each selection step's sender name and counts scrolls, for the rebuild test to check
    // how often they fire.
    VerificationTest() {
        scan.onSelectionStep = [this](ui::Control& sender) { selectionSenders.push_back(sender.Name()); };
        verification.onScrollToNextImage = [this] { ++scrolls; };
    }

    // JPEG files in the folder, in the list and in the table (checked).
    std::vector<std::string> ListedFolder(const std::string& folder, int files) {
        std::vector<std::string> paths;
        for (int i = 0; i < files; ++i) {
            // Names run from 'a': with i starting at 0, paths[1] is b.jpg and paths[3] is d.jpg,
            // the names the reports below expect.
            paths.push_back(folder + std::string(1, char('a' + i)) + ".jpg");
            folders.AddFile(paths.back());
        }
        return paths;
    }
    void LoadList(const std::vector<std::string>& paths) {
        services.WriteList(paths);
        list.LoadListFile();
        // Erasing the loaded list file makes Saved() true only for a list that the code under test
        // writes afterwards.
        services.fake.files.files.erase(PartServices::kFolder + std::string("lista.bin"));
    }
    std::vector<std::string> Paths() {
        std::vector<std::string> paths;
        for (int i = 0; i < iemv1.ListCount(); ++i) paths.push_back(iemv1.ListFileName(i));
        return paths;
    }
    bool Saved() { return services.fake.files.files.count(PartServices::kFolder + std::string("lista.bin")) > 0; }
    // The state a finished or cancelled run must restore: the start button back, the cancel button
    // hidden, the progress bar empty and no idle handler left.
    void ExpectIdleAgain() {
        EXPECT_TRUE(Ellenorzes.Visible());
        EXPECT_FALSE(Megszakit.Visible());
        EXPECT_EQ(pb1.ValueText(), "");
        EXPECT_EQ(pb1.Position(), 0);
        EXPECT_FALSE(application.onIdle);
    }
};

// Five files with b and d made undecodable; answered No, the recount leaves the list at three
// items while the folder row shows five.
TEST_F(VerificationTest, BrokenItemsAreRemovedFromTheEndReportedRecountedAndSaved) {
    const std::vector<std::string> paths = ListedFolder("C:\\Pics\\", 5);
    LoadList(paths);
    table.RecordFolder("C:\\Pics\\", 5);
    for (const int broken : {1, 3}) services.fake.files.files[paths[size_t(broken)]] = "no JPEG";
    dialogs.answer = platform::MessageResult::No;

    verification.EllenorzesClick(Ellenorzes);
    EXPECT_TRUE(Megszakit.Visible());
    EXPECT_FALSE(Ellenorzes.Visible());
    EXPECT_EQ(pb1.Maximum(), 5);
    // One item a turn, from the last: the count drops after positions 3 and 1.
    std::vector<int> positions, counts;
    // Each Idle call tests one item, going from index 4 down to 0; removing d at index 3 and then
    // b at index 1 drops the count to 4 and then to 3.
    for (int turn = 0; turn < 5; ++turn) {
        ASSERT_TRUE(application.Idle());
        positions.push_back(pb1.Position());
        counts.push_back(iemv1.ListCount());
    }
    EXPECT_EQ(positions, (std::vector<int>{4, 3, 2, 1, 0}));
    EXPECT_EQ(counts, (std::vector<int>{5, 4, 4, 3, 3}));
    EXPECT_EQ(pb1.DisplayText(), "0 / 5");
    EXPECT_TRUE(dialogs.shown.empty());

    ASSERT_TRUE(application.Idle());  // the end
    EXPECT_EQ(Paths(), (std::vector<std::string>{paths[0], paths[2], paths[4]}));
    // The report lists d before b because the items are tested from the end.
    EXPECT_EQ(services.File("rotapix_error.txt"), "C:\\Pics\\d.jpg\r\nC:\\Pics\\b.jpg\r\n");
    EXPECT_EQ(form.Get<ui::Memo>("hibaskepmemo").Text(), "C:\\Pics\\d.jpg\r\nC:\\Pics\\b.jpg");
    // The recount finds the 5 files against 3 items and asks; then the report.
    ASSERT_EQ(dialogs.shown.size(), 2u);
    EXPECT_EQ(dialogs.shown[0].text, services.language.CatalogueText("IDS_30"));
    EXPECT_EQ(dialogs.shown[0].icon, platform::MessageIcon::Question);
    EXPECT_EQ(dialogs.shown[0].buttons, platform::MessageButtons::YesNoDefaultNo);
    EXPECT_EQ(dialogs.shown[1].text, services.language.CatalogueText("IDS_25") + "\rC:\\Rotapix\\rotapix_error.txt");
    EXPECT_EQ(dialogs.shown[1].caption, "Rotapix");
    EXPECT_EQ(dialogs.shown[1].icon, platform::MessageIcon::Warning);
    // Column 2 holds counts and row 1 the first folder: the recount found five files, though
    // answering No kept three items.
    EXPECT_EQ(grid.CellText(2, 1), "5");
    EXPECT_EQ(form.Get<ui::PageControl>("opc1").ActivePage()->Name(), "aop4");
    EXPECT_EQ(core::listfile::ReadListFile(services.File("lista.bin")).list.items.size(), 3u);
    EXPECT_EQ(services.fake.workingSet.trims, std::vector<size_t>{10});
    ExpectIdleAgain();
}

TEST_F(VerificationTest, AnsweringYesReadsTheBrokenFilesBackFromTheFolder) {
    const std::vector<std::string> paths = ListedFolder("C:\\Pics\\", 3);
    LoadList(paths);
    table.RecordFolder("C:\\Pics\\", 3);
    services.fake.files.files[paths[1]] = "no JPEG";
    dialogs.answer = platform::MessageResult::Yes;
    verification.EllenorzesClick(Ellenorzes);
    while (application.Idle()) {
    }
    EXPECT_EQ(Paths(), paths);
    EXPECT_EQ(services.File("rotapix_error.txt"), "C:\\Pics\\b.jpg\r\n");
    EXPECT_EQ(core::listfile::ReadListFile(services.File("lista.bin")).list.items.size(), 3u);
}

// Only a file that is gone is missing: one whose folder was deleted from a
// drive that is there is gone; one on an unplugged drive or an offline
// share may come back.
TEST_F(VerificationTest, ADeletedFolderTakesItsImagesAnAbsentDriveKeepsThem) {
    const std::vector<std::string> paths = {"C:\\Pics\\a.jpg", "C:\\Gone\\sub\\b.jpg", "C:\\Gone\\c.jpg",
                                            "E:\\Photos\\d.jpg", "\\\\nas\\share\\e.jpg"};
    LoadList(paths);
    services.fake.files.RemoveFolder("C:\\Gone\\");
    services.fake.files.absentRoots = {"E:\\", "\\\\nas\\share\\"};
    dialogs.answer = platform::MessageResult::No;
    verification.EllenorzesClick(Ellenorzes);
    while (application.Idle()) {
    }
    EXPECT_EQ(Paths(), (std::vector<std::string>{paths[0], paths[3], paths[4]}));
    EXPECT_EQ(services.File("rotapix_error.txt"), "C:\\Gone\\c.jpg\r\nC:\\Gone\\sub\\b.jpg\r\n");
    ASSERT_FALSE(dialogs.shown.empty());
    EXPECT_EQ(dialogs.shown.back().text,
              services.language.CatalogueText("IDS_25") + "\rC:\\Rotapix\\rotapix_error.txt");
}

// Items taken from the list by other means between two turns leave the
// cursor past the end for a turn or two: no item, nothing broken.
TEST_F(VerificationTest, ItemsRemovedMeanwhileAreNoBrokenImages) {
    const std::vector<std::string> paths = ListedFolder("C:\\Pics\\", 3);
    LoadList(paths);
    verification.EllenorzesClick(Ellenorzes);
    ASSERT_TRUE(application.Idle());
    // After one turn has tested the last item, two removals leave only c at index 0; the turns
    // that follow point past it and must report nothing.
    list.Remove(0, form);
    list.Remove(0, form);
    while (application.Idle()) {
    }
    EXPECT_EQ(Paths(), std::vector<std::string>{paths[2]});
    EXPECT_TRUE(dialogs.shown.empty());
    EXPECT_EQ(services.fake.files.files.count("C:\\Rotapix\\rotapix_error.txt"), 0u);
}

// The scans share the found-file list and let messages through: while one
// runs, the buttons that start the others are disabled, and a start that
// comes anyway is refused.
TEST_F(VerificationTest, OneScanRunsAtATime) {
    const std::vector<std::string> paths = ListedFolder("C:\\Pics\\", 2);
    table.RecordFolder("C:\\Pics\\", 2);
    LoadList(paths);
    folders.AddFile("D:\\New\\n.jpg");
    ui::Button& Hozzaad = form.Get<ui::Button>("Hozzaad");
    ui::Control& Ujraszamol1 = form.Get<ui::Control>("Ujraszamol1");
    // While any scan runs, every start must come back without effect: only the browser's own
    // folder listing happens, and the list, the dialogs and the verification state stay as they
    // were.
    const auto startsAreRefused = [&] {
        EXPECT_FALSE(Hozzaad.Enabled() || Ujraszamol1.Enabled() || Ellenorzes.Enabled());
        const size_t listed = folders.listed.size();
        const int items = iemv1.ListCount();
        const bool verifying = Megszakit.Visible();
        const size_t shown = dialogs.shown.size();
        browser.OpenFolder("D:\\New\\");
        scan.HozzaadClick(Hozzaad);
        verification.Ujraszamol1Click(Ujraszamol1);
        verification.EllenorzesClick(Ellenorzes);
        EXPECT_EQ(folders.listed.size(), listed + 1);  // the browser's listing only
        EXPECT_EQ(iemv1.ListCount(), items);
        EXPECT_EQ(dialogs.shown.size(), shown);
        EXPECT_EQ(Megszakit.Visible(), verifying);
        EXPECT_EQ(bool(application.onIdle), verifying);
    };
    int tries = 0;
    // whileProcessing fires each time a scan lets messages through; tries makes the check run on
    // the first pass only.
    application.whileProcessing = [&] {
        if (tries++ == 0) startsAreRefused();
    };
    browser.OpenFolder("C:\\Pics\\");
    table.Empty();  // the same folder may be added again
    scan.HozzaadClick(Hozzaad);
    tries = 0;
    verification.Ujraszamol1Click(Ujraszamol1);
    application.whileProcessing = nullptr;
    // With whileProcessing cleared, the verification is checked after its first idle turn instead,
    // while it is still running.
    verification.EllenorzesClick(Ellenorzes);
    ASSERT_TRUE(application.Idle());
    startsAreRefused();
    while (application.Idle()) {
    }
    EXPECT_TRUE(Hozzaad.Enabled() && Ujraszamol1.Enabled() && Ellenorzes.Enabled());
    EXPECT_EQ(iemv1.ListCount(), 4);  // the list and the folder's files added once more
}

// The Delete key may take a row while a scan lets messages through: a count
// goes to the row of the folder scanned, never to the row that moved into
// its place.
TEST_F(VerificationTest, ARowRemovedDuringTheRecountTakesNoOtherFoldersCount) {
    const std::vector<std::string> pics = ListedFolder("C:\\Pics\\", 3);
    const std::vector<std::string> other = ListedFolder("D:\\Other\\", 2);
    table.RecordFolder("C:\\Pics\\", 9);
    table.RecordFolder("D:\\Other\\", 9);
    std::vector<std::string> paths = pics;
    paths.insert(paths.end(), other.begin(), other.end());
    LoadList(paths);
    grid.onAutoDeleteRow = [&](ui::Control& sender) { table.KonyvtarGrid1AutoDeleteRow(sender); };
    application.whileProcessing = [&] {  // while C:\Pics\ is scanned
        application.whileProcessing = nullptr;
        grid.SetFocusedRow(1);
        grid.UserDeleteRow();
    };
    verification.Ujraszamol1Click(form.Get<ui::Control>("Ujraszamol1"));
    ASSERT_EQ(grid.RowCount(), 2);
    EXPECT_EQ(grid.CellText(1, 1), "D:\\Other\\");
    EXPECT_EQ(grid.CellText(2, 1), "2");
    EXPECT_EQ(grid.CellText(2, 0), "2");
}

TEST_F(VerificationTest, AFileThatCannotBeReadNowStays) {
    const std::vector<std::string> paths = ListedFolder("C:\\Pics\\", 2);
    LoadList(paths);
    // An unreadable file is kept: both items remain and no question or report appears.
    services.fake.files.unreadable.insert(paths[0]);
    verification.EllenorzesClick(Ellenorzes);
    while (application.Idle()) {
    }
    EXPECT_EQ(Paths(), paths);
    EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(VerificationTest, AReportThatCannotBeWrittenStillEndsTheRun) {
    LoadList({"C:\\Pics\\a.jpg"});
    services.fake.files.files["C:\\Pics\\a.jpg"] = "no JPEG";
    services.fake.files.readOnly.insert("C:\\Rotapix\\rotapix_error.txt");
    verification.EllenorzesClick(Ellenorzes);
    // The single item is broken, so the first Idle removes it and the second, writing the report,
    // throws AppError; the controls must still return to idle.
    EXPECT_TRUE(application.Idle());
    EXPECT_THROW(application.Idle(), core::AppError);
    EXPECT_TRUE(dialogs.shown.empty());
    ExpectIdleAgain();
}

TEST_F(VerificationTest, CancellingTestsAtMostOneMoreItemAndReportsNothing) {
    // A thousand items under C:\Gone\, none of them present as files, so each turn would remove
    // one.
    for (int i = 0; i < 1000; ++i) iemv1.ListSetFileName(iemv1.ListAppend(), "C:\\Gone\\" + std::to_string(i) + ".jpg");
    form.Get<ui::Memo>("hibaskepmemo").SetLines({"earlier"});
    verification.EllenorzesClick(Ellenorzes);
    EXPECT_TRUE(form.Get<ui::Memo>("hibaskepmemo").Lines().empty());
    // After cancelling, one more Idle still tests one item, leaving 999, and the next returns
    // false; unlike the empty-list run below, no save, report or trim follows.
    verification.MegszakitClick(Megszakit);
    EXPECT_TRUE(Ellenorzes.Visible());
    EXPECT_TRUE(application.Idle());
    EXPECT_FALSE(application.Idle());
    EXPECT_EQ(iemv1.ListCount(), 999);
    EXPECT_TRUE(dialogs.shown.empty());
    EXPECT_FALSE(Saved());
    EXPECT_EQ(services.fake.files.files.count("C:\\Rotapix\\rotapix_error.txt"), 0u);
    EXPECT_TRUE(services.fake.workingSet.trims.empty());
    ExpectIdleAgain();
}

// An empty list still ends with one trim of 10, as a full run does; only the cancelled run records
// none.
TEST_F(VerificationTest, AnEmptyListEndsAtTheFirstIdleTurnWithoutAReport) {
    verification.EllenorzesClick(Ellenorzes);
    EXPECT_TRUE(application.Idle());
    EXPECT_FALSE(application.Idle());
    EXPECT_TRUE(dialogs.shown.empty());
    EXPECT_FALSE(Saved());
    EXPECT_EQ(services.fake.files.files.count("C:\\Rotapix\\rotapix_error.txt"), 0u);
    EXPECT_EQ(services.fake.workingSet.trims, std::vector<size_t>{10});
    ExpectIdleAgain();
}

// The rows record 7 and 0, but the list holds 3 + 2 items that match the files, so no question
// comes: rows 1 and 2 get 3 and 2, the total row 0 gets 5, and nothing is saved.
TEST_F(VerificationTest, ARecountThatAgreesOnlyRewritesTheCounts) {
    const std::vector<std::string> pics = ListedFolder("C:\\Pics\\", 3);
    const std::vector<std::string> other = ListedFolder("D:\\Other\\", 2);
    table.RecordFolder("C:\\Pics\\", 7);
    table.RecordFolder("D:\\Other\\", 0);
    std::vector<std::string> paths = pics;
    paths.insert(paths.end(), other.begin(), other.end());
    LoadList(paths);

    verification.Ujraszamol1Click(form.Get<ui::Control>("Ujraszamol1"));
    EXPECT_TRUE(dialogs.shown.empty());
    EXPECT_EQ(grid.CellText(2, 0), "5");
    EXPECT_EQ(grid.CellText(2, 1), "3");
    EXPECT_EQ(grid.CellText(2, 2), "2");
    EXPECT_EQ(pb1.ValueText(), "");
    EXPECT_TRUE(form.Get<ui::Control>("Ujraszamol1").Enabled());
    EXPECT_FALSE(Saved());
}

TEST_F(VerificationTest, ARowWithoutAFolderIsNotScanned) {
    // With no folder row, the recount lists nothing beyond what the browser already opened.
    const size_t listed = folders.listed.size();  // what the browser opened on
    verification.Ujraszamol1Click(form.Get<ui::Control>("Ujraszamol1"));
    EXPECT_EQ(folders.listed.size(), listed);
    EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(VerificationTest, ARecountAfterFilesWentAsksAndRebuildsFolderByFolderOnYes) {
    const std::vector<std::string> pics = ListedFolder("C:\\Pics\\", 3);
    const std::vector<std::string> other = ListedFolder("D:\\Other\\", 2);
    table.RecordFolder("C:\\Pics\\", 3);
    table.RecordFolder("D:\\Other\\", 2);
    // Row 2, D:\Other\, is unchecked; the list mixes the two folders and holds gone.jpg, which has
    // no file.
    grid.SetChecked(0, 2, false);
    LoadList({other[0], pics[0], other[1], pics[1], pics[2], "C:\\Pics\\gone.jpg"});

    dialogs.answer = platform::MessageResult::No;
    ui::Control& Ujraszamol1 = form.Get<ui::Control>("Ujraszamol1");
    // Answered No, the question appears and the six items stay, though the total shows the five
    // files found.
    verification.Ujraszamol1Click(Ujraszamol1);
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(iemv1.ListCount(), 6);
    EXPECT_EQ(grid.CellText(2, 0), "5");

    dialogs.answer = platform::MessageResult::Yes;
    verification.Ujraszamol1Click(Ujraszamol1);
    EXPECT_EQ(Paths(), (std::vector<std::string>{pics[0], pics[1], pics[2], other[0], other[1]}));
    EXPECT_EQ(grid.RowCount(), 3);
    EXPECT_EQ(grid.CellText(1, 1), "C:\\Pics\\");
    EXPECT_EQ(grid.CellText(1, 2), "D:\\Other\\");
    EXPECT_TRUE(grid.Checked(0, 1));
    EXPECT_FALSE(grid.Checked(0, 2));
    EXPECT_EQ(grid.CellText(2, 0), "5");
    EXPECT_EQ(selectionSenders, (std::vector<std::string>{"Ujraszamol1", "Ujraszamol1"}));
    EXPECT_EQ(scrolls, 2);
    EXPECT_EQ(core::listfile::ReadListFile(services.File("lista.bin")).list.items.size(), 5u);
    EXPECT_TRUE(Ujraszamol1.Enabled());
}

}  // namespace
}  // namespace rotapix
