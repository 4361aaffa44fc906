/*
 * Tests library::FolderWatch, which watches each checked folder row through a fake monitor,
 * gathers the names reported and adds the JPEG ones as one batch when DirTimer1 fires. The fixture
 * wires ocb16's click and the timer to the watch as the form would, records each sender passed to
 * onSelectionStep and turns logging on with ocb17. Each test calls KonyvtarFigyeles1Click to build
 * the monitors before making files appear; Fire then runs the batch.
 */
#include "library/folder_watch.h"

#include <gtest/gtest.h>

#include "core/app_error.h"
#include "core/listfile/folder_table_file.h"
#include "core/listfile/list_reader.h"
#include "part_form.h"

namespace rotapix {
namespace {

// Folder watching built alone over the folder table, the image list and
// fake monitors that report what a test makes appear.
class FolderWatchTest : public testing::Test {
protected:
    PartServices services;
    platform::fake::FakeFolderMonitors& monitors = services.fake.folderMonitors;
    PartForm form{{"iemv1", "Label5", "pb1", "ocb17", "logmemo1", "KonyvtarGrid1", "ocb16", "ocb6"}};
    // The timer is created with the watch's quiet time as its interval.
    ui::Timer& DirTimer1 = form.AddTimer("DirTimer1", library::FolderWatch::kQuietMs);
    base::EventLog log = services.MakeEventLog(form);
    library::ImageList list = services.MakeImageList(form, log);
    library::FolderTable table = services.MakeFolderTable(form);
    PartFacts facts{form};
    library::FolderWatch watch{
        shell::FolderWatchControlsIn(form), table, list, facts, monitors, services.settings, log, services.language};
    ui::ThumbnailView& iemv1 = form.Get<ui::ThumbnailView>("iemv1");
    ui::Grid& grid = form.Get<ui::Grid>("KonyvtarGrid1");
    ui::CheckBox& ocb16 = form.Get<ui::CheckBox>("ocb16");
    std::vector<std::string> selectionSenders;

    FolderWatchTest() {
        watch.onSelectionStep = [this](ui::Control& sender) { selectionSenders.push_back(sender.Name()); };
        ocb16.onClick = [this](ui::Control& sender) { watch.ocb16Click(sender); };
        DirTimer1.onTimer = [this](ui::Control& sender) { watch.DirTimer1Timer(sender); };
        form.Get<ui::CheckBox>("ocb17").SetChecked(true);  // logging on
    }

