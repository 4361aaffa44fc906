/*
 * Tests library::ListView, the handlers of the thumbnail view iemv1 and its neighbouring controls.
 * It is wired to a real ImageList, FolderTable, NextImagePreview and FullWindowPicture over a
 * PartForm and fake platform services. Load writes lista.bin, creates small JPEGs under each
 * listed path and loads the list, so the handlers meet real files. The three callbacks ListView
 * raises are recorded by the fixture, so tests can check what was handed on to the rest of the
 * window and when. Deletion is traced through the question dialog, the file, the view, the folder
 * counts, both saved files and the log.
 */
#include "library/list_view.h"

#include <gtest/gtest.h>

#include "core/app_error.h"
#include "core/listfile/folder_table_file.h"
#include "core/listfile/list_reader.h"
#include "part_form.h"

namespace rotapix {
namespace {

class ListViewTest : public testing::Test {
protected:
    PartServices services;
    PartForm form{{"iemv1", "Label5", "pb1", "ocb17", "logmemo1", "KonyvtarGrid1", "Label9", "Label12", "KovImage1",
                   "Nagykep1", "org2", "Edit1i", "Edit2i", "Edit1b"}};
    base::EventLog log = services.MakeEventLog(form);
    library::ImageList list = services.MakeImageList(form, log);
    library::FolderTable table = services.MakeFolderTable(form);
    PartFacts facts{form};
    library::NextImagePreview preview = services.MakeNextImagePreview(form);
    library::FullWindowPicture fullWindow{shell::FullWindowPictureControlsIn(form)};
    // view keeps the list, table, preview, full-window picture, facts, fakes, log and language it
    // is given, so each of these is declared before it.
    library::ListView view{shell::ListViewControlsIn(form),
                           list,
                           table,
                           preview,
                           fullWindow,
                           facts,
                           services.fake.files,
                           services.fake.display,
                           services.fake.dialogs,
                           services.fake.workingSet,
                           services.fake.shell,
                           log,
                           services.language};
    ui::ThumbnailView& iemv1 = form.Get<ui::ThumbnailView>("iemv1");
    ui::Control& Label12 = form.Get<ui::Control>("Label12");
    ui::Picture& Nagykep1 = form.Get<ui::Picture>("Nagykep1");
    // Added on its own as the sender passed to the delete handler.
    ui::Control& DeleteImage1 = form.AddComponent("DeleteImage1");
    std::vector<std::string> chosen, selectionSenders;
    std::vector<bool> deleteRunning;

    // The callbacks only record what they receive; onSelectionStep also checks that the form is
    // still disabled when it is raised, so the step happens inside the delete, before the form is
    // enabled again.
    ListViewTest() {
        view.onCurrentImageChosen = [this](const std::string& path) { chosen.push_back(path); };
        view.onSelectionStep = [this](ui::Control& sender) {
            selectionSenders.push_back(sender.Name());
            EXPECT_FALSE(form.Enabled());  // still within the delete
        };
        view.onDeleteRunning = [this](bool running) { deleteRunning.push_back(running); };
    }

