#include "wallpaper/change_step.h"

#include <gtest/gtest.h>

#include "change_step_parts.h"

namespace rotapix {
namespace {

class ChangeStepTest : public testing::Test, protected ChangeStepParts {
protected:
    void SetUp() override {
        form.Get<ui::RadioGroup>("org1").SetItemIndex(17);
        services.WriteList({"C:\\0.jpg", "C:\\1.jpg", "C:\\2.jpg"});
        list.LoadListFile();
        selection.RestoreAtStart(form, 0, 0);
    }
};

TEST_F(ChangeStepTest, AppliesTheNextImageAndChoosesTheOneAfter) {
    step.Run(timer);
    EXPECT_EQ(renderer.CurrentImagePath(), "C:\\0.jpg");
    EXPECT_EQ(fake.desktop.wallpaperCalls.size(), 1u);
    EXPECT_EQ(selection.NextImageIndex(), 1);
    EXPECT_EQ(previews, std::vector<std::string>{"C:\\1.jpg"});
    EXPECT_EQ(countdown.RemainingMs(), countdown.DurationMs());
    EXPECT_EQ(form.Get<ui::Control>("keplabel").Caption(), "Indítás óta: 1");
    step.Run(timer);
    EXPECT_NE(services.File("Rotapix.ini").find("Jelenlegi kep index=1"), std::string::npos);
    EXPECT_NE(services.File("Rotapix.ini").find("Elozo kep index=0"), std::string::npos);
}

// What the change does besides the wallpaper waits for it: the next image's
// previews, the new play order of a new cycle, and the positions, stored in
// one rewrite of the settings file.
TEST_F(ChangeStepTest, TheRestWaitsForTheWallpaper) {
    size_t previewAfter = 0, taskbarAfter = 0;
    step.onCompanionPreview = [&](const std::string&) { previewAfter = fake.desktop.wallpaperCalls.size(); };
    selection.onNextImageChosen = [&](const std::string&) { taskbarAfter = fake.desktop.wallpaperCalls.size(); };
    step.Run(timer);
    step.Run(timer);
    fake.files.written.clear();
    step.Run(timer);  // 2.jpg applied; the order starts again, shuffled
    EXPECT_EQ(previewAfter, 3u);
    EXPECT_EQ(taskbarAfter, 3u);
    const std::string folder = PartServices::kFolder;
    const std::vector<std::string>& written = fake.files.written;
    ASSERT_EQ(written.size(), 3u);
    EXPECT_EQ(written[0].substr(written[0].rfind('\\') + 1), "OrvaniWall.bmp");
    EXPECT_EQ(written[1], folder + "listakep.bin");
    EXPECT_EQ(written[2], folder + "Rotapix.ini");
    EXPECT_NE(services.File("Rotapix.ini").find("Jelenlegi kep index=2"), std::string::npos);
    EXPECT_NE(services.File("Rotapix.ini").find("Global kep index=0"), std::string::npos);
}

TEST_F(ChangeStepTest, UnreadableImagesLeaveTheListInsteadOfTheDesktop) {
    fake.files.files.erase("C:\\0.jpg");
    step.Run(timer);
    EXPECT_TRUE(fake.desktop.wallpaperCalls.empty());
    ASSERT_EQ(list.Count(), 2);
    EXPECT_EQ(list.FileName(0), "C:\\1.jpg");
    // Positions are not moved: the next image is now "2.jpg".
    EXPECT_EQ(list.FileName(selection.NextImageIndex()), "C:\\2.jpg");

    fake.files.files.erase("C:\\1.jpg");  // the one chosen after it
    step.Run(timer);
    EXPECT_EQ(fake.desktop.wallpaperCalls.size(), 1u);
    EXPECT_EQ(renderer.CurrentImagePath(), "C:\\2.jpg");
    ASSERT_EQ(list.Count(), 1);
    EXPECT_TRUE(previews.empty());
}

// An image whose header passes but which cannot be decoded is dropped as an
// unreadable one: no error, the wallpaper as it was, and the stored
// positions still those of the images on the desktop. Removing the next
// image first (it is gone) moves the current one down: that one goes too.
TEST_F(ChangeStepTest, AnUndecodableImageLeavesTheListWithoutAWord) {
    step.Run(timer);
    step.Run(timer);  // 1.jpg applied, 2.jpg next, then 0.jpg
    const std::string ini = services.File("Rotapix.ini");
    fake.files.files["C:\\2.jpg"] = test_images::Undecodable(fake.files.files["C:\\2.jpg"]);
    fake.files.files.erase("C:\\0.jpg");
    step.Run(timer);
    EXPECT_EQ(fake.desktop.wallpaperCalls.size(), 2u);
    EXPECT_TRUE(fake.dialogs.shown.empty());
    ASSERT_EQ(list.Count(), 1);
    EXPECT_EQ(list.FileName(0), "C:\\1.jpg");
    EXPECT_NE(services.File("Rotapix.ini").find("Jelenlegi kep index=1"), std::string::npos);
    EXPECT_NE(services.File("Rotapix.ini").find("Elozo kep index=0"), std::string::npos);
    EXPECT_EQ(form.Get<ui::Edit>("Edit1e").Text(), "C:\\1.jpg");
}

// A file that is there but cannot be read now (locked, share offline) is
// skipped, not removed: as the image to apply, the wallpaper stays and the
// log says why; as the one after it, it keeps its place and the preview.
TEST_F(ChangeStepTest, AnImageThatCannotBeReadNowKeepsItsPlace) {
    form.Get<ui::CheckBox>("ocb17").SetChecked(true);
    step.Run(timer);
    fake.files.unreadable = {"C:\\1.jpg"};
    step.Run(timer);
    EXPECT_EQ(fake.desktop.wallpaperCalls.size(), 1u);
    EXPECT_EQ(list.Count(), 3);
    EXPECT_NE(form.Get<ui::Memo>("logmemo1").Lines()[0].find("C:\\1.jpg"), std::string::npos);
    EXPECT_NE(services.File("Rotapix.ini").find("Jelenlegi kep index=0"), std::string::npos);
    EXPECT_EQ(selection.NextImageIndex(), 2);

    fake.files.unreadable = {"C:\\0.jpg"};  // the one after 2.jpg
    step.Run(timer);
    EXPECT_EQ(renderer.CurrentImagePath(), "C:\\2.jpg");
    EXPECT_EQ(fake.desktop.wallpaperCalls.size(), 2u);
    EXPECT_EQ(list.Count(), 3);
    EXPECT_EQ(previews, std::vector<std::string>{"C:\\1.jpg"});
    EXPECT_TRUE(fake.dialogs.shown.empty());
}

}  // namespace
}  // namespace rotapix
