/*
 * Exercises wallpaper::Renderer against fake platform services by driving a wallpaper change
 * through ValtClick, then checking files, registry values, desktop calls, form controls and the
 * order of callbacks. The fixture builds the form, event log, monitor choice and renderer in
 * member order. SetUp fills the monitor choice and hooks the three change callbacks, so each one
 * records how many overlay steps had run when it fired. Tests seed the fake file system and the
 * Desktop registry key, call ShowDesktopValues so the renderer takes those values in, set the
 * image path, and only then start the change.
 */
#include "wallpaper/renderer.h"

#include <gtest/gtest.h>

#include <functional>

#include "core/app_error.h"
#include "core/imaging/decode.h"
#include "part_form.h"

namespace rotapix {
namespace {

// The renderer built alone over the monitor choice, the part below it.
class RendererPartTest : public testing::Test {
protected:
    // The trailing backslash lets ours and old be built by plain concatenation, giving
    // C:\WINDOWS\OrvaniWall.bmp and C:\WINDOWS\OldWall.bmp.
    const std::string windows = "C:\\WINDOWS\\";
    PartServices services;
    PartForm form{{"TEImage", "org1", "org2", "org3", "org4", "ocb19", "ocb20", "Edit1b", "Edit2b", "Edit1e", "Edit2e",
                   "Edit1i", "Edit2i", "Label1", "ocb17", "logmemo1"}};
    shell::EventLog log{form, services.settings, services.fake.clock, services.fake.locale};
    wallpaper::Monitors monitors{form, services.fake.display, services.settings, log};
    // Members initialise in declaration order, so this reference must stay above renderer, whose
    // initialiser reads it; ours and old below are only used in test bodies.
    platform::fake::FakePlatform& fake = services.fake;
    wallpaper::Renderer renderer{
        form,
        monitors,
        wallpaper::RendererServices{fake.files, fake.desktop, fake.registry, fake.dialogs, fake.overlay, fake.tray,
                                    fake.workingSet, fake.application},
        services.settings,
        log,
        services.language};
    const std::string ours = windows + "OrvaniWall.bmp";
    const std::string old = windows + "OldWall.bmp";
    std::vector<std::string> steps;

    // Stores a value under the current user's Control Panel\Desktop key in the fake registry,
    // overwriting any earlier value with that name.
    void SetDesktopValue(const char* name, const std::string& value) {
        const auto id = platform::fake::FakeRegistry::Id(platform::Hive::CurrentUser, "\\Control Panel\\Desktop", name);
        fake.registry.values[id] = value;
    }
    // Lists file names in the order fake.files iterates, which the expectations compare against an
    // alphabetically sorted vector.
    std::vector<std::string> FileNames() const {
        std::vector<std::string> names;
        for (const auto& file : fake.files.files) names.push_back(file.first);
        return names;
    }

