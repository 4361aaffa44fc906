/*
 * Tests the selection on its own, built over a real image list and next-image preview with no main
 * window around it. Each test loads numbered image paths, restores a start position and drives the
 * click handlers, then checks the positions, the callbacks for other windows, the progress bar,
 * the captions and the order file it writes. The members are built in the order they are declared,
 * each from those above it, so the selection comes last.
 */
#include <gtest/gtest.h>

#include "library/jpeg_file_check.h"
#include "part_form.h"
#include "wallpaper/selection.h"

namespace rotapix {
namespace {

// The selection built alone over the image list, the part below it.
class SelectionPartTest : public testing::Test {
protected:
    PartServices services;
    // The selection and list find their controls by these names, so each control they touch must
    // be listed here.
    PartForm form{
        {"iemv1", "Label5", "pb1", "globalpb1", "Elozo1", "Label9", "KovImage1", "ocb6", "ocb17", "logmemo1"}};
    base::EventLog log = services.MakeEventLog(form);
    library::ImageList list = services.MakeImageList(form, log);
    PartFacts facts{form};
    library::NextImagePreview preview = services.MakeNextImagePreview(form);
    wallpaper::Selection selection = services.MakeSelection(form, list, preview, facts, log);
    // MasikKep1 is not among the form's names, so it is added and then passed as the sender of the
    // Next handlers.
    ui::Control& next = form.AddComponent("MasikKep1");
    ui::Control& previous = form.Get<ui::Control>("Elozo1");

    // Load(3) writes C:\img\0.jpg, 1.jpg and 2.jpg to the list file and loads them, so image index
    // i is the file named i.
    void Load(int count) {
        std::vector<std::string> paths;
        for (int i = 0; i < count; ++i) paths.push_back("C:\\img\\" + std::to_string(i) + ".jpg");
        services.WriteList(paths);
        list.LoadListFile();
    }
};

TEST_F(SelectionPartTest, NextPreviousAndTheEventsForOtherWindows) {
    Load(3);
    std::vector<std::string> previews, chosen;
    std::vector<bool> companionPrevious;
    selection.onCompanionPreview = [&](const std::string& path) { previews.push_back(path); };
    selection.onNextImageChosen = [&](const std::string& path) { chosen.push_back(path); };
    selection.onCompanionPreviousEnabled = [&](bool enabled) { companionPrevious.push_back(enabled); };

    // The start also writes listakep.bin, which the check below relies on.
    selection.RestoreAtStart(form, 0, 0);
    EXPECT_EQ(selection.NextImageIndex(), 0);
    EXPECT_TRUE(companionPrevious.empty());  // the start-up leaves the companion window alone
    EXPECT_EQ(services.File("listakep.bin").empty(), false);

    selection.Kovetkezo1(next);
    EXPECT_EQ(selection.OrderPosition(), 1);
    EXPECT_EQ(selection.NextImageIndex(), 1);
    EXPECT_EQ(previews, std::vector<std::string>{"C:\\img\\1.jpg"});
    EXPECT_EQ(chosen.back(), "C:\\img\\1.jpg");
    EXPECT_EQ(companionPrevious.back(), true);
    // The bar shows position plus one over the count: position 1 of 3 is "2 / 3".
    EXPECT_EQ(form.Get<ui::ProgressBar>("globalpb1").DisplayText(), "2 / 3");
    EXPECT_EQ(form.Get<ui::Control>("Label9").Caption(), "1.jpg");

    selection.Elozo1Click(previous);
    EXPECT_EQ(selection.OrderPosition(), 0);
    EXPECT_FALSE(form.Get<ui::Button>("Elozo1").Enabled());
    EXPECT_EQ(companionPrevious.back(), false);
    // Each move, Next as well as Previous, trims the working set once.
    EXPECT_EQ(services.fake.workingSet.trims, (std::vector<size_t>{10, 10}));
}

TEST_F(SelectionPartTest, AnEmptyListHasNothingToChoose) {
    bool halted = false;
    selection.onNothingToChoose = [&] { halted = true; };
    selection.MasikKep1Click(next);
    EXPECT_TRUE(halted);
    ASSERT_EQ(services.fake.dialogs.shown.size(), 1u);
    // With nothing loaded the next index stays -1 and onNothingToChoose fires along with one
    // dialog.
    EXPECT_EQ(selection.NextImageIndex(), -1);
}

TEST_F(SelectionPartTest, RandomPlayFollowsTheStoredOrder) {
    Load(4);
    selection.RestoreRandomOrder({"3", "1", "0", "2"});
    form.Get<ui::CheckBox>("ocb6").SetChecked(true);
    // The stored order 3, 1, 0, 2 is followed: the start names image 1, its second entry, one
    // click moves to image 0, its third, and the order itself is left as stored.
    selection.RestoreAtStart(form, 0, 1);
    EXPECT_EQ(selection.NextImageIndex(), 1);
    selection.MasikKep1Click(next);
    EXPECT_EQ(selection.NextImageIndex(), 0);
    EXPECT_EQ(selection.RandomOrder(), (std::vector<std::string>{"3", "1", "0", "2"}));
}

TEST_F(SelectionPartTest, NegativePositionsStartAgainFromTheBeginning) {
    Load(3);
    // Both negative positions fall back to 0, and Previous from position 0 stays there.
    selection.RestoreAtStart(form, -3, -5);
    EXPECT_EQ(selection.OrderPosition(), 0);
    EXPECT_EQ(selection.NextImageIndex(), 0);
    selection.Elozo1Click(previous);  // from the first position
    EXPECT_EQ(selection.OrderPosition(), 0);
    EXPECT_EQ(selection.NextImageIndex(), 0);
}

TEST_F(SelectionPartTest, AStoredOrderNamingNoImageIsMadeAnew) {
    Load(3);
    // "7" is past the three images and "x" is no number, so the order is rebuilt; being random,
    // only the range of the chosen index is checked.
    selection.RestoreRandomOrder({"7", "x", "1"});
    form.Get<ui::CheckBox>("ocb6").SetChecked(true);
    selection.RestoreAtStart(form, 0, 0);
    EXPECT_GE(selection.NextImageIndex(), 0);
    EXPECT_LT(selection.NextImageIndex(), 3);
}

TEST_F(SelectionPartTest, AnUndecodableNextImageLeavesThePreviewAlone) {
    Load(2);
    auto& file = services.fake.files.files["C:\\img\\1.jpg"];
    file = test_images::Undecodable(file);
    // The spoiled file still passes the JPEG check, so it fails only when it is decoded for the
    // preview.
    ASSERT_TRUE(library::PassesJpegCheck(services.fake.files, "C:\\img\\1.jpg"));
    int chosen = 0;
    selection.onNextImageChosen = [&](const std::string&) { ++chosen; };
    selection.RestoreAtStart(form, 0, 0);
    EXPECT_EQ(chosen, 1);
    const auto shown = form.Get<ui::Picture>("KovImage1").PictureSize();
    EXPECT_NO_THROW(selection.Kovetkezo1(next));
    EXPECT_EQ(selection.NextImageIndex(), 1);
    // Moving to the spoiled image raises no chosen event and keeps the earlier preview's size.
    EXPECT_EQ(chosen, 1);
    EXPECT_EQ(form.Get<ui::Picture>("KovImage1").PictureSize(), shown);
}

}  // namespace
}  // namespace rotapix
