#pragma once

#include <vector>

#include "core/geometry/anchor.h"
#include "core/geometry/monitors.h"
#include "core/geometry/placement.h"

namespace rotapix::core::multimonitor {

struct PixelRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    friend bool operator==(const PixelRect& a, const PixelRect& b) {
        return a.left == b.left && a.top == b.top && a.width == b.width && a.height == b.height;
    }
};

// A piece of a rectangle: `source` relative to the rectangle's top-left,
// `destination` in the tile; both of the same size.
struct TilePiece {
    PixelRect source;
    PixelRect destination;
};

// Where a desktop rectangle shows in a tiled wallpaper of `tile` size whose
// tiles start at `origin`: desktop coordinates taken modulo the tile size. A
// rectangle that crosses a tile's edge splits into two pieces, or four when
// it crosses a corner; one larger than the tile is cut to the tile's size
// (a monitor never is: the tile is the virtual screen).
std::vector<TilePiece> WrapIntoTile(const PixelRect& rect, geometry::ScreenPoint origin, geometry::PixelSize tile);

// A piece of a monitor's image in the virtual-screen bitmap.
struct MonitorPiece {
    int monitor = 0;        // index in the monitor list
    PixelRect source;       // within that monitor's image
    PixelRect destination;  // within the bitmap
};

// One bitmap that covers the virtual screen (the bounding box of the
// monitors) and is applied tiled. Windows starts the tiles at the desktop's
// origin, the primary monitor's top-left, so a monitor left of or above the
// primary shows the bitmap's right or bottom part: its image goes there.
// Each monitor's image is centred on its monitor, as the centred wallpaper
// mode places it: what exceeds the monitor is cut equally on both sides, and
// what it leaves uncovered keeps the fill colour.
struct VirtualScreenLayout {
    geometry::PixelSize bitmap;
    std::vector<MonitorPiece> pieces;
};

// `imageSizes` gives the size of each monitor's image, by monitor index; a
// monitor without one (or with an empty one) gets no pieces. Without a
// primary monitor the tiles start at the desktop's (0, 0).
VirtualScreenLayout PlanVirtualScreen(const std::vector<geometry::MonitorInfo>& monitors,
                                      const std::vector<geometry::PixelSize>& imageSizes);

}  // namespace rotapix::core::multimonitor
