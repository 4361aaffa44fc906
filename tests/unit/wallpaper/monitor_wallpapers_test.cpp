/*
 * Tests rendering and applying one wallpaper per monitor, using fake desktop, file system and
 * registry objects and an image list the test fills by hand. Each test fills the list with
 * solid-colour JPEGs and calls Render, which picks one image per monitor and writes the bitmaps.
 * The test then checks file names, pixel colours at known spots and reported problems. Only Apply
 * touches the fake desktop. Render, Previous, Skip and StartCycle move the same play-order
 * cursors, so the order of these calls within a test decides which images come next.
 */
#include "wallpaper/monitor_wallpapers.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <numeric>

#include "core/app_error.h"
#include "core/imaging/decode.h"
#include "platform/fake/fake_platform.h"
#include "test_images.h"

namespace rotapix::wallpaper {
namespace {

using core::imaging::Image;
using core::imaging::PixelFormat;
using core::imaging::Rgb;
using platform::WallpaperMonitor;

// Small monitors and photos of one colour each, so that a pixel tells which
// photo landed where.
const WallpaperMonitor kLandscape{{0, 0, 32, 18, true, "\\\\.\\DISPLAY1"}, "\\\\?\\DISPLAY#1", ""};
// Rectangles read as left, top, width, height and a primary flag: kLandscape is the primary at the
// origin, and this portrait monitor sits just right of it at x 32.
const WallpaperMonitor kPortrait{{32, 0, 18, 32, false, "\\\\.\\DISPLAY2"}, "\\\\?\\DISPLAY#2", ""};
// Each photo is twice its monitor's size and has the same shape, e.g. 64x36 for the 32x18 monitor,
// so covering a monitor means scaling by one half.
constexpr core::geometry::PixelSize kL{64, 36};
constexpr core::geometry::PixelSize kP{36, 64};

// The three moduli differ, so the first indices differ in their values: 0 gives 40, 200, 0; 1
// gives 90, 160, 30; 2 gives 140, 120, 60, in the order of Rgb's fields.
Rgb ColourOf(int image) {
    return {static_cast<uint8_t>(40 + 50 * (image % 4)), static_cast<uint8_t>(200 - 40 * (image % 5)),
            static_cast<uint8_t>(30 * (image % 7))};
}

// Nothing is measured here (MeasureImage always answers false): order and sizes are set by the
// test, and FileName maps a list position to the path under which MakeList stores that photo.
class FakeList : public MonitorImageList {
public:
    std::vector<int> PlayOrder() override { return order; }
    const std::vector<core::geometry::PixelSize>& ImageSizes() override { return sizes; }
    bool MeasureImage(int) override { return false; }
    std::string FileName(int position) override { return "C:\\Photos\\" + std::to_string(position) + ".jpg"; }

    std::vector<int> order;
    std::vector<core::geometry::PixelSize> sizes;
};

// Records one onImageProblem call; the equality operator lets whole vectors of them be compared in
// EXPECT_EQ.
struct Reported {
    int position;
    std::string path;
    MonitorImageProblem problem;
    friend bool operator==(const Reported& a, const Reported& b) {
        return a.position == b.position && a.path == b.path && a.problem == b.problem;
    }
};

class MonitorWallpapersTest : public testing::Test {
protected:
    platform::fake::FakeDesktop desktop;
    platform::fake::FakeFileSystem files;
    platform::fake::FakeRegistry registry;
    FakeList list;
    // Declared after the fakes and the list it is constructed from, so those members already exist
    // when it is built.
    MonitorWallpapers wallpapers{desktop, files, registry, list};
    std::vector<Reported> reported;
    // The folder the bitmaps are expected in.
    const std::string windows = "C:\\WINDOWS\\";

    void SetUp() override {
        desktop.monitors = {kLandscape, kPortrait};
        // Collects every reported problem in the order Render reports them.
        wallpapers.onImageProblem = [this](int position, const std::string& path, MonitorImageProblem problem) {
            reported.push_back({position, path, problem});
        };
    }

