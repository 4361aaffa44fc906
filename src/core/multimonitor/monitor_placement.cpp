/*
 * Adapts one monitor's image for the virtual-screen bitmap. Tiling repeats it across the monitor's
 * size, stretching resamples it to that size, and any other style hands it back unchanged. Tiled
 * does the row-wise copying for the first case.
 */
#include "core/multimonitor/monitor_placement.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

#include "core/imaging/resample.h"

namespace rotapix::core::multimonitor {
namespace {

imaging::Image Tiled(const imaging::Image& tile, geometry::PixelSize size) {
    imaging::Image tiled = imaging::AllocateImage(size.width, size.height, tile.format);
    const std::size_t pixel = static_cast<std::size_t>(imaging::BytesPerPixel(tile.format));
    const std::size_t tileRow = static_cast<std::size_t>(tile.width) * pixel;
    const std::size_t row = static_cast<std::size_t>(size.width) * pixel;
    for (int y = 0; y < size.height; ++y) {
        const uint8_t* from = tile.Row(y % tile.height);
        uint8_t* to = tiled.Row(y);
        // Each output row takes source row y modulo the tile height, then copies whole tile rows
        // across, clipping the last copy: a 3-pixel tile on a 7-pixel row copies 3, 3, then 1
        // pixel's bytes.
        for (std::size_t x = 0; x < row; x += tileRow) std::memcpy(to + x, from, std::min(tileRow, row - x));
    }
    return tiled;
}

}  // namespace

imaging::Image PlaceOnMonitor(imaging::Image image, int style, geometry::PixelSize monitor, int filter, int workers) {
    // An empty image, or a monitor with no area, is returned as passed under every style.
    if (image.Empty() || monitor.width <= 0 || monitor.height <= 0) return image;
    if (style == geometry::kStyleTile) return Tiled(image, monitor);
    if (style != geometry::kStyleStretch) return image;
    // The filter is only resolved for stretching, so an unknown index raises nothing under the
    // other styles.
    const auto chosen = imaging::FilterFromIndex(filter);
    if (!chosen) throw imaging::ImageError("Unknown resample filter " + std::to_string(filter));
    return imaging::Resample(image, monitor.width, monitor.height, *chosen, workers);
}

}  // namespace rotapix::core::multimonitor
