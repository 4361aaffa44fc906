/*
 * Tests library::FolderScan, the add command, wired by hand over a FolderBrowser, a FolderTable,
 * an ImageList and a ScanLock that share one PartForm and the fake folder tree. Members are built
 * in declaration order, so the log exists before the list, and the browser, table, list and lock
 * exist before the scan that is given them. Add opens a folder in the browser and presses Hozzaad,
 * the route a user takes. The scan's onSelectionStep is hooked so tests can see which sender it
 * passes on when it chooses the next image.
 */
#include "library/folder_scan.h"

#include <gtest/gtest.h>

#include "core/app_error.h"
#include "core/listfile/list_reader.h"
#include "part_form.h"

namespace rotapix {
namespace {

// The add command built alone over the browser, the folder table and the
// image list, the parts below it.
class FolderScanTest : public testing::Test {
protected:
    PartServices services;
    platform::fake::FakeFolders& folders = services.fake.folders;
    PartForm form{{"iemv1", "Label5", "pb1", "ocb17", "logmemo1", "KonyvtarGrid1", "Hozzaad", "dcb1", "dlb1", "flb1",
                   "Ujraszamol1", "Ellenorzes"}};
    base::EventLog log = services.MakeEventLog(form);
    library::ImageList list = services.MakeImageList(form, log);
    library::FolderTable table = services.MakeFolderTable(form);
    library::FolderBrowser browser{shell::FolderBrowserControlsIn(form), folders};
    library::ScanLock lock{shell::ScanStartsIn(form)};
    library::FolderScan scan = services.MakeFolderScan(form, browser, table, list, lock);
    ui::ThumbnailView& iemv1 = form.Get<ui::ThumbnailView>("iemv1");
    ui::Grid& grid = form.Get<ui::Grid>("KonyvtarGrid1");
    ui::Button& Hozzaad = form.Get<ui::Button>("Hozzaad");
    // Names of the senders the scan handed to onSelectionStep, in call order.
    std::vector<std::string> selectionSenders;

    FolderScanTest() {
        scan.onSelectionStep = [this](ui::Control& sender) { selectionSenders.push_back(sender.Name()); };
    }

