/*
 * Checks how each wallpaper style plans to resample a picture for a monitor. Style 0 is centre, 1
 * tile, 2 stretch, 3 fit height, 4 fit width and 5 automatic. The tests also cover the 32-bit
 * overflow of the scaled size, the registry strings written for each style and the "New:" preview
 * text, which is worked out against the primary screen.
 */
#include <gtest/gtest.h>

#include "core/geometry/placement.h"

namespace rotapix::core::geometry {
namespace {

using Action = WallpaperResample::Action;

// One planning case: the style number, the picture size used both as picture and as decoded
// source, the monitor, and the expected action and size.
struct PlanCase {
    const char* name;
    int style;
    PixelSize source;
    PixelSize monitor;
    Action action;
    PixelSize size;
};

TEST(PlacementTest, PlansTheResampleOfEachStyle) {
    // Automatic fits the height when the picture is wider than the monitor (6000 × 1080 / 1000 =
    // 6480), otherwise the width. A 1365 × 768 picture gets 768 × 1366 / 1365 ≈ 768.56, rounded to
    // 769. 1367 × 768 scales to its own size, so it is kept. 3 × 1366 / 4 = 1024.5 and 1366 / 4 =
    // 341.5 round to the even neighbour. 1080 / 10000 rounds up to at least 1.
    const PlanCase cases[] = {
        {"automatic, monitor's aspect", 5, {3840, 2160}, {1920, 1080}, Action::Resample, {1920, 1080}},
        {"automatic, panorama: wider", 5, {6000, 1000}, {1920, 1080}, Action::Resample, {6480, 1080}},
        {"automatic, portrait: taller", 5, {1000, 1500}, {1920, 1080}, Action::Resample, {1920, 2880}},
        {"automatic, 1 px narrower", 5, {1365, 768}, {1366, 768}, Action::Resample, {1366, 769}},
        {"automatic, 1 px wider", 5, {1367, 768}, {1366, 768}, Action::Keep, {1367, 768}},
        {"automatic, equal size", 5, {1920, 1080}, {1920, 1080}, Action::Keep, {1920, 1080}},
        {"fit height, portrait", 3, {1000, 1500}, {1920, 1080}, Action::Resample, {720, 1080}},
        {"fit width, portrait", 4, {1000, 1500}, {1920, 1080}, Action::Resample, {1920, 2880}},
        {"fit width, tie down to even", 4, {4, 3}, {1366, 768}, Action::Resample, {1366, 1024}},
        {"fit width, tie up to even", 4, {4, 1}, {1366, 768}, Action::Resample, {1366, 342}},
        {"fit height, below 1 px", 3, {1, 10000}, {1920, 1080}, Action::Resample, {1, 1080}},
        {"fit height, zero height", 3, {640, 0}, {1920, 1080}, Action::Fail, {}},
        {"fit width, zero width", 4, {0, 480}, {1920, 1080}, Action::Fail, {}},
        {"center", 0, {6000, 1000}, {1920, 1080}, Action::Keep, {}},
        {"tile", 1, {16, 16}, {1920, 1080}, Action::Keep, {}},
        {"stretch", 2, {0, 0}, {1920, 1080}, Action::Keep, {}},
        {"no selection", -1, {6000, 1000}, {1920, 1080}, Action::Keep, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The picture and the decoded source are the same here; the next test separates them.
        const auto plan = PlanWallpaperResample(c.style, c.source, c.source, c.monitor);
        EXPECT_EQ(plan.action, c.action);
        // A size is expected only from the three scaling styles and only when planning succeeded.
        if (c.action != Action::Fail && c.style >= 3 && c.style <= 5) {
            EXPECT_EQ(plan.size, c.size) << plan.size.width << " x " << plan.size.height;
        }
    }
}

TEST(PlacementTest, AutomaticDecidesByThePictureAndScalesTheSource) {
    // The control's picture is portrait, the decoded source landscape: the
    // picture picks fit-to-width, the source gives the height.
    const auto plan = PlanWallpaperResample(5, {3000, 1000}, {1000, 3000}, {1920, 1080});
    EXPECT_EQ(plan.action, Action::Resample);
    // 1000 × 1920 / 3000 = 640.
    EXPECT_EQ(plan.size, (PixelSize{1920, 640}));
    // A picture of zero height cannot choose a fit, so the plan fails even with a valid source.
    EXPECT_EQ(PlanWallpaperResample(5, {3000, 1000}, {1000, 0}, {1920, 1080}).action, Action::Fail);
}

TEST(PlacementTest, ProductWrapsAsA32BitInteger) {
    // 50000 × 50000 wraps to −1794967296; the resample then makes it 1.
    const auto scaled = StyleScaledSize(3, {50000, 1}, {50000, 1}, {1920, 50000});
    ASSERT_TRUE(scaled.has_value());
    // 2,500,000,000 − 4,294,967,296 = −1,794,967,296, divided by the source height of 1.
    EXPECT_EQ(scaled->width, -1794967296);
    EXPECT_EQ(PlanWallpaperResample(3, {50000, 1}, {50000, 1}, {1920, 50000}).size, (PixelSize{1, 50000}));
}

TEST(PlacementTest, RegistryValuesAreStringsAndPrescaledStylesAreCentred) {
    // Each style maps to its WallpaperStyle and TileWallpaper strings; styles 3 to 5 are already
    // scaled to the screen, so they are written like centre.
    const std::pair<int, WallpaperRegistryValues> cases[] = {
        {0, {"0", "0"}}, {1, {"1", "1"}}, {2, {"2", "0"}}, {3, {"0", "0"}}, {4, {"0", "0"}}, {5, {"0", "0"}},
    };
    for (const auto& [style, expected] : cases) {
        SCOPED_TRACE(style);
        const auto values = RegistryValuesForStyle(style);
        EXPECT_EQ(values.wallpaperStyle, expected.wallpaperStyle);
        EXPECT_EQ(values.tileWallpaper, expected.tileWallpaper);
    }
}

TEST(PlacementTest, PreviewUsesThePrimaryScreenNotTheRenderedMonitor) {
    const PixelSize picture{1600, 1200};
    // 1600 × 1200 is narrower than 16:9, so automatic fits the width: 1200 × 1920 / 1600 = 1440.
    EXPECT_EQ(NewSizePreviewText(5, picture, {1920, 1080}, Language::English), "New: 1920 x 1440");
    EXPECT_EQ(NewSizePreviewText(5, picture, {1920, 1080}, Language::Hungarian), "Új: 1920 x 1440");
    // The same image rendered for a 1280 × 1024 second monitor.
    EXPECT_EQ(PlanWallpaperResample(5, picture, picture, {1280, 1024}).size, (PixelSize{1365, 1024}));

    EXPECT_EQ(NewSizePreviewText(3, picture, {1920, 1080}, Language::English), "New: 1440 x 1080");
    EXPECT_EQ(NewSizePreviewText(4, picture, {1920, 1080}, Language::English), "New: 1920 x 1440");
    EXPECT_EQ(NewSizePreviewText(5, {6000, 1000}, {1920, 1080}, Language::English), "New: 6480 x 1080");
}

TEST(PlacementTest, PreviewKeepsTheLabelForUnscaledStylesAndEmptyPictures) {
    // Centre, tile and stretch give no text, and neither does an empty picture.
    for (int style : {0, 1, 2}) EXPECT_FALSE(NewSizePreviewText(style, {800, 600}, {1920, 1080}, Language::English));
    EXPECT_FALSE(NewSizePreviewText(5, {0, 0}, {1920, 1080}, Language::English));
}

}  // namespace
}  // namespace rotapix::core::geometry
