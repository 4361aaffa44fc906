#include "wallpaper/renderer.h"

#include <gtest/gtest.h>

#include "core/app_error.h"
#include "core/imaging/decode.h"
#include "part_form.h"

namespace rotapix {
namespace {

// The renderer built alone over the monitor choice, the part below it.
class RendererPartTest : public testing::Test {
protected:
    const std::string windows = "C:\\WINDOWS\\";
    PartServices services;
    PartForm form{{"TEImage", "org1", "org2", "org3", "org4", "ocb19", "ocb20", "Edit1b", "Edit2b", "Edit1e", "Edit2e",
                   "Edit1i", "Edit2i", "Label1", "ocb17", "logmemo1"}};
    shell::EventLog log{form, services.settings, services.fake.clock, services.fake.locale};
    wallpaper::Monitors monitors{form, services.fake.display, services.settings, log};
    platform::fake::FakePlatform& fake = services.fake;
    wallpaper::Renderer renderer{
        form,
        monitors,
        wallpaper::RendererServices{fake.files, fake.desktop, fake.registry, fake.dialogs, fake.overlay, fake.tray,
                                    fake.workingSet, fake.application},
        services.settings,
        log,
        services.language};
    std::vector<std::string> steps;

    void SetUp() override {
        monitors.FelbontasFrissitesClick(form);
        renderer.onChangeStarting = [this] {
            steps.push_back("starting:" + std::to_string(fake.overlay.steps.size()));
        };
        renderer.onOverlayShown = [this] { steps.push_back("shown:" + std::to_string(fake.overlay.steps.size())); };
        renderer.onChangeFinished = [this] {
            steps.push_back("finished:" + std::to_string(fake.overlay.steps.size()));
        };
    }
};

TEST_F(RendererPartTest, AppliesAnImageWithTheOtherPartsStepsInPlace) {
    fake.files.files["C:\\a.jpg"] = test_images::EncodeJpeg(test_images::PhotoLike(400, 300));
    form.Get<ui::RadioGroup>("org1").SetItemIndex(17);  // no transition
    renderer.SetCurrentImagePath("C:\\a.jpg");
    renderer.ValtClick(form);

    const auto bitmap = core::imaging::DecodeBmp(fake.files.files.at(windows + "OrvaniWall.bmp"));
    EXPECT_EQ(bitmap.image.Dimensions(), (core::imaging::Size{1920, 1440}));
    EXPECT_EQ(renderer.WallpaperPath(), windows + "OrvaniWall.bmp");
    EXPECT_EQ(fake.desktop.wallpaperCalls, std::vector<std::string>{windows + "OrvaniWall.bmp"});
    EXPECT_EQ(form.Get<ui::Edit>("Edit1e").Text(), "C:\\a.jpg");
    EXPECT_EQ(form.Get<ui::Control>("Label1").Caption(), "a.jpg");
    // Before the overlay, once it is up, after it is gone.
    EXPECT_EQ(steps, (std::vector<std::string>{"starting:0", "shown:1", "finished:3"}));
    EXPECT_FALSE(fake.application.taskbarButton);  // hidden window, no kept button
    EXPECT_EQ(fake.workingSet.trims, std::vector<size_t>{10});
}

TEST_F(RendererPartTest, NothingToApplySaysSo) {
    renderer.ValtClick(form);
    ASSERT_EQ(fake.dialogs.shown.size(), 1u);
    EXPECT_TRUE(fake.desktop.wallpaperCalls.empty());
    EXPECT_TRUE(steps.empty());
}

TEST_F(RendererPartTest, RefusedRegistryWritesAreAnError) {
    fake.files.files["C:\\a.jpg"] = test_images::EncodeJpeg(test_images::PhotoLike(64, 48));
    fake.registry.refuseWrites = true;
    renderer.SetCurrentImagePath("C:\\a.jpg");
    EXPECT_THROW(renderer.ValtClick(form), core::AppError);
    EXPECT_TRUE(fake.desktop.wallpaperCalls.empty());
}

}  // namespace
}  // namespace rotapix