    std::vector<std::string> Paths() {
        std::vector<std::string> paths;
        // Reads back the thumbnail view, which is where the scan puts the files it adds.
        for (int i = 0; i < iemv1.ListCount(); ++i) paths.push_back(iemv1.ListFileName(i));
        return paths;
    }
    void Add(const std::string& folder) {
        browser.OpenFolder(folder);
        scan.HozzaadClick(Hozzaad);
    }
};

TEST_F(FolderScanTest, ScansDepthFirstInListingOrderWithTheFolderRules) {
    folders.AddFile("C:\\Pics\\b.jpg");
    folders.AddFile("C:\\Pics\\sub\\deep\\d.jpg");
    folders.AddFile("C:\\Pics\\sub\\c.JPG");
    folders.AddFile("C:\\Pics\\a.jpg", /*hidden=*/true);
    folders.AddFile("C:\\Pics\\sys.jpg", false, /*system=*/true);
    folders.AddFile("C:\\Pics\\photo.jpeg");
    folders.AddFile("C:\\Pics\\photo.png");
    folders.AddFile("C:\\Pics\\photo.jpgx");
    folders.AddFile("C:\\Pics\\.thumbs\\t.jpg");
    folders.AddFile("C:\\Pics\\secret\\s.jpg");
    folders.AddFolder("C:\\Pics\\secret\\", /*hidden=*/true);
    folders.AddFile("C:\\Pics\\system\\s.jpg");
    folders.AddFolder("C:\\Pics\\system\\", false, /*system=*/true);
    folders.AddFile("C:\\Pics\\z.jpg");

    // The mask matches .jpg in any case, so c.JPG is kept, while .jpeg, .png and .jpgx are not.
    scan.ScanFile("C:\\Pics\\*.jpg");
    // A folder's files come in listing order before its subfolders, depth first; the hidden file
    // is kept but the system file is not, and the hidden folder, the system folder and .thumbs are
    // all skipped.
    EXPECT_EQ(scan.FoundFiles(), (std::vector<std::string>{"C:\\Pics\\b.jpg", "C:\\Pics\\a.jpg", "C:\\Pics\\z.jpg",
                                                           "C:\\Pics\\sub\\c.JPG", "C:\\Pics\\sub\\deep\\d.jpg"}));
    EXPECT_EQ(scan.FoundCount(), 5);
    // The three folders entered are C:\Pics\, sub and deep.
    EXPECT_EQ(services.fake.application.messageTurns, 3);  // once a folder
    // The bar shows the running count and the last folder scanned: 5 files, ending in deep.
    EXPECT_EQ(form.Get<ui::ProgressBar>("pb1").DisplayText(), "5 - C:\\Pics\\sub\\deep\\");
}

TEST_F(FolderScanTest, LinksBackUpTheTreeAreScannedOnce) {
    folders.AddFile("C:\\Pics\\a.jpg");
    folders.AddFile("C:\\Pics\\sub\\b.jpg");
    // One link points back at an ancestor and one at a folder already scanned; following either
    // would repeat files, so each file must appear once.
    folders.AddLink("C:\\Pics\\sub\\up\\", "C:\\Pics\\");
    folders.AddLink("C:\\Pics\\again\\", "C:\\Pics\\sub\\");
    scan.ScanFile("C:\\Pics\\*.jpg");
    EXPECT_EQ(scan.FoundFiles(), (std::vector<std::string>{"C:\\Pics\\a.jpg", "C:\\Pics\\sub\\b.jpg"}));
}

TEST_F(FolderScanTest, APercentSignInAFolderShowsAsItIs) {
    folders.AddFile("C:\\100%d\\a.jpg");
    scan.ScanFile("C:\\100%d\\*.jpg");
    // The path is copied into the text as it is, so %d is not read as a format directive.
    EXPECT_EQ(form.Get<ui::ProgressBar>("pb1").DisplayText(), "1 - C:\\100%d\\");
}

TEST_F(FolderScanTest, AddsATreeOf250FilesInScanOrderHandlingMessagesEvery100) {
    std::vector<std::string> expected;
    for (int i = 0; i < 250; ++i) {
        const std::string path = "D:\\Photos\\" + std::string(i < 200 ? "" : "later\\") + std::to_string(i) + ".jpg";
        folders.AddFile(path);
        expected.push_back(path);
    }
    std::vector<int> appendedAtTurns;
    // Runs at each message turn: Hozzaad must be disabled, and the view paint-locked once it holds
    // items.
    services.fake.application.whileProcessing = [&] {
        EXPECT_FALSE(Hozzaad.Enabled());
        EXPECT_TRUE(iemv1.PaintLocked() || iemv1.ListCount() == 0);
        if (iemv1.ListCount() > 0) appendedAtTurns.push_back(iemv1.ListCount());
    };

    // The scan adds the backslash itself: the grid shows D:\Photos\.
    Add("D:\\Photos");  // no trailing backslash
    EXPECT_EQ(Paths(), expected);
    // Messages run after the first file is appended and then after every 100, giving counts 1, 101
    // and 201.
    EXPECT_EQ(appendedAtTurns, (std::vector<int>{1, 101, 201}));  // after files 0, 100 and 200
    // Afterwards the button is enabled again, painting unlocked, the view decorated and the bar
    // back at position 0 with the saved text.
    EXPECT_TRUE(Hozzaad.Enabled());
    EXPECT_FALSE(iemv1.PaintLocked());
    EXPECT_TRUE(iemv1.Decorated());
    EXPECT_EQ(form.Get<ui::ProgressBar>("pb1").DisplayText(), "Lista elmentetve!");
    EXPECT_EQ(form.Get<ui::ProgressBar>("pb1").Position(), 0);
    // A bottom caption is the file name without its folder.
    EXPECT_EQ(iemv1.ItemAt(249).bottomCaption, "249.jpg");

    // The first folder fills the empty row.
    EXPECT_EQ(grid.RowCount(), 2);
    // CellText takes column then row: column 1 holds the folder and column 2 its count.
    EXPECT_EQ(grid.CellText(1, 1), "D:\\Photos\\");
    EXPECT_EQ(grid.CellText(2, 1), "250");
    // Column 0 holds the row's check box, checked for a new folder.
    EXPECT_TRUE(grid.Checked(0, 1));
    // The list file holds all 250 paths.
    EXPECT_EQ(core::listfile::ReadListFile(services.File("lista.bin")).list.items.size(), 250u);
    // The list was empty: the step starts from the new order's beginning.
    EXPECT_EQ(selectionSenders, std::vector<std::string>{"Rotapix1"});
}

TEST_F(FolderScanTest, AFolderAlreadyCoveredIsRefusedAndChangesNothing) {
    folders.AddFile("C:\\Pics\\2012\\a.jpg");
    folders.AddFile("C:\\Pics2\\b.jpg");
    folders.AddFile("C:\\c.jpg");
    Add("C:\\Pics\\");
    const std::string savedList = services.File("lista.bin");

    // A subfolder, a parent and the same folder in other case are all refused as already covered
    // by C:\Pics\.
    for (const char* covered : {"C:\\Pics\\2012\\", "C:\\", "C:\\PICS\\"}) {
        Add(covered);
        ASSERT_FALSE(services.fake.dialogs.shown.empty());
        EXPECT_EQ(services.fake.dialogs.shown.back().text, services.language.CatalogueText("IDS_29"));
        EXPECT_EQ(services.fake.dialogs.shown.back().caption, "Figyelmeztetés");
        // A refused add leaves the bar at Keresés... .
        EXPECT_EQ(form.Get<ui::ProgressBar>("pb1").DisplayText(), "Keresés...");
    }
    EXPECT_EQ(services.fake.dialogs.shown.size(), 3u);
    EXPECT_EQ(iemv1.ListCount(), 1);
    // Nothing was rewritten: the list file is byte for byte the one saved after the first add.
    EXPECT_EQ(services.File("lista.bin"), savedList);

    // Any control can be the sender; the scan passes it on to onSelectionStep.
    ui::Control& sender = form.AddComponent("Hozzaad2");
    browser.OpenFolder("C:\\Pics2\\");
    scan.HozzaadClick(sender);
    EXPECT_EQ(iemv1.ListCount(), 2);
    EXPECT_EQ(grid.RowCount(), 3);
    // Row 0 column 2 holds the total over all rows: 1 + 1 = 2.
    EXPECT_EQ(grid.CellText(2, 0), "2");
    // The list had items: the step goes on from where it was.
    EXPECT_EQ(selectionSenders.back(), "Hozzaad2");
}

TEST_F(FolderScanTest, AFolderWithoutImagesGetsNoRowButTheListIsSavedAndTheNextImageChosen) {
    folders.AddFile("C:\\Empty\\notes.txt");
    int added = 0;
    scan.onFolderAdded = [&] { ++added; };
    Add("C:\\Empty\\");
    // No JPEG means no row: the empty row stays empty and listak.bin is never written.
    EXPECT_EQ(grid.CellText(1, 1), "");
    EXPECT_FALSE(services.fake.files.FileExists(std::string(PartServices::kFolder) + "listak.bin"));
    EXPECT_TRUE(services.fake.files.FileExists(std::string(PartServices::kFolder) + "lista.bin"));
    // The list is still saved, the next image still chosen once, and onFolderAdded still fires
    // once.
    EXPECT_EQ(selectionSenders.size(), 1u);
    EXPECT_EQ(added, 1);
}

TEST_F(FolderScanTest, AFailedSaveLeavesTheAddButtonUsable) {
    folders.AddFile("C:\\Pics\\a.jpg");
    services.fake.files.readOnly.insert(std::string(PartServices::kFolder) + "lista.bin");
    browser.OpenFolder("C:\\Pics\\");
    // Saving lista.bin throws, yet the button comes back enabled and painting unlocked, so the
    // scan restores the form on failure too.
    EXPECT_ANY_THROW(scan.HozzaadClick(Hozzaad));
    EXPECT_TRUE(Hozzaad.Enabled());
    EXPECT_FALSE(iemv1.PaintLocked());
}

// The files join the list and "lista.bin" before the table is saved: a
// table that cannot be written is an error, but costs no image.
TEST_F(FolderScanTest, ATableThatCannotBeSavedCostsTheAddNoFile) {
    folders.AddFile("C:\\Pics\\a.jpg");
    services.fake.files.readOnly.insert(std::string(PartServices::kFolder) + "listak.bin");
    browser.OpenFolder("C:\\Pics\\");
    EXPECT_THROW(scan.HozzaadClick(Hozzaad), core::AppError);
    // The image stays in the view and the list file, the row is in the grid, and the selection
    // step ran once.
    EXPECT_EQ(Paths(), std::vector<std::string>{"C:\\Pics\\a.jpg"});
    EXPECT_EQ(core::listfile::ReadListFile(services.File("lista.bin")).list.items.size(), 1u);
    EXPECT_EQ(selectionSenders.size(), 1u);
    EXPECT_EQ(grid.CellText(1, 1), "C:\\Pics\\");
    EXPECT_TRUE(Hozzaad.Enabled());
}

TEST_F(FolderScanTest, TheBrowserFollowsDrivesAndOpenedFolders) {
    folders.AddFile("C:\\Pics\\b.jpg");
    folders.AddFile("C:\\Pics\\A.JPG");
    folders.AddFile("C:\\Pics\\hidden.jpg", true);
    folders.AddFile("C:\\Pics\\x.png");
    folders.AddFolder("C:\\Pics\\zoo\\");
    folders.AddFolder("C:\\Pics\\Art\\");
    folders.AddFolder("C:\\Pics\\.cache\\");
    folders.AddFolder("D:\\");
    auto& dcb1 = form.Get<ui::ListControl>("dcb1");
    auto& dlb1 = form.Get<ui::FolderList>("dlb1");
    auto& flb1 = form.Get<ui::ListControl>("flb1");
    dcb1.onChange = [&](ui::Control& sender) { browser.dcb1Change(sender); };
    dlb1.onOpen = [&](ui::Control& sender) { browser.dlb1Open(sender); };

    // The browser opened on the current folder.
    EXPECT_EQ(browser.Directory(), "C:\\Rotapix\\");
    // Drives are listed without a backslash, and the index points at the current drive.
    EXPECT_EQ(dcb1.Items(), (std::vector<std::string>{"C:", "D:"}));
    EXPECT_EQ(dcb1.ItemIndex(), 0);

    browser.OpenFolder("C:\\Pics\\");
    // The folder list shows the path from the root, one item per level, then the open folder's
    // children sorted without regard to case; .cache is left out.
    EXPECT_EQ(dlb1.Items(), (std::vector<std::string>{"C:\\", "Pics", "Art", "zoo"}));
    EXPECT_EQ(dlb1.Levels(), (std::vector<int>{0, 1, 2, 2}));
    // OpenIndex is the open folder, Pics at index 1.
    EXPECT_EQ(dlb1.OpenIndex(), 1);
    // Only visible JPEGs are listed, sorted without regard to case: A.JPG before b.jpg, with
    // hidden.jpg and x.png left out.
    EXPECT_EQ(flb1.Items(), (std::vector<std::string>{"A.JPG", "b.jpg"}));

    // UserOpen acts as the user, so it goes through onOpen to dlb1Open and moves the browser.
    dlb1.UserOpen(2);
    EXPECT_EQ(browser.Directory(), "C:\\Pics\\Art\\");
    dlb1.UserOpen(0);
    EXPECT_EQ(browser.Directory(), "C:\\");
    // Selecting a drive goes through onChange to dcb1Change and reopens at that drive's root.
    dcb1.Select(1);
    EXPECT_EQ(browser.Directory(), "D:\\");
    EXPECT_EQ(dlb1.Items(), std::vector<std::string>{"D:\\"});
}

}  // namespace
}  // namespace rotapix
