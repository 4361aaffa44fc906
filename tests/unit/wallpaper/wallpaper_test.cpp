/*
 * Unit tests that drive a wallpaper change through the window fixture and check the results on the
 * fake platform: the registry, files, display, overlay, tray and dialogs. Start passes the image
 * sizes to WriteList before the fixture starts with the given settings text, and Change clicks the
 * change button. Desktop reads a value under the user's desktop key, and WallpaperSize decodes the
 * written bitmap. The tests cover monitor placement, the registry styles, the previous-bitmap
 * copy, overlay steps, decode failures, monitor list clamping and colourisation.
 */
#include "core/imaging/decode.h"
#include "window_fixture.h"

namespace rotapix {
namespace {

using platform::Hive;
using platform::fake::FakeRegistry;

class WallpaperTest : public WindowFixture {
protected:
    // The folder that holds both bitmaps the change writes, OrvaniWall.bmp and OldWall.bmp.
    const std::string windows = "C:\\WINDOWS\\";

    // WriteList runs before the fixture starts, so the list is in place when the window starts;
    // settings is ini text and is empty by default.
    void Start(const std::vector<std::pair<int, int>>& sizes, const std::string& settings = {}) {
        WriteList(sizes);
        WindowFixture::Start(settings);
    }
    std::optional<std::string> Desktop(const char* name) {
        return fake.registry.ReadString(Hive::CurrentUser, "\\Control Panel\\Desktop", name);
    }
    core::imaging::Size WallpaperSize() {
        // at() throws if no bitmap has been written yet, so this only works after a change.
        const auto decoded = core::imaging::DecodeBmp(fake.files.files.at(windows + "OrvaniWall.bmp"));
        return decoded.image.Dimensions();
    }
    void Change() { window.Get<ui::Button>("ValtKovetkezo1").Click(); }
};

TEST_F(WallpaperTest, ChangeRendersRegistersAndAnimates) {
    Start({{800, 600}, {600, 800}, {400, 300}}, "Monitor=0\r\nEffekt=1\r\n");
    // The monitors are replaced after Start, and the refresh click re-reads them; monitor B is
    // 1280 x 1024 at x = 1920 and is not primary.
    fake.display.monitors = {{0, 0, 1920, 1080, true, "A"}, {1920, 0, 1280, 1024, false, "B"}};
    window.monitors.FelbontasFrissitesClick(window);
    // Item 1 is the second monitor, B.
    window.Get<ui::RadioGroup>("org4").SetItemIndex(1);
    Change();
    // Automatic placement covers the second monitor: 800 x 600 fitted to its width.
    EXPECT_EQ(WallpaperSize(), (core::imaging::Size{1365, 1024}));
    // The new bitmap is registered and the former one is kept as PrevWallpaper.
    EXPECT_EQ(Desktop("Wallpaper"), windows + "OrvaniWall.bmp");
    EXPECT_EQ(Desktop("PrevWallpaper"), windows + "OldWall.bmp");
    EXPECT_EQ(Desktop("WallpaperStyle"), "0");
    EXPECT_EQ(Desktop("TileWallpaper"), "0");
    EXPECT_EQ(window.Get<ui::Edit>("Edit1b").Text(), windows + "OrvaniWall.bmp");
    EXPECT_EQ(window.Get<ui::Edit>("Edit1e").Text(), Image(0));
    EXPECT_EQ(fake.desktop.wallpaperCalls, std::vector<std::string>{windows + "OrvaniWall.bmp"});
    EXPECT_EQ(fake.overlay.placement.left, 1920);
    EXPECT_EQ(fake.overlay.placement.width, 1280);
    // With Effekt=1 the overlay begins on the old bitmap, prepares with 1000, shows the new
    // bitmap, runs and ends, in that order.
    EXPECT_EQ(fake.overlay.steps, (std::vector<std::string>{"begin " + windows + "OldWall.bmp", "prepare 1000",
                                                            "show " + windows + "OrvaniWall.bmp", "run", "end"}));
    // The tray image is set to 1 during the change and then back to 0.
    EXPECT_EQ(fake.tray.images, (std::vector<int>{1, 0}));

    // The second change keeps the first bitmap as the previous one.
    const std::string first = fake.files.files.at(windows + "OrvaniWall.bmp");
    // The second change shows Image(1), and the first bitmap moves to OldWall.bmp.
    Change();
    EXPECT_EQ(fake.files.files.at(windows + "OldWall.bmp"), first);
    EXPECT_EQ(window.Get<ui::Edit>("Edit2e").Text(), Image(0));
    EXPECT_EQ(window.Get<ui::Edit>("Edit1e").Text(), Image(1));
}

// A change that cannot decode its image leaves our bitmap, the previous one
// and the registry alone and drops the image from the list, without an
// error; the next change keeps the last good bitmap.
TEST_F(WallpaperTest, AChangeWhoseDecodeFailsKeepsTheLastGoodBitmaps) {
    Start({{640, 480}, {480, 640}, {400, 300}});
    Change();
    Change();
    const std::string current = fake.files.files.at(windows + "OrvaniWall.bmp");
    const std::string previous = fake.files.files.at(windows + "OldWall.bmp");
    const auto values = fake.registry.values;
    // Two changes have shown Image(0) and Image(1), so the next change picks Image(2), which is
    // now made undecodable.
    fake.files.files[Image(2)] = test_images::Undecodable(fake.files.files[Image(2)]);

    Change();
    EXPECT_TRUE(fake.dialogs.shown.empty());
    EXPECT_EQ(fake.files.files.at(windows + "OrvaniWall.bmp"), current);
    EXPECT_EQ(fake.files.files.at(windows + "OldWall.bmp"), previous);
    EXPECT_EQ(fake.registry.values, values);
    EXPECT_EQ(window.Get<ui::Edit>("Edit1e").Text(), Image(1));
    EXPECT_EQ(fake.desktop.wallpaperCalls.size(), 2u);
    // The failed image leaves the list, so its count drops from three to two.
    EXPECT_EQ(window.Get<ui::ThumbnailView>("iemv1").ListCount(), 2);

    // With two images left, the list wraps to Image(0), and Image(1), the last good one, becomes
    // the previous.
    Change();
    EXPECT_EQ(fake.files.files.at(windows + "OldWall.bmp"), current);
    EXPECT_EQ(Desktop("Wallpaper"), windows + "OrvaniWall.bmp");
    EXPECT_EQ(window.Get<ui::Edit>("Edit1e").Text(), Image(0));
    EXPECT_EQ(window.Get<ui::Edit>("Edit2e").Text(), Image(1));
}

// Each case maps a placement index to the expected bitmap size and registry values. The 1000 x 500
// source keeps its 2:1 ratio in every case.
TEST_F(WallpaperTest, PlacementStylesAndTheirRegistryValues) {
    struct Case {
        int style;
        core::imaging::Size size;
        const char* wallpaperStyle;
        const char* tile;
    } cases[] = {
        {0, {1000, 500}, "0", "0"},  {1, {1000, 500}, "1", "1"}, {2, {1000, 500}, "2", "0"},
        {3, {2160, 1080}, "0", "0"}, {4, {1920, 960}, "0", "0"}, {5, {2160, 1080}, "0", "0"},
    };
    Start({{1000, 500}});
    for (const Case& c : cases) {
        window.Get<ui::RadioGroup>("org2").SetItemIndex(c.style);
        Change();
        EXPECT_EQ(WallpaperSize(), c.size) << "style " << c.style;
        EXPECT_EQ(Desktop("WallpaperStyle"), c.wallpaperStyle) << "style " << c.style;
        EXPECT_EQ(Desktop("TileWallpaper"), c.tile) << "style " << c.style;
    }
    // The last style set in the loop, 5, is saved to the ini file as Elhelyezes.
    EXPECT_NE(fake.files.files[folder + "Rotapix.ini"].find("Elhelyezes=5"), std::string::npos);
}

TEST_F(WallpaperTest, TheUsersOwnWallpaperIsCopiedNotMoved) {
    // The user's own wallpaper is registered before the window starts.
    fake.registry.values[FakeRegistry::Id(Hive::CurrentUser, "\\Control Panel\\Desktop", "Wallpaper")] =
        "C:\\Users\\me\\beach.bmp";
    fake.files.files["C:\\Users\\me\\beach.bmp"] = "BM-mine";
    Start({{640, 480}});
    Change();
    // The source file stays in place and its bytes are also found in OldWall.bmp.
    EXPECT_EQ(fake.files.files["C:\\Users\\me\\beach.bmp"], "BM-mine");
    EXPECT_EQ(fake.files.files[windows + "OldWall.bmp"], "BM-mine");
}

TEST_F(WallpaperTest, NoTransitionStillShowsTheNewBitmapDuringTheCall) {
    Start({{640, 480}}, "Effekt=17\r\n");
    Change();
    // There is no prepare or run step, and "-" stands where a previous bitmap path would be.
    EXPECT_EQ(fake.overlay.steps, (std::vector<std::string>{"begin -", "show " + windows + "OrvaniWall.bmp", "end"}));
}

TEST_F(WallpaperTest, EmptyPathShowsNoSelectedFile) {
    Start({{640, 480}});
    // With an empty path, the click stops at the dialog before the tray icon changes.
    window.renderer.SetCurrentImagePath("");
    window.renderer.ValtClick(window);
    ASSERT_EQ(fake.dialogs.shown.size(), 1u);
    EXPECT_EQ(fake.dialogs.shown[0].text, "No selected file!");
    EXPECT_TRUE(fake.tray.images.empty());
}

TEST_F(WallpaperTest, MonitorListNamesAndClamping) {
    fake.display.monitors = {{0, 0, 1920, 1080, true, "A"}, {1920, 0, 1280, 1024, false, "B"}};
    fake.display.names = {"Dell", ""};
    // Monitor=5 is past the two monitors, so it clamps to the last index, 1; the empty name leaves
    // two spaces between the dashes.
    Start({{640, 480}}, "Monitor=5\r\n");
    EXPECT_EQ(window.Get<ui::RadioGroup>("org4").Items(),
              (std::vector<std::string>{"1 - Dell - 1920 x 1080", "2 -  - 1280 x 1024"}));
    EXPECT_EQ(window.Get<ui::RadioGroup>("org4").ItemIndex(), 1);
    // Once the second monitor is gone, the refresh clamps the selection to 0.
    fake.display.monitors.pop_back();
    window.Get<ui::Button>("FelbontasFrissites").Click();
    EXPECT_EQ(window.Get<ui::RadioGroup>("org4").ItemIndex(), 0);
}

TEST_F(WallpaperTest, AeroColourFollowsTheImageWhereCompositionRuns) {
    fake.display.compositionEnabled = true;
    // The change raises intensity from 40 to 70 and clears the colour's top byte.
    fake.display.colourisation = core::geometry::ColourisationParams{0xFF000000, 0x11223344, 40, 10, 20, 30, 7};
    Start({{640, 480}}, "Aeroszin=1\r\nNaplo=1\r\n");
    ASSERT_TRUE(window.Get<ui::CheckBox>("ocb20").Checked());
    Change();
    EXPECT_EQ(fake.display.colourisation->intensity, 70u);
    EXPECT_EQ(fake.display.colourisation->colour >> 24, 0u);
    // Naplo=1 makes the change log a line with the new intensity.
    EXPECT_NE(window.Get<ui::Memo>("logmemo1").Lines()[0].find(" - Intensity 70 - Color "), std::string::npos);

    // With composition off, the next change writes no colour.
    fake.display.compositionEnabled = false;
    const int writes = fake.display.colourWrites;
    Change();
    EXPECT_EQ(fake.display.colourWrites, writes);
}

}  // namespace
}  // namespace rotapix