    void SetUp() override {
        // Fills the monitor choice from the fake display before any change is made.
        monitors.FelbontasFrissitesClick(form);
        // Each callback tags its event with the overlay step count at that moment, so starting:0,
        // shown:1, finished:3 proves the callbacks fired before, during and after the overlay's
        // three steps.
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
    fake.files.files[ours] = "BM-current";
    fake.files.files[old] = "BM-previous";
    // The desktop already shows our bitmap, so the change has to move it aside to old rather than
    // lose it.
    SetDesktopValue("Wallpaper", ours);
    renderer.ShowDesktopValues();
    form.Get<ui::RadioGroup>("org1").SetItemIndex(17);  // no transition
    // The path is set only after the desktop values are shown.
    renderer.SetCurrentImagePath("C:\\a.jpg");
    renderer.ValtClick(form);

    const auto bitmap = core::imaging::DecodeBmp(fake.files.files.at(windows + "OrvaniWall.bmp"));
    // A 400x300 source turning into a 1920x1440 bitmap shows the image was rescaled, not stored as
    // decoded.
    EXPECT_EQ(bitmap.image.Dimensions(), (core::imaging::Size{1920, 1440}));
    // The bitmap it replaced is the previous one; nothing else is left behind.
    EXPECT_EQ(fake.files.files.at(old), "BM-current");
    EXPECT_EQ(FileNames(),
              (std::vector<std::string>{"C:\\WINDOWS\\OldWall.bmp", "C:\\WINDOWS\\OrvaniWall.bmp", "C:\\a.jpg"}));
    EXPECT_EQ(renderer.WallpaperPath(), windows + "OrvaniWall.bmp");
    EXPECT_EQ(fake.desktop.wallpaperCalls, std::vector<std::string>{windows + "OrvaniWall.bmp"});
    // The first applied-image edit shows the full path of the new file, and the label shows only
    // its name.
    EXPECT_EQ(form.Get<ui::Edit>("Edit1e").Text(), "C:\\a.jpg");
    EXPECT_EQ(form.Get<ui::Control>("Label1").Caption(), "a.jpg");
    // Before the overlay, once it is up, after it is gone.
    EXPECT_EQ(steps, (std::vector<std::string>{"starting:0", "shown:1", "finished:3"}));
    EXPECT_FALSE(fake.application.taskbarButton);  // hidden window, no kept button
    EXPECT_EQ(fake.workingSet.trims, std::vector<size_t>{10});
}

TEST_F(RendererPartTest, NothingToApplySaysSo) {
    // No image path was set, so the click only reports that: one dialog, no desktop call and none
    // of the callbacks.
    renderer.ValtClick(form);
    ASSERT_EQ(fake.dialogs.shown.size(), 1u);
    EXPECT_TRUE(fake.desktop.wallpaperCalls.empty());
    EXPECT_TRUE(steps.empty());
}

// Whatever step fails, the change is an error and leaves both bitmaps, the
// registry and the display as they were, with the tray icon idle again.
TEST_F(RendererPartTest, AFailedChangeLeavesEverythingAsItWas) {
    const std::string image = "C:\\a.jpg", usersOwn = "C:\\Users\\me\\beach.bmp";
    struct Case {
        const char* name;
        // The first change: the desktop shows the user's own bitmap, there is
        // no previous one, and ours is left from an earlier session.
        bool usersWallpaper;
        // Runs after the common setup of each case, so it can override what that setup prepared.
        std::function<void()> fail;
    } cases[] = {
        {"unreadable file", false, [&] { fake.files.files.erase(image); }},
        {"undecodable image", false, [&] { fake.files.files[image] = "\xFF\xD8\xFF\xE0 no picture follows"; }},
        {"Windows folder refuses writes", false, [&] { fake.files.readOnly = {windows}; }},
        {"our bitmap cannot be replaced", false, [&] { fake.files.readOnly = {ours}; }},
        {"registry refuses writes", false, [&] { fake.registry.refuseWrites = true; }},
        {"registry refuses the last value", true, [&] { fake.registry.refusedNames = {"TileWallpaper"}; }},
    };
    ui::Picture& preview = form.Get<ui::Picture>("TEImage");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Resetting the fakes clears the files, read-only paths and registry refusals left by the
        // previous case, and clearing the tray list makes the {1, 0} check count only this case.
        fake.files = {};
        fake.registry = {};
        fake.tray.images.clear();
        fake.files.files = {{image, test_images::EncodeJpeg(test_images::PhotoLike(64, 48))},
                            {usersOwn, "BM-mine"},
                            {ours, "BM-current"}};
        SetDesktopValue("WallpaperStyle", "2");
        SetDesktopValue("TileWallpaper", "0");
        if (c.usersWallpaper) {
            SetDesktopValue("Wallpaper", usersOwn);
        } else {
            fake.files.files[old] = "BM-previous";
            SetDesktopValue("Wallpaper", ours);
            SetDesktopValue("PrevWallpaper", old);
        }
        renderer.ShowDesktopValues();
        // Fills the two applied-image edits so their texts can be checked for survival after the
        // failed change; the 80x60 preview below serves the same purpose.
        renderer.ShowAppliedImages(1, "C:\\before.jpg", 0, "C:\\earlier.jpg");
        preview.SetPicture(test_images::PhotoLike(8, 6), {80, 60});
        // The failure is injected before the snapshots, so the erased file or refused write is
        // part of the baseline and any later difference came from the renderer.
        c.fail();
        const auto files = fake.files.files;
        const auto values = fake.registry.values;

        renderer.SetCurrentImagePath(image);
        EXPECT_THROW(renderer.ValtClick(form), core::AppError);
        EXPECT_EQ(fake.files.files, files);
        EXPECT_EQ(fake.registry.values, values);
        // Tray image 1 was shown while the change ran, and 0 was restored afterwards.
        EXPECT_EQ(fake.tray.images, (std::vector<int>{1, 0}));
        EXPECT_EQ(form.Get<ui::Edit>("Edit1e").Text(), "C:\\before.jpg");
        EXPECT_EQ(form.Get<ui::Edit>("Edit2e").Text(), "C:\\earlier.jpg");
        EXPECT_EQ(preview.PictureSize(), (core::imaging::Size{80, 60}));
        EXPECT_TRUE(fake.desktop.wallpaperCalls.empty());
        EXPECT_TRUE(steps.empty());
    }
}

// A resample that fails after DCT scaling reduced the decode saves the image
// at the file's own size, not the reduced one.
TEST_F(RendererPartTest, AFailedResampleSavesTheImageAtItsFullSize) {
    // A single 160x120 monitor, refreshed so the monitor choice sees it.
    fake.display.monitors = {{0, 0, 160, 120, true, "A"}};
    monitors.FelbontasFrissitesClick(form);
    fake.files.files["C:\\a.jpg"] = test_images::EncodeJpeg(test_images::PhotoLike(640, 480));
    // Item 5 is the last of org2's six items.
    form.Get<ui::RadioGroup>("org2").SetItemIndex(5);
    form.Get<ui::RadioGroup>("org3").SetItemIndex(-1);  // no filter to resample with
    renderer.SetCurrentImagePath("C:\\a.jpg");
    renderer.ValtClick(form);

    ASSERT_EQ(fake.dialogs.shown.size(), 1u);
    EXPECT_EQ(fake.dialogs.shown[0].icon, platform::MessageIcon::Warning);
    // From its first line break on, the warning's text must be only the file path, so the path
    // sits on the second line.
    EXPECT_EQ(fake.dialogs.shown[0].text.substr(fake.dialogs.shown[0].text.find('\n')), "\nC:\\a.jpg");
    // The 160x120 monitor called for a smaller image, yet the saved bitmap keeps the file's
    // 640x480.
    EXPECT_EQ(core::imaging::DecodeBmp(fake.files.files.at(ours)).image.Dimensions(), (core::imaging::Size{640, 480}));
    EXPECT_EQ(fake.desktop.wallpaperCalls, std::vector<std::string>{ours});
}

// The overlay is only the show: when it cannot load the new bitmap it goes,
// and the wallpaper is applied with every step that follows.
TEST_F(RendererPartTest, ABitmapTheOverlayCannotLoadIsStillApplied) {
    fake.files.files["C:\\a.jpg"] = test_images::EncodeJpeg(test_images::PhotoLike(64, 48));
    // With the overlay unable to show the new bitmap, only the begin, prepare and end steps are
    // expected, yet the desktop call and every later step still happen.
    fake.overlay.failShowNew = true;
    fake.display.compositionEnabled = true;
    // With composition on and ocb20 ticked, the colourisation is expected to be written exactly
    // once.
    fake.display.colourisation = core::ColourisationParams{0xFF000000, 0x11223344, 40, 10, 20, 30, 7};
    form.Get<ui::CheckBox>("ocb20").SetChecked(true);
    form.Get<ui::RadioGroup>("org1").SetItemIndex(1);
    renderer.SetCurrentImagePath("C:\\a.jpg");
    renderer.ValtClick(form);

    EXPECT_EQ(fake.overlay.steps, (std::vector<std::string>{"begin " + old, "prepare 1000", "end"}));
    EXPECT_EQ(fake.desktop.wallpaperCalls, std::vector<std::string>{ours});
    // As on the successful path, the tray shows image 1 during the change and 0 after it.
    EXPECT_EQ(fake.tray.images, (std::vector<int>{1, 0}));
    EXPECT_EQ(fake.display.colourWrites, 1);
    EXPECT_EQ(steps, (std::vector<std::string>{"starting:0", "shown:1", "finished:3"}));
    EXPECT_EQ(fake.workingSet.trims, std::vector<size_t>{10});
}

}  // namespace
}  // namespace rotapix
