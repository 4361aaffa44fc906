/*
 * Checks where the companion window goes next to the taskbar on each screen edge, that the edge
 * values match the shell's numbering, and that centring a window on a monitor uses only the sizes
 * with integer division.
 */
#include <gtest/gtest.h>

#include "core/geometry/anchor.h"

namespace rotapix::core::geometry {
namespace {

TEST(AnchorTest, CompanionSitsInTheCornerNextToTheTaskbar) {
    struct Case {
        const char* name;
        TaskbarEdge edge;
        ScreenRect taskbar;
        ScreenPoint anchor;
        ScreenPoint topLeft;
    };
    // Companion window of outer size 200 × 150 on a 1920 × 1080 screen.
    const Case cases[] = {
        {"bottom", TaskbarEdge::Bottom, {0, 1040, 1920, 1080}, {1916, 1036}, {1716, 886}},
        {"left, 60 wide", TaskbarEdge::Left, {0, 0, 60, 1080}, {264, 1076}, {64, 926}},
        {"top, 40 high", TaskbarEdge::Top, {0, 0, 1920, 40}, {1916, 194}, {1716, 44}},
        {"right, 60 wide", TaskbarEdge::Right, {1860, 0, 1920, 1080}, {1856, 1076}, {1656, 926}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The anchor is the window's bottom-right corner, 4 px in from the screen and the taskbar:
        // on the bottom it is (1920 − 4, 1040 − 4), and beside a left taskbar 60 wide it is x = 60
        // + 200 + 4 = 264.
        const auto anchor = CompanionAnchor(c.edge, c.taskbar, 200, 150);
        EXPECT_EQ(anchor, c.anchor) << anchor.x << ", " << anchor.y;
        // The top-left is the anchor minus the outer size: 1916 − 200 = 1716, 1036 − 150 = 886.
        EXPECT_EQ(CompanionTopLeft(anchor, 200, 150), c.topLeft);
    }
}

TEST(AnchorTest, BottomTaskbarOfA1280By1024Screen) {
    // The window size does not change the anchor for a bottom taskbar: 1280 − 4 and 984 − 4.
    EXPECT_EQ(CompanionAnchor(TaskbarEdge::Bottom, {0, 984, 1280, 1024}, 216, 208), (ScreenPoint{1276, 980}));
}

TEST(AnchorTest, EdgesUseTheShellNumbers) {
    EXPECT_EQ(static_cast<int>(TaskbarEdge::Left), 0);
    EXPECT_EQ(static_cast<int>(TaskbarEdge::Top), 1);
    EXPECT_EQ(static_cast<int>(TaskbarEdge::Right), 2);
    EXPECT_EQ(static_cast<int>(TaskbarEdge::Bottom), 3);
}

TEST(AnchorTest, CentringTruncatesTowardZeroAndIgnoresTheOrigin) {
    // (1920 − 974) / 2 = 473 and (1080 − 666) / 2 = 207; one more pixel each way truncates to the
    // same point.
    EXPECT_EQ(CentreOnMonitor(1920, 1080, 974, 666), (ScreenPoint{473, 207}));
    EXPECT_EQ(CentreOnMonitor(1921, 1081, 974, 666), (ScreenPoint{473, 207}));
    // Smaller than the window: −173 div 2 is −86, −1 div 2 is 0.
    EXPECT_EQ(CentreOnMonitor(801, 665, 974, 666), (ScreenPoint{-86, 0}));
}

}  // namespace
}  // namespace rotapix::core::geometry
