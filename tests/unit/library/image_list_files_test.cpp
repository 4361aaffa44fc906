/*
 * Drives the whole main window through WindowFixture to check how lista.bin, the image list, and
 * listakep.bin, the play order, are read at start-up and written by the save button. Each test
 * seeds fake files and calls FormCreate. It then reads back the controls, the selection state, the
 * fake dialogs and the fake file system. A file that fails to parse is expected to be renamed
 * aside with a suffix naming the kind of damage, while whatever could be read still reaches the
 * view. ListOf builds the expected bytes of a list file so that saved files can be compared whole.
 */
#include "core/app_error.h"
#include "window_fixture.h"

namespace rotapix {
namespace {

class ImageListFilesTest : public WindowFixture {
protected:
    // Looks the name up in the fake file system under the fixture's folder, so a file renamed
    // aside no longer counts under its old name.
    bool Exists(const std::string& name) { return fake.files.files.count(folder + name) != 0; }

    // Serializes the given paths into list-file bytes; the save tests compare lista.bin against
    // this byte for byte, so any field the save sets differently makes those comparisons fail.
    static std::string ListOf(const std::vector<std::string>& paths) {
        core::listfile::ListFile list;
        list.bottomBand = ui::ThumbnailView::kCaptionBand;  // as the view's grid has it
        for (const auto& path : paths) {
            core::listfile::ListItem item;
            item.SetPathUtf8(path);
            list.items.push_back(item);
        }
        return core::listfile::WriteListFile(list, true);
    }
};

// With no lista.bin the view starts with zero items and no next image, and ocb4, checked
// beforehand and also set in the ini, is expected to come out unchecked.
TEST_F(ImageListFilesTest, NoListFileStartsEmptyAndSwitchesOffTheChangeAtStart) {
    File("Rotapix.ini") = "[Beallitasok]\r\nInditas=1\r\n";
    window.Get<ui::CheckBox>("ocb4").SetChecked(true);
    window.FormCreate();
    EXPECT_EQ(window.Get<ui::ThumbnailView>("iemv1").ListCount(), 0);
    EXPECT_EQ(window.selection.NextImageIndex(), -1);
    EXPECT_FALSE(window.Get<ui::CheckBox>("ocb4").Checked());
    EXPECT_EQ(window.Get<ui::ProgressBar>("pb1").ValueText(), "");
}

TEST_F(ImageListFilesTest, LoadsTheListTheOrderAndThePositions) {
    File("lista.bin") = ListOf({"C:\\a.jpg", "C:\\b.jpg", "C:\\c.jpg"});
    File("listakep.bin") = "2\r\n0\r\n1\r\n";
    // The ini values 2 and 1 end up as the current and previous image in the edits below,
    // C:\\c.jpg and C:\\b.jpg.
    File("Rotapix.ini") = "[Beallitasok]\r\nJelenlegi kep index=2\r\nElozo kep index=1\r\nGlobal kep index=1\r\n";
    window.FormCreate();
    EXPECT_EQ(window.Get<ui::ThumbnailView>("iemv1").ListCount(), 3);
    EXPECT_EQ(window.Get<ui::Control>("Label5").Caption(), "3");
    // The start-up selection re-selects the saved order position.
    EXPECT_EQ(window.selection.OrderPosition(), 1);
    EXPECT_EQ(window.selection.NextImageIndex(), 1);
    // The order is kept as the strings read from listakep.bin, in file order.
    EXPECT_EQ(window.selection.RandomOrder(), (std::vector<std::string>{"2", "0", "1"}));
    // Only the current image, 2, is in the shown history after start.
    EXPECT_EQ(window.selection.ShownHistory(), std::vector<std::string>{"2"});
    EXPECT_EQ(window.Get<ui::Edit>("Edit1e").Text(), "C:\\c.jpg");
    EXPECT_EQ(window.Get<ui::Edit>("Edit2i").Text(), "1");
    EXPECT_EQ(window.Get<ui::Edit>("Edit2e").Text(), "C:\\b.jpg");
    // A clean load decorates the view and raises no dialog.
    EXPECT_TRUE(window.Get<ui::ThumbnailView>("iemv1").Decorated());
    EXPECT_TRUE(fake.dialogs.shown.empty());
}

// Writes a valid three-item list, then drops its last 20 bytes; the loader is expected to keep the
// first two items, move the file aside and report the new name.
TEST_F(ImageListFilesTest, ADamagedListIsKeptAsideWithWhatCouldBeTrusted) {
    const std::string whole = core::listfile::WriteListFile(
        [] {
            core::listfile::ListFile list;
            for (const char* path : {"C:\\a.jpg", "C:\\b.jpg", "C:\\c.jpg"}) {
                core::listfile::ListItem item;
                item.SetPathUtf8(path);
                list.items.push_back(item);
            }
            return list;
        }(),
        false);
    File("lista.bin") = whole.substr(0, whole.size() - 20);  // the last record cut short
    window.FormCreate();
    EXPECT_EQ(window.Get<ui::ThumbnailView>("iemv1").ListCount(), 2);
    ASSERT_EQ(fake.dialogs.shown.size(), 1u);
    EXPECT_EQ(fake.dialogs.shown[0].caption, "Rotapix");
    // The aside name is the original name plus a suffix for the kind of damage; the dialog must
    // contain the full path so the user can find the file.
    const std::string aside = folder + "lista.bin.damaged-20261212-134530";
    EXPECT_NE(fake.dialogs.shown[0].text.find(aside), std::string::npos);
    EXPECT_FALSE(Exists("lista.bin"));
    // Renaming moves the bytes unchanged, so the aside file holds exactly the cut content.
    EXPECT_EQ(fake.files.files[aside], whole.substr(0, whole.size() - 20));

    // The next save writes a new list and leaves the damaged one alone.
    window.imageList.MentesClick(window);
    // With the old name free, the save creates lista.bin afresh while the aside copy keeps its
    // bytes.
    EXPECT_TRUE(Exists("lista.bin"));
    EXPECT_EQ(fake.files.files[aside], whole.substr(0, whole.size() - 20));
}

// Bytes with no list-file shape get the not-a-list suffix instead of the damaged one, and no item
// from them reaches the view.
TEST_F(ImageListFilesTest, AFileThatIsNoListFileIsKeptAsideAndCalledSo) {
    const std::string foreign = "PK\x03\x04 an archive, not a list";
    File("lista.bin") = foreign;
    window.FormCreate();
    EXPECT_EQ(window.Get<ui::ThumbnailView>("iemv1").ListCount(), 0);
    EXPECT_EQ(window.Get<ui::Control>("Label5").Caption(), "0");
    // The loading then goes on as for an empty list, whose selection step
    // has its own message.
    ASSERT_EQ(fake.dialogs.shown.size(), 2u);
    const std::string aside = folder + "lista.bin.not-a-list-20261212-134530";
    // The message is the catalogue text, a newline, then the aside path.
    EXPECT_EQ(fake.dialogs.shown[0].text, window.CatalogueText("MSG_LIST_FOREIGN") + "\n" + aside);
    EXPECT_FALSE(Exists("lista.bin"));
    EXPECT_EQ(fake.files.files[aside], foreign);
}

// The third line is not a number, so reading stops there: the valid entries 2 and 0 are used, one
// dialog is shown and the file leaves its name.
TEST_F(ImageListFilesTest, ADamagedPlayOrderIsKeptAside) {
    File("listakep.bin") = "2\r\n0\r\nx\r\n";
    window.FormCreate();
    EXPECT_EQ(window.selection.RandomOrder(), (std::vector<std::string>{"2", "0"}));
    ASSERT_EQ(fake.dialogs.shown.size(), 1u);
    EXPECT_FALSE(Exists("listakep.bin"));
}

// Nyelv=2 is in the ini and English is then activated directly, so the progress text and the log
// line below are the English ones.
TEST_F(ImageListFilesTest, SaveWritesTheListAndReportsIt) {
    File("Rotapix.ini") = "[Beallitasok]\r\nNaplo=1\r\nNyelv=2\r\n";
    window.FormCreate();
    window.ActivateLanguage(core::Language::English);
    for (const char* path : {"C:\\a.jpg", "C:\\b.jpg"})
        window.Get<ui::ThumbnailView>("iemv1").ListSetFileName(window.Get<ui::ThumbnailView>("iemv1").ListAppend(),
                                                               path);
    // The bar is moved off zero first to prove that the save resets it.
    window.Get<ui::ProgressBar>("pb1").SetPosition(50);
    window.Get<ui::Button>("Mentes").Click();
    // Two items appended straight into the view are written out in view order.
    EXPECT_EQ(File("lista.bin"), ListOf({"C:\\a.jpg", "C:\\b.jpg"}));
    EXPECT_EQ(window.Get<ui::Control>("Label5").Caption(), "2");
    EXPECT_EQ(window.Get<ui::ProgressBar>("pb1").DisplayText(), "Image list saved!");
    EXPECT_EQ(window.Get<ui::ProgressBar>("pb1").Position(), 0);
    EXPECT_EQ(window.Get<ui::Memo>("logmemo1").Lines()[0], "2026. 12. 12. 13:45:30 - Images saved to list");
}

// Two items are appended so that the thumbnail goes to item 1 rather than the first one.
TEST_F(ImageListFilesTest, InfoCaptionBeforeDrawing) {
    window.FormCreate();
    window.Get<ui::ThumbnailView>("iemv1").ListSetFileName(window.Get<ui::ThumbnailView>("iemv1").ListAppend(),
                                                           "C:\\a.jpg");
    window.Get<ui::ThumbnailView>("iemv1").ListSetFileName(window.Get<ui::ThumbnailView>("iemv1").ListAppend(),
                                                           "C:\\b.jpg");
    core::listfile::Thumbnail thumbnail;
    thumbnail.sourceWidth = 1920;
    thumbnail.sourceHeight = 1080;
    thumbnail.width = 150;
    thumbnail.height = 84;
    // The pixel buffer is one row of 150 pixels at 24 bits, as RowBytes sizes it, times the 84
    // rows.
    thumbnail.rows.resize(core::listfile::RowBytes(150, 24) * 84);
    window.Get<ui::ThumbnailView>("iemv1").SetThumbnail(window.Get<ui::ThumbnailView>("iemv1").ItemAt(1).serial,
                                                        thumbnail);
    // Calling the draw hook directly is what fills the item's caption and background here.
    window.Get<ui::ThumbnailView>("iemv1").onBeforeImageDraw(1);
    // The caption carries the source size, 1920 x 1080, not the 150 x 84 thumbnail size.
    EXPECT_EQ(window.Get<ui::ThumbnailView>("iemv1").ItemAt(1).infoCaption, "1920 x 1080 x 24 - 1");
    EXPECT_EQ(window.Get<ui::ThumbnailView>("iemv1").ItemAt(1).infoBackground, 65535u);
}

// The view gains a second item, but a read-only lista.bin makes the save throw AppError; the file
// keeps its one-item bytes and Label5 keeps 1, so the count label is not updated when the write
// fails.
TEST_F(ImageListFilesTest, ARefusedSaveKeepsTheOldFileAndTheLabels) {
    File("lista.bin") = ListOf({"C:\\a.jpg"});
    window.FormCreate();
    window.Get<ui::ThumbnailView>("iemv1").ListSetFileName(window.Get<ui::ThumbnailView>("iemv1").ListAppend(),
                                                           "C:\\b.jpg");
    fake.files.readOnly.insert(folder + "lista.bin");
    EXPECT_THROW(window.imageList.MentesClick(window), core::AppError);
    EXPECT_EQ(File("lista.bin"), ListOf({"C:\\a.jpg"}));
    EXPECT_EQ(window.Get<ui::Control>("Label5").Caption(), "1");
}

}  // namespace
}  // namespace rotapix