    // A list of photos of these sizes, in list order.
    void MakeList(const std::vector<core::geometry::PixelSize>& sizes) {
        list.sizes = sizes;
        // The play order is 0 to n-1, so the monitors are offered the photos in list order.
        list.order.resize(sizes.size());
        std::iota(list.order.begin(), list.order.end(), 0);
        for (std::size_t i = 0; i < sizes.size(); ++i) {
            const Rgb c = ColourOf(static_cast<int>(i));
            // Each photo is filled with ColourOf its index, passed as blue, green, red to match
            // Bgr24, and stored in the fake file system at the path FileName gives.
            files.files[list.FileName(static_cast<int>(i))] = test_images::EncodeJpeg(
                test_images::Filled(sizes[i].width, sizes[i].height, PixelFormat::Bgr24, c.blue, c.green, c.red));
        }
    }

    // Gives the image index shown on each monitor, in the order of change.monitors.
    std::vector<int> Images(const PreparedWallpapers& change) const {
        std::vector<int> images;
        for (const MonitorShown& shown : change.monitors) images.push_back(shown.image);
        return images;
    }

    // at() throws when no file was written at path, so a wrong bitmap name fails the test at once.
    Image Bitmap(const std::string& path) { return core::imaging::DecodeBmp(files.files.at(path)).image; }
};

// Within JPEG's error of the photo's colour (or the fill).
::testing::AssertionResult ShowsColour(const Image& bitmap, int x, int y, Rgb expected) {
    // Reads three bytes per pixel in blue, green, red order; each channel may be off by 6 to allow
    // for JPEG loss.
    const uint8_t* p = bitmap.Row(y) + x * 3;
    if (std::abs(p[0] - expected.blue) <= 6 && std::abs(p[1] - expected.green) <= 6 &&
        std::abs(p[2] - expected.red) <= 6)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "at " << x << "," << y << ": " << int(p[2]) << "/" << int(p[1]) << "/"
                                         << int(p[0]) << " not " << int(expected.red) << "/" << int(expected.green)
                                         << "/" << int(expected.blue);
}

// The portrait monitor is given the lead, so the lead colour, source size and picture can only
// come from image 1. File names end in a for the first change and b for the next.
TEST_F(MonitorWallpapersTest, EachMonitorGetsItsShapeInAFileOfItsOwn) {
    MakeList({kL, kP, kL, kP});
    MonitorChangeOptions options;
    options.lead = 1;  // the portrait monitor leads: its colour and picture are wanted
    options.leadColour = true;
    options.previewBox = {20, 20};

    std::optional<PreparedWallpapers> change = wallpapers.Render(options);
    ASSERT_TRUE(change);
    EXPECT_TRUE(change->perMonitorFiles);
    // Each monitor takes the next photo of its own shape: the landscape monitor gets image 0 and
    // the portrait monitor gets image 1.
    EXPECT_EQ(Images(*change), (std::vector<int>{0, 1}));
    const std::string first[] = {windows + "Rotapix-1a.bmp", windows + "Rotapix-2a.bmp"};
    EXPECT_EQ(change->monitors[0].bitmap, first[0]);
    EXPECT_EQ(change->monitors[1].bitmap, first[1]);
    const Image landscape = Bitmap(first[0]);
    const Image portrait = Bitmap(first[1]);
    EXPECT_EQ(landscape.Dimensions(), (core::imaging::Size{32, 18})) << "covers its monitor exactly";
    EXPECT_EQ(portrait.Dimensions(), (core::imaging::Size{18, 32}));
    EXPECT_TRUE(ShowsColour(landscape, 16, 9, ColourOf(0)));
    EXPECT_TRUE(ShowsColour(portrait, 9, 16, ColourOf(1)));
    ASSERT_TRUE(change->leadColour);
    EXPECT_NEAR(change->leadColour->green, ColourOf(1).green, 6);
    // 36x64 is image 1's photo size, not its monitor's 18x32.
    EXPECT_EQ(change->leadSourceSize, (core::imaging::Size{36, 64}));
    EXPECT_FALSE(change->leadPicture.Empty());
    EXPECT_TRUE(desktop.monitorWallpaperCalls.empty()) << "nothing on the desktop before the completing step";

    wallpapers.Apply(*change);
    ASSERT_EQ(desktop.monitorWallpaperCalls.size(), 1u);
    const auto& call = desktop.monitorWallpaperCalls[0];
    EXPECT_EQ(call.position, platform::WallpaperPosition::Center);
    ASSERT_EQ(call.files.size(), 2u);
    EXPECT_EQ(call.files[0].devicePath, kLandscape.devicePath);
    EXPECT_EQ(call.files[0].bitmapPath, first[0]);
    EXPECT_EQ(call.files[1].devicePath, kPortrait.devicePath);
    EXPECT_TRUE(desktop.tiledCalls.empty());

    // The next change writes beside the files shown, and names them as before.
    change = wallpapers.Render(options);
    ASSERT_TRUE(change);
    // The first change used 0 and 1, so the next landscape and portrait photos are 2 and 3.
    EXPECT_EQ(Images(*change), (std::vector<int>{2, 3}));
    EXPECT_EQ(change->monitors[0].bitmap, windows + "Rotapix-1b.bmp");
    EXPECT_EQ(change->monitors[0].previousBitmap, first[0]);
    EXPECT_TRUE(ShowsColour(Bitmap(first[0]), 16, 9, ColourOf(0))) << "the shown file is left alone";
    EXPECT_TRUE(ShowsColour(Bitmap(windows + "Rotapix-1b.bmp"), 16, 9, ColourOf(2)));
    EXPECT_TRUE(reported.empty());

    // When the fake refuses per-monitor wallpapers, Apply reports the failure as AppError.
    desktop.refuseMonitorWallpapers = true;
    EXPECT_THROW(wallpapers.Apply(*change), core::AppError);
}

TEST_F(MonitorWallpapersTest, WithoutTheInterfaceOneBitmapCoversTheVirtualScreenTiled) {
    // The portrait monitor is left of the primary: its image wraps round to
    // the bitmap's right, as the tiles start at the primary's top-left.
    desktop.monitorWallpapers = false;
    desktop.monitors = {kLandscape, kPortrait};
    desktop.monitors[1].monitor.left = -18;
    MakeList({kP, kL});
    MonitorChangeOptions options;
    options.fill = {10, 20, 30};

    std::optional<PreparedWallpapers> change = wallpapers.Render(options);
    ASSERT_TRUE(change);
    EXPECT_FALSE(change->perMonitorFiles);
    // MakeList put the portrait photo first, so landscape monitor 0 takes image 1 and the portrait
    // monitor takes image 0.
    EXPECT_EQ(Images(*change), (std::vector<int>{1, 0}));
    const std::string ours = windows + "OrvaniWall.bmp";
    EXPECT_EQ(change->bitmap, ours);
    const Image bitmap = Bitmap(ours);
    // The virtual screen runs from x -18 to 32, which is 50 wide, and from y 0 to 32, which is 32
    // tall. The primary fills columns 0 to 31 and rows 0 to 17. The portrait monitor's x -18 to -1
    // wraps to columns 32 to 49.
    ASSERT_EQ(bitmap.Dimensions(), (core::imaging::Size{50, 32}));
    for (int x : {0, 31}) EXPECT_TRUE(ShowsColour(bitmap, x, 9, ColourOf(1))) << "the primary at the bitmap's left";
    for (int x : {32, 49}) EXPECT_TRUE(ShowsColour(bitmap, x, 0, ColourOf(0))) << "the left monitor wrapped round";
    EXPECT_TRUE(ShowsColour(bitmap, 40, 31, ColourOf(0)));
    // (5, 25) lies below the primary's 18 rows and left of the wrapped portrait columns, so
    // neither image covers it and options.fill shows.
    EXPECT_TRUE(ShowsColour(bitmap, 5, 25, options.fill)) << "below the primary no monitor looks";
    const auto value = [this](const char* name) {
        return registry.ReadString(platform::Hive::CurrentUser, "\\Control Panel\\Desktop", name).value_or("-");
    };
    // Render stores the bitmap's path in the registry already, before Apply is called.
    EXPECT_EQ(value("Wallpaper"), ours);

    wallpapers.Apply(*change);
    EXPECT_EQ(desktop.tiledCalls, (std::vector<std::string>{ours}));
    EXPECT_TRUE(desktop.monitorWallpaperCalls.empty());

    // The next one keeps this bitmap as the previous one.
    change = wallpapers.Render(options);
    ASSERT_TRUE(change);
    // The second render keeps the first bitmap as OldWall.bmp, so that file still shows image 1
    // where the primary was.
    EXPECT_EQ(change->previousBitmap, windows + "OldWall.bmp");
    EXPECT_EQ(value("PrevWallpaper"), windows + "OldWall.bmp");
    EXPECT_TRUE(ShowsColour(Bitmap(windows + "OldWall.bmp"), 0, 9, ColourOf(1)));
}

TEST_F(MonitorWallpapersTest, PreviousGoesBackForAllMonitorsTogether) {
    MakeList({kL, kP, kL, kP, kL, kP});
    EXPECT_FALSE(wallpapers.Previous()) << "nothing to go back to at the start of a cycle";
    EXPECT_EQ(Images(*wallpapers.Render({})), (std::vector<int>{0, 1}));
    EXPECT_EQ(Images(*wallpapers.Render({})), (std::vector<int>{2, 3}));
    // After two changes the landscape scan's next match is 4 and the portrait scan's next match is
    // 5.
    EXPECT_EQ(wallpapers.NextForLead(0), 4);
    EXPECT_EQ(wallpapers.NextForLead(1), 5) << "the portrait monitor's next, were it chosen in org4";

    // Previous undoes the second change, so the landscape cursor returns to 2.
    ASSERT_TRUE(wallpapers.Previous());
    EXPECT_EQ(wallpapers.NextForLead(0), 2);
    EXPECT_EQ(Images(*wallpapers.Render({})), (std::vector<int>{2, 3})) << "the step taken back is shown again";

    // Skip consumes a step without showing it: the landscape scan passes 4 and, at the list's end,
    // wraps to 0.
    wallpapers.Skip(0);  // Next
    EXPECT_EQ(wallpapers.NextForLead(0), 0) << "the landscape monitor's scan wraps round";
    // History now holds three steps (the first change, the repeated second change and the skip),
    // and three Previous calls undo them all back to the cycle's start.
    ASSERT_TRUE(wallpapers.Previous());
    ASSERT_TRUE(wallpapers.Previous());
    ASSERT_TRUE(wallpapers.Previous());
    EXPECT_FALSE(wallpapers.CanGoBack());
    EXPECT_EQ(Images(*wallpapers.Render({})), (std::vector<int>{0, 1}));

    // StartCycle clears the history and resets both cursors to 0.
    wallpapers.StartCycle();
    EXPECT_FALSE(wallpapers.CanGoBack());
    EXPECT_EQ(wallpapers.Cursors(), (core::multimonitor::OrderCursors{0, 0}));
}

TEST_F(MonitorWallpapersTest, TheLeadMonitorHasTheFirstPick) {
    desktop.monitors = {kLandscape, kLandscape};
    desktop.monitors[1].monitor = {32, 0, 32, 18, false, "\\\\.\\DISPLAY2"};
    desktop.monitors[1].devicePath = "\\\\?\\DISPLAY#2";
    MakeList({kL, kL, kL, kL, kL});
    MonitorChangeOptions options;
    options.lead = 1;
    // Monitor 1 leads and picks first, taking image 0; monitor 0 then gets the next one, image 1.
    EXPECT_EQ(Images(*wallpapers.Render(options)), (std::vector<int>{1, 0}));
    EXPECT_EQ(wallpapers.NextForLead(1), 2);
    options.lead = 7;  // gone since it was chosen: the primary leads
    // With lead 7 beyond the two monitors, monitor 0 picks first, starting from position 2.
    EXPECT_EQ(Images(*wallpapers.Render(options)), (std::vector<int>{2, 3}));
}

TEST_F(MonitorWallpapersTest, AnImageThatCannotBeUsedLeavesTheDesktopAsItIs) {
    using Files = platform::fake::FakeFileSystem;
    struct Case {
        const char* name;
        std::function<void(Files&, const std::string& photo)> spoil;
        MonitorImageProblem problem;
    } cases[] = {
        {"missing", [](Files& f, const std::string& photo) { f.files.erase(photo); }, MonitorImageProblem::Broken},
        {"undecodable",
         [](Files& f, const std::string& photo) { f.files[photo] = test_images::Undecodable(f.files[photo]); },
         MonitorImageProblem::Broken},
        {"locked", [](Files& f, const std::string& photo) { f.unreadable.insert(photo); },
         MonitorImageProblem::Unavailable},
        {"over the pixel limit",
         [](Files& f, const std::string& photo) {
             // Only the size claimed by the frame header changes, to 9000 by 16000, which Render
             // must refuse as TooLarge.
             f.files[photo] = test_images::WithFrameSize(f.files[photo], 9000, 16000);
         },
         MonitorImageProblem::TooLarge},
    };
    // Each spoiled case runs on both the per-monitor path and the single tiled bitmap path.
    for (bool perMonitorFiles : {true, false}) {
        for (const Case& c : cases) {
            // The fakes are reset in place and the cycle restarted, so each case starts with an
            // empty desktop, file system and registry and with both cursors at 0.
            desktop = {};
            desktop.monitors = {kLandscape, kPortrait};
            desktop.monitorWallpapers = perMonitorFiles;
            files = {};
            registry = {};
            reported.clear();
            wallpapers.StartCycle();
            MakeList({kL, kP, kL, kP});
            c.spoil(files, list.FileName(1));  // the portrait photo
            MonitorChangeOptions options;
            options.placementStyle = core::geometry::kStyleCenter;  // the whole decode, so the size limit counts

            // One unusable photo fails the whole change. Render returns no result and makes
            // exactly one report, naming position 1 and its path. No tiled bitmap is written and
            // no registry value is set.
            EXPECT_FALSE(wallpapers.Render(options)) << c.name;
            EXPECT_EQ(reported, (std::vector<Reported>{{1, list.FileName(1), c.problem}})) << c.name;
            EXPECT_FALSE(files.files.count(windows + "OrvaniWall.bmp")) << c.name;
            EXPECT_TRUE(registry.values.empty()) << c.name;
            // The order goes on past the step, as it does for one monitor.
            EXPECT_EQ(wallpapers.NextForLead(0), 2) << c.name;
        }
    }
}

TEST_F(MonitorWallpapersTest, AFailedResampleOnlyWarns) {
    MakeList({kL, kP});
    MonitorChangeOptions options;
    options.filter = 99;  // no such filter: nothing can be resampled
    const std::optional<PreparedWallpapers> change = wallpapers.Render(options);
    ASSERT_TRUE(change);
    EXPECT_EQ(reported, (std::vector<Reported>{{0, list.FileName(0), MonitorImageProblem::NotResampled},
                                               {1, list.FileName(1), MonitorImageProblem::NotResampled}}));
    // The landscape bitmap keeps the photo's 64x36 instead of the monitor's 32x18.
    EXPECT_EQ(Bitmap(change->monitors[0].bitmap).Dimensions(), (core::imaging::Size{64, 36})) << "unscaled";
}

TEST_F(MonitorWallpapersTest, AListShorterThanTheMonitorsShowsItsImagesAgain) {
    desktop.monitors = {kLandscape, kPortrait, {{-32, 0, 32, 18, false, "\\\\.\\DISPLAY3"}, "\\\\?\\DISPLAY#3", ""}};
    MakeList({kL});
    const std::optional<PreparedWallpapers> change = wallpapers.Render({});
    ASSERT_TRUE(change);
    // One photo for three monitors: every monitor gets image 0.
    EXPECT_EQ(Images(*change), (std::vector<int>{0, 0, 0}));
    // To cover the 18x32 monitor, the 64x36 photo is scaled by the larger of 18/64 and 32/36,
    // about 0.889. That gives 64x0.889 = 57 by 36x0.889 = 32, and the bitmap is not cut down to
    // the monitor.
    EXPECT_EQ(Bitmap(change->monitors[1].bitmap).Dimensions(), (core::imaging::Size{57, 32}))
        << "each scaled for its own monitor: the landscape photo covers the portrait one";

    list.order.clear();
    list.sizes.clear();
    EXPECT_FALSE(wallpapers.Render({})) << "an empty list";
    // An empty list is not a problem with an image, so nothing is reported.
    EXPECT_TRUE(reported.empty());
}

}  // namespace
}  // namespace rotapix::wallpaper
