/*
 * Lays out the monitors' images inside one tiled bitmap covering the virtual screen.
 * PlanVirtualScreen takes the monitors' bounding box as the bitmap size, centres each image on its
 * monitor and clips it to the monitor. The visible rectangle then goes through WrapIntoTile, which
 * folds desktop coordinates modulo the bitmap size relative to the primary monitor's top-left,
 * using Fold and FloorMod. Each resulting piece is mapped back to a source rectangle in the
 * monitor's own image.
 */
#include "core/multimonitor/virtual_screen.h"

#include <algorithm>
#include <climits>
#include <cstddef>

namespace rotapix::core::multimonitor {
namespace {

// The remainder is always in [0, modulus) for a positive modulus, unlike %, which keeps the sign:
// FloorMod(-3, 10) is 7.
int FloorMod(int value, int modulus) {
    const int rest = value % modulus;
    return rest < 0 ? rest + modulus : rest;
}

// The spans of [start, start + length) folded into [0, modulus): one, or
// two when it runs past the end. Each is (offset in the span, folded start,
// length).
struct Span {
    int offset;
    int start;
    int length;
};
std::vector<Span> Fold(int start, int length, int modulus) {
    // A span longer than the modulus is cut to it, so at most two spans result.
    length = std::min(length, modulus);
    const int folded = FloorMod(start, modulus);
    // Start 8, length 5, modulus 10: folded is 8, the first span is (0, 8, 2), then (2, 0, 3).
    const int first = std::min(length, modulus - folded);
    std::vector<Span> spans{{0, folded, first}};
    if (first < length) spans.push_back({first, 0, length - first});
    return spans;
}

// The overlap of two rectangles; empty (zero size) when they do not meet.
PixelRect Intersect(const PixelRect& a, const PixelRect& b) {
    const int left = std::max(a.left, b.left);
    const int top = std::max(a.top, b.top);
    const int right = std::min(a.left + a.width, b.left + b.width);
    const int bottom = std::min(a.top + a.height, b.top + b.height);
    if (right <= left || bottom <= top) return {};
    return {left, top, right - left, bottom - top};
}

}  // namespace

std::vector<TilePiece> WrapIntoTile(const PixelRect& rect, geometry::ScreenPoint origin, geometry::PixelSize tile) {
    std::vector<TilePiece> pieces;
    // An empty rectangle or tile gives nothing, which also keeps FloorMod from taking a zero
    // modulus.
    if (rect.width <= 0 || rect.height <= 0 || tile.width <= 0 || tile.height <= 0) return pieces;
    // Rows and columns fold independently, and their product gives one, two or four pieces.
    for (const Span& row : Fold(rect.top - origin.y, rect.height, tile.height))
        for (const Span& column : Fold(rect.left - origin.x, rect.width, tile.width))
            pieces.push_back({{column.offset, row.offset, column.length, row.length},
                              {column.start, row.start, column.length, row.length}});
    return pieces;
}

VirtualScreenLayout PlanVirtualScreen(const std::vector<geometry::MonitorInfo>& monitors,
                                      const std::vector<geometry::PixelSize>& imageSizes) {
    VirtualScreenLayout layout;
    if (monitors.empty()) return layout;
    // Sentinels, so the first monitor sets each bound.
    int left = INT_MAX, top = INT_MAX, right = INT_MIN, bottom = INT_MIN;
    geometry::ScreenPoint origin;
    for (const geometry::MonitorInfo& m : monitors) {
        left = std::min(left, m.left);
        top = std::min(top, m.top);
        right = std::max(right, m.left + m.width);
        bottom = std::max(bottom, m.top + m.height);
        // Stays (0, 0) without a primary; if several are marked primary, the last one wins.
        if (m.primary) origin = {m.left, m.top};
    }
    layout.bitmap = {right - left, bottom - top};

    // Monitors beyond the end of imageSizes are skipped.
    for (std::size_t i = 0; i < monitors.size() && i < imageSizes.size(); ++i) {
        const geometry::MonitorInfo& m = monitors[i];
        const geometry::PixelSize image = imageSizes[i];
        // Centred; of an odd surplus or margin the right or bottom gets the extra pixel.
        const PixelRect placed{m.left + (m.width - image.width) / 2, m.top + (m.height - image.height) / 2, image.width,
                               image.height};
        // Clipping to the monitor drops what overhangs. A zero-size image gives an empty rectangle
        // and so no pieces.
        const PixelRect shown = Intersect(placed, {m.left, m.top, m.width, m.height});
        for (const TilePiece& piece : WrapIntoTile(shown, origin, layout.bitmap)) {
            // Piece sources are relative to the shown rectangle, and adding its offset from the
            // placed image makes them image coordinates. A 2000-wide image centred on a 1920-wide
            // monitor at 0 has placed.left -40 and shown.left 0, so its columns start at 40.
            const PixelRect source{shown.left - placed.left + piece.source.left,
                                   shown.top - placed.top + piece.source.top, piece.source.width, piece.source.height};
            layout.pieces.push_back({static_cast<int>(i), source, piece.destination});
        }
    }
    return layout;
}

}  // namespace rotapix::core::multimonitor