    // Rows for the folders (existing ones listed in `monitors.folders`),
    // each with the count 10.
    void Rows(const std::vector<std::string>& folders) {
        for (const std::string& folder : folders) table.RecordFolder(folder, 10);
    }
    std::vector<std::string> Paths() {
        std::vector<std::string> paths;
        for (int i = 0; i < iemv1.ListCount(); ++i) paths.push_back(iemv1.ListFileName(i));
        return paths;
    }
    core::listfile::TableContent SavedTable() {
        return core::listfile::ReadFolderTableFile(services.File("listak.bin")).table;
    }
};

TEST_F(FolderWatchTest, NewJpegFilesJoinTheListAfterTheQuietTimeAndCountForTheirRow) {
    monitors.folders = {"C:\\Pics\\", "D:\\Other\\"};
    Rows({"C:\\Pics\\", "D:\\Other\\"});
    form.Get<ui::CheckBox>("ocb6").SetChecked(true);  // random play
    watch.KonyvtarFigyeles1Click(form);

    for (const char* name : {"a.jpg", "b.JPG", "notes.png", "sub\\c.jpg", "d.jpg"}) {
        // Each report leaves the timer enabled at 10000 ms.
        monitors.Appear(std::string("C:\\Pics\\") + name);
        EXPECT_TRUE(DirTimer1.Enabled());
        EXPECT_EQ(DirTimer1.Interval(), 10000);
    }
    EXPECT_EQ(iemv1.ListCount(), 0);  // nothing before the quiet time

    // The batch stops the timer, adds JPEG names of any case in report order, one from a subfolder
    // too, and drops notes.png.
    DirTimer1.Fire();
    EXPECT_FALSE(DirTimer1.Enabled());
    EXPECT_EQ(Paths(), (std::vector<std::string>{"C:\\Pics\\a.jpg", "C:\\Pics\\b.JPG", "C:\\Pics\\sub\\c.jpg",
                                                 "C:\\Pics\\d.jpg"}));
    EXPECT_EQ(iemv1.ItemAt(2).bottomCaption, "c.jpg");
    EXPECT_FALSE(iemv1.PaintLocked());
    EXPECT_EQ(grid.CellText(2, 1), "14");
    EXPECT_EQ(grid.CellText(2, 2), "10");
    EXPECT_EQ(SavedTable().At(2, 0).text, "24");
    EXPECT_EQ(core::listfile::ReadListFile(services.File("lista.bin")).list.items.size(), 4u);
    const auto& logLines = form.Get<ui::Memo>("logmemo1").Lines();
    ASSERT_GE(logLines.size(), 2u);
    // The log line names the timer as sender and the number of files added.
    EXPECT_EQ(logLines[1], "2026. 12. 12. 13:45:30 - Új fájlokat észlelt: DirTimer1 - 4 db");
    // The timer is also the sender passed to the selection step.
    EXPECT_EQ(selectionSenders, std::vector<std::string>{"DirTimer1"});

    // A batch left with no JPEG file adds nothing and chooses nothing.
    monitors.Appear("C:\\Pics\\more.png");
    DirTimer1.Fire();
    EXPECT_EQ(iemv1.ListCount(), 4);
    EXPECT_EQ(grid.CellText(2, 1), "14");
    EXPECT_EQ(selectionSenders.size(), 1u);
}

TEST_F(FolderWatchTest, ABatchCountsForTheFolderThatReportedLastOrForNoRow) {
    monitors.folders = {"C:\\Pics\\", "D:\\Other\\"};
    Rows({"C:\\Pics\\", "D:\\Other\\"});
    watch.KonyvtarFigyeles1Click(form);
    monitors.Appear("C:\\Pics\\a.jpg");
    monitors.Appear("D:\\Other\\b.jpg");
    DirTimer1.Fire();
    EXPECT_EQ(grid.CellText(2, 1), "10");
    EXPECT_EQ(grid.CellText(2, 2), "12");

    // Its row went with the Delete key: the files still join, no count moves.
    grid.SetFocusedRow(2);
    grid.UserDeleteRow();
    monitors.Appear("D:\\Other\\c.jpg");
    DirTimer1.Fire();
    EXPECT_EQ(iemv1.ListCount(), 3);
    // The total is now the remaining row's 10.
    EXPECT_EQ(grid.CellText(2, 0), "10");
}

TEST_F(FolderWatchTest, NamesReportedWhileABatchIsAddedWaitForTheNextOne) {
    monitors.folders = {"C:\\Pics\\"};
    Rows({"C:\\Pics\\"});
    watch.KonyvtarFigyeles1Click(form);
    monitors.Appear("C:\\Pics\\a.jpg");
    // The first message turn of the batch makes a new name appear, then unhooks itself so it runs
    // once.
    services.fake.application.whileProcessing = [&] {
        services.fake.application.whileProcessing = nullptr;
        monitors.Appear("C:\\Pics\\late.jpg");
    };
    DirTimer1.Fire();
    EXPECT_EQ(Paths(), std::vector<std::string>{"C:\\Pics\\a.jpg"});
    // The late name waits for its own batch, with the timer enabled again for it.
    EXPECT_TRUE(DirTimer1.Enabled());
    DirTimer1.Fire();
    EXPECT_EQ(Paths(), (std::vector<std::string>{"C:\\Pics\\a.jpg", "C:\\Pics\\late.jpg"}));
    // Both batches count for C:\Pics\: 10 + 1 + 1 = 12.
    EXPECT_EQ(grid.CellText(2, 1), "12");
}

TEST_F(FolderWatchTest, ARebuildReplacesEveryMonitorAndDropsWhatWaits) {
    monitors.folders = {"C:\\Pics\\", "D:\\Other\\"};
    Rows({"C:\\Pics\\", "C:\\Gone\\", "D:\\Other\\", "E:\\Unchecked\\"});
    monitors.folders.insert("E:\\Unchecked\\");
    grid.SetChecked(0, 4, false);

    watch.KonyvtarFigyeles1Click(form);
    EXPECT_EQ(monitors.Watched(), (std::vector<std::string>{"C:\\Pics\\", "D:\\Other\\"}));
    monitors.Appear("C:\\Pics\\a.jpg");
    watch.KonyvtarFigyeles1Click(form);
    // The second rebuild releases both monitors and makes two new ones: four made, two released.
    EXPECT_EQ(monitors.made, 4);
    EXPECT_EQ(monitors.released, 2);
    EXPECT_EQ(monitors.Watched(), (std::vector<std::string>{"C:\\Pics\\", "D:\\Other\\"}));
    DirTimer1.Fire();
    // The name reported before the rebuild was dropped, so the fire adds nothing.
    EXPECT_EQ(iemv1.ListCount(), 0);
}

TEST_F(FolderWatchTest, AFolderThatCannotBeWatchedEndsTheRebuildThere) {
    monitors.folders = {"C:\\Pics\\", "C:\\Locked\\", "D:\\Other\\"};
    monitors.refused = {"C:\\Locked\\"};
    Rows({"C:\\Pics\\", "C:\\Locked\\", "D:\\Other\\"});
    EXPECT_THROW(watch.KonyvtarFigyeles1Click(form), core::AppError);
    EXPECT_EQ(monitors.Watched(), std::vector<std::string>{"C:\\Pics\\"});
}

TEST_F(FolderWatchTest, TheSwitchChecksOrUnchecksEveryRowAndWatchesAccordingly) {
    monitors.folders = {"C:\\Pics\\", "D:\\Other\\"};
    Rows({"C:\\Pics\\", "D:\\Other\\"});
    grid.SetChecked(0, 1, false);
    const std::string savedTable = services.File("listak.bin");

    // Switching on checks every row, watches both folders and stores kFolderWatching as true.
    ocb16.Toggle();
    EXPECT_TRUE(grid.Checked(0, 1) && grid.Checked(0, 2));
    EXPECT_EQ(monitors.Watched().size(), 2u);
    EXPECT_TRUE(services.settings.Read(base::keys::kFolderWatching));

    ocb16.Toggle();
    EXPECT_FALSE(grid.Checked(0, 1) || grid.Checked(0, 2));
    EXPECT_TRUE(monitors.Watched().empty());
    EXPECT_FALSE(services.settings.Read(base::keys::kFolderWatching));
    EXPECT_EQ(services.File("listak.bin"), savedTable);  // the states wait for the next save
}

}  // namespace
}  // namespace rotapix