    // JPEGs of these sizes, listed in order.
    void Load(const std::vector<std::pair<std::string, std::pair<int, int>>>& images) {
        std::vector<std::string> paths;
        for (const auto& image : images) paths.push_back(image.first);
        services.WriteList(paths);
        // Each image gets its own seed, i + 1, so no two files share content.
        for (size_t i = 0; i < images.size(); ++i)
            services.fake.files.files[images[i].first] = test_images::EncodeJpeg(
                test_images::PhotoLike(images[i].second.first, images[i].second.second, uint32_t(i + 1)));
        // ASSERT in a void helper returns only from the helper; the calling test keeps running
        // after a failed load.
        ASSERT_TRUE(list.LoadListFile());
    }
    void Load(int count) {
        std::vector<std::pair<std::string, std::pair<int, int>>> images;
        // Every generated image is 32 x 24 and named by its index, for example C:\\Pics\\0.jpg.
        for (int i = 0; i < count; ++i) images.push_back({"C:\\Pics\\" + std::to_string(i) + ".jpg", {32, 24}});
        Load(images);
    }
};

TEST_F(ListViewTest, SelectingShowsTheNameAndTheNewSizeOfThePlacementStyle) {
    Load({{"C:\\Pics\\wide.jpg", {1000, 500}}, {"C:\\Pics\\tall.jpg", {500, 1000}}});
    auto& org2 = form.Get<ui::RadioGroup>("org2");
    ASSERT_EQ(org2.ItemIndex(), 5);  // automatic

    // Figures for a 1920 x 1080 screen: in automatic style 1000 x 500 scaled to height 1080 is
    // 2160 wide, not less than 1920, so the height is fitted; 500 x 1000 at height 1080 is only
    // 540 wide, so the width is fitted instead, giving 1920 x 3840.
    view.iemv1ImageSelect(0);
    EXPECT_EQ(form.Get<ui::Control>("Label9").Caption(), "wide.jpg");
    EXPECT_EQ(Label12.Caption(), "Új: 2160 x 1080");  // 2160 is not less than 1920: fit the height
    EXPECT_EQ(form.Get<ui::Picture>("KovImage1").PictureSize().width, 1000);
    view.iemv1ImageSelect(1);
    EXPECT_EQ(Label12.Caption(), "Új: 1920 x 3840");  // 540 is: fit the width
    EXPECT_EQ(chosen, (std::vector<std::string>{"C:\\Pics\\wide.jpg", "C:\\Pics\\tall.jpg"}));

    // From here the size label takes the English prefix.
    services.language.Set(core::Language::English);
    org2.SetItemIndex(3);
    view.iemv1ImageSelect(1);
    // Style 3 fits the height for the tall image: 1000 scaled to 1080 gives 540 x 1080.
    EXPECT_EQ(Label12.Caption(), "New: 540 x 1080");
    org2.SetItemIndex(4);
    view.iemv1ImageSelect(0);
    // Style 4 fits the width for the wide image: 1000 scaled to 1920 gives 1920 x 960.
    EXPECT_EQ(Label12.Caption(), "New: 1920 x 960");
    org2.SetItemIndex(1);  // the tiling style keeps the text
    view.iemv1ImageSelect(1);
    EXPECT_EQ(Label12.Caption(), "New: 1920 x 960");
}

// After a good selection the next file is erased from the fake disk; selecting it restores Label5
// from the list and shows the name, while the size label, the preview and the chosen callback keep
// what image 0 left.
TEST_F(ListViewTest, SelectingAMissingFileShowsOnlyTheCountAndTheName) {
    Load({{"C:\\Pics\\a.jpg", {1000, 500}}, {"C:\\Pics\\gone.jpg", {500, 1000}}});
    view.iemv1ImageSelect(0);
    services.fake.files.files.erase("C:\\Pics\\gone.jpg");
    // Cleared so the check below proves that the selection rewrites the count.
    form.Get<ui::Control>("Label5").SetCaption("");
    view.iemv1ImageSelect(1);
    EXPECT_EQ(form.Get<ui::Control>("Label5").Caption(), "2");
    EXPECT_EQ(form.Get<ui::Control>("Label9").Caption(), "gone.jpg");
    EXPECT_EQ(Label12.Caption(), "Új: 2160 x 1080");
    EXPECT_EQ(form.Get<ui::Picture>("KovImage1").PictureSize().width, 1000);
    EXPECT_EQ(chosen.size(), 1u);
}

TEST_F(ListViewTest, ThePointerShowsThePathUnderIt) {
    Load(2);
    // A point just inside the first cell, past the gap, gives that item's path as the hint; a
    // point far below any item clears it.
    view.iemv1MouseMove(ui::ThumbnailView::kCellGap + 10, ui::ThumbnailView::kCellGap + 10);
    EXPECT_EQ(iemv1.Hint(), "C:\\Pics\\0.jpg");
    view.iemv1MouseMove(2, 2000);
    EXPECT_EQ(iemv1.Hint(), "");
}

TEST_F(ListViewTest, TheBigPreviewSlidesInAndGoesAgain) {
    Load(1);
    // The form's own x of 100 does not move the picture: it is placed at x 0 across the full 974
    // width.
    form.SetBounds({100, 50, 974, 666});
    view.iemv1DblClick("C:\\Pics\\0.jpg");
    EXPECT_TRUE(Nagykep1.Visible());
    EXPECT_TRUE(Nagykep1.PictureShown());
    EXPECT_TRUE(Nagykep1.Glass());
    EXPECT_EQ(Nagykep1.Bounds().width, 974);
    EXPECT_EQ(Nagykep1.Bounds().x, 0);
    // The loaded picture keeps the image's own 32-pixel width, not the stretched bounds.
    EXPECT_EQ(Nagykep1.PictureSize().width, 32);
    EXPECT_EQ(Nagykep1.TransitionEffect().durationMs, 200);
    EXPECT_TRUE(Nagykep1.TransitionEffect().elasticSource && Nagykep1.TransitionEffect().elasticDestination);

    // Taking it away needs no image, even one gone meanwhile.
    view.iemv1DblClick("C:\\Pics\\gone.jpg");
    EXPECT_FALSE(Nagykep1.Visible());
    // An image that cannot be loaded is an error and shows nothing.
    EXPECT_THROW(view.iemv1DblClick("C:\\Pics\\gone.jpg"), core::AppError);
    EXPECT_FALSE(Nagykep1.Visible());
}

TEST_F(ListViewTest, DeletingAsksThenRemovesFileItemAndCountAndSavesBoth) {
    Load(3);
    table.RecordFolder("C:\\Pics\\", 3);
    form.Get<ui::CheckBox>("ocb17").SetChecked(true);
    iemv1.ListSelect(1);

    // Declining gives exactly one question naming the selected file, removes nothing and leaves
    // the running callback unraised.
    services.fake.dialogs.answer = platform::MessageResult::No;
    view.DeleteImage1Click(DeleteImage1);
    ASSERT_EQ(services.fake.dialogs.shown.size(), 1u);
    const auto& question = services.fake.dialogs.shown[0];
    EXPECT_EQ(question.text, "Biztos, hogy véglegesen törli a kijelölt fájlt:\nC:\\Pics\\1.jpg");
    EXPECT_EQ(question.caption, "Figyelmezetés");
    EXPECT_EQ(question.buttons, platform::MessageButtons::YesNoDefaultNo);
    EXPECT_EQ(question.icon, platform::MessageIcon::Warning);
    EXPECT_EQ(iemv1.ListCount(), 3);
    EXPECT_TRUE(deleteRunning.empty());

    services.fake.dialogs.answer = platform::MessageResult::Yes;
    // A timer selects another item while the question waits.
    services.fake.dialogs.whileShown = [&] { iemv1.ListSelect(2); };
    // The path is fixed when the question is asked, so the item selected while it waits does not
    // change what is deleted; 2.jpg survives and moves up to index 1.
    view.DeleteImage1Click(DeleteImage1);
    EXPECT_FALSE(services.fake.files.FileExists("C:\\Pics\\1.jpg"));  // the one asked about
    EXPECT_TRUE(services.fake.files.FileExists("C:\\Pics\\2.jpg"));
    ASSERT_EQ(iemv1.ListCount(), 2);
    EXPECT_EQ(iemv1.ListFileName(1), "C:\\Pics\\2.jpg");
    EXPECT_EQ(form.Get<ui::Grid>("KonyvtarGrid1").CellText(2, 1), "2");
    const auto savedTable = core::listfile::ReadFolderTableFile(services.File("listak.bin")).table;
    EXPECT_EQ(savedTable.At(2, 0).text, "2");
    EXPECT_EQ(core::listfile::ReadListFile(services.File("lista.bin")).list.items.size(), 2u);
    // The deletion line is expected as the log's second line.
    EXPECT_NE(form.Get<ui::Memo>("logmemo1").Lines()[1].find("Fájl törölve: C:\\Pics\\1.jpg"), std::string::npos);
    EXPECT_EQ(selectionSenders, std::vector<std::string>{"DeleteImage1"});
    // onDeleteRunning brackets the delete with true and then false, and the form ends enabled.
    EXPECT_EQ(deleteRunning, (std::vector<bool>{true, false}));
    EXPECT_TRUE(form.Enabled());
}

// Each folder holds one image; deleting C:\\A\\1.jpg lowers row 1 to 0 and leaves row 2 at 1.
TEST_F(ListViewTest, DeletingTheLastImageOfAFolderLowersThatFoldersCount) {
    Load({{"C:\\A\\1.jpg", {32, 24}}, {"D:\\B\\2.jpg", {32, 24}}});
    table.RecordFolder("C:\\A\\", 1);
    table.RecordFolder("D:\\B\\", 1);
    iemv1.ListSelect(0);
    services.fake.dialogs.answer = platform::MessageResult::Yes;
    view.DeleteImage1Click(DeleteImage1);
    auto& grid = form.Get<ui::Grid>("KonyvtarGrid1");
    EXPECT_EQ(grid.CellText(2, 1), "0");
    EXPECT_EQ(grid.CellText(2, 2), "1");
    EXPECT_EQ(iemv1.ListSelected(), 0);  // the item that took its place
}

// The view is emptied and lista.bin rewritten empty so both agree; with nothing selected the
// handler asks nothing and raises no selection step.
TEST_F(ListViewTest, WithoutASelectionNothingIsAskedOrDeleted) {
    Load(1);
    iemv1.ListDelete(0);
    services.WriteList({});
    view.DeleteImage1Click(DeleteImage1);
    EXPECT_TRUE(services.fake.dialogs.shown.empty());
    EXPECT_TRUE(selectionSenders.empty());
}

// The read-only image stays on disk, but its item still leaves the view and the folder count drops
// from 2 to 1.
TEST_F(ListViewTest, AFileThatCannotBeDeletedStillLeavesTheList) {
    Load(2);
    table.RecordFolder("C:\\Pics\\", 2);
    iemv1.ListSelect(0);
    services.fake.files.readOnly.insert("C:\\Pics\\0.jpg");
    services.fake.dialogs.answer = platform::MessageResult::Yes;
    view.DeleteImage1Click(DeleteImage1);
    EXPECT_TRUE(services.fake.files.FileExists("C:\\Pics\\0.jpg"));
    EXPECT_EQ(iemv1.ListCount(), 1);
    EXPECT_EQ(form.Get<ui::Grid>("KonyvtarGrid1").CellText(2, 1), "1");
}

// Here the table file is read-only, so saving the counts throws; the running callback still ends
// with false and the form is enabled again.
TEST_F(ListViewTest, AFailingDeleteLeavesTheWindowUsable) {
    Load(2);
    iemv1.ListSelect(0);
    services.fake.dialogs.answer = platform::MessageResult::Yes;
    services.fake.files.readOnly.insert(std::string(PartServices::kFolder) + "listak.bin");
    EXPECT_ANY_THROW(view.DeleteImage1Click(DeleteImage1));
    EXPECT_TRUE(form.Enabled());
    EXPECT_EQ(deleteRunning, (std::vector<bool>{true, false}));
}

// Emptying clears even the header row: the grid shrinks to two blank rows, listak.bin is deleted
// rather than written, and lista.bin is written with no items.
TEST_F(ListViewTest, EmptyingTheListLeavesAnEmptyTableAndNoTableFile) {
    Load(3);
    table.RecordFolder("C:\\Pics\\", 3);
    form.AddComponent("RemoveAll");
    view.RemoveAllClick(form.Get<ui::Control>("RemoveAll"));
    EXPECT_EQ(iemv1.ListCount(), 0);
    auto& grid = form.Get<ui::Grid>("KonyvtarGrid1");
    EXPECT_EQ(grid.RowCount(), 2);
    for (int row = 0; row < 2; ++row)
        for (int column = 0; column < 3; ++column) EXPECT_EQ(grid.CellText(column, row), "");
    EXPECT_FALSE(services.fake.files.FileExists(std::string(PartServices::kFolder) + "listak.bin"));
    EXPECT_TRUE(core::listfile::ReadListFile(services.File("lista.bin")).list.items.empty());
    EXPECT_EQ(form.Get<ui::Control>("Label5").Caption(), "0");
}

TEST_F(ListViewTest, TheInformationPanelsShortcuts) {
    Load(12);
    iemv1.SetBounds({0, 0, 460, 492});  // two columns
    auto& Edit1i = form.Get<ui::Edit>("Edit1i");
    auto& Edit2i = form.Get<ui::Edit>("Edit2i");

    Edit1i.SetText("9");
    // With two columns, item 9 sits in row 9 / 2 = 4, which becomes the top row.
    view.Edit1iDblClick(Edit1i);
    EXPECT_EQ(iemv1.ListSelected(), 9);
    EXPECT_EQ(iemv1.TopRow(), 4);

    Edit2i.SetText("40");  // past the end: nothing selected, the view back at its start
    view.Edit2iDblClick(Edit2i);
    EXPECT_EQ(iemv1.ListSelected(), 9);
    EXPECT_EQ(iemv1.TopRow(), 0);

    Edit1i.SetText("");  // before any list was loaded
    iemv1.SetTopRow(3);
    // An empty edit leaves the scroll position at 3.
    view.TEImageDblClick(Edit1i);
    EXPECT_EQ(iemv1.TopRow(), 3);

    // Item 5 is in row 5 / 2 = 2; this handler also raises onCurrentImageChosen, which the edit
    // shortcuts above did not.
    view.KovImage1DblClick(5);
    EXPECT_EQ(iemv1.ListSelected(), 5);
    EXPECT_EQ(iemv1.TopRow(), 2);
    EXPECT_EQ(chosen, std::vector<std::string>{"C:\\Pics\\5.jpg"});

    auto& Edit1b = form.Get<ui::Edit>("Edit1b");
    // The first double-click, with an empty edit, opens nothing; only the second, with a path,
    // reaches the shell.
    view.EditDblClick(Edit1b);
    Edit1b.SetText("C:\\WINDOWS\\OrvaniWall.bmp");
    view.EditDblClick(Edit1b);
    EXPECT_EQ(services.fake.shell.openedDocuments, std::vector<std::string>{"C:\\WINDOWS\\OrvaniWall.bmp"});
}

// Both handlers only hand on: Keveres1Click raises onShuffle once, and iemv1AllDisplayed asks the
// fake working set for one trim with the value 10 and raises no shuffle.
TEST_F(ListViewTest, ShufflingAndTrimmingAreHandedOn) {
    int shuffles = 0;
    view.onShuffle = [&] { ++shuffles; };
    view.Keveres1Click(form);
    view.iemv1AllDisplayed(iemv1);
    EXPECT_EQ(shuffles, 1);
    EXPECT_EQ(services.fake.workingSet.trims, std::vector<size_t>{10});
}

}  // namespace
}  // namespace rotapix
