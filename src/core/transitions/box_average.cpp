/*
 * For each box-sized square of the cross-faded pair of frames, produces one rounded average pixel.
 * Each cell row sums all of its source rows into per-column totals for the four bytes. It then
 * divides every total by the square's real area, so squares cut short at the right or bottom are
 * averaged over the pixels they cover.
 */
#include "core/transitions/box_average.h"

#include <algorithm>

#include "core/transitions/pixels.h"

namespace rotapix::core::transitions {

void AverageBoxes(const ConstFrame& from, const ConstFrame& to, uint32_t weight, int box, Cells& cells) {
    // Keeps bytes 0 and 2, so a single 32-bit add sums two channels in separate 16-bit lanes.
    constexpr uint32_t kLanes = 0x00FF00FFu;
    // Rounds up so partial squares still get a cell; width 10 with box 4 gives 3 columns.
    cells.columns = (from.width + box - 1) / box;
    cells.rows = (from.height + box - 1) / box;
    cells.pixels.resize(static_cast<std::size_t>(cells.columns) * cells.rows);
    std::vector<uint32_t> sums(static_cast<std::size_t>(cells.columns) * 4);
    for (int row = 0; row < cells.rows; ++row) {
        const int top = row * box, bottom = std::min(from.height, top + box);
        std::fill(sums.begin(), sums.end(), 0u);
        for (int y = top; y < bottom; ++y) {
            const uint8_t* a = RowOf(from, y);
            const uint8_t* b = RowOf(to, y);
            for (int column = 0; column < cells.columns; ++column) {
                // Two bytes per add: a lane holds at most 256 * 255.
                uint32_t blueRed = 0, greenX = 0;
                const int right = std::min(from.width, (column + 1) * box);
                for (int x = column * box; x < right; ++x) {
                    const uint32_t pixel = Mix(Load(a, x), Load(b, x), weight);
                    blueRed += pixel & kLanes;
                    greenX += (pixel >> 8) & kLanes;
                }
                uint32_t* sum = &sums[4 * column];
                // The lanes are split into 32-bit totals after each source row, before further
                // rows could overflow them; sum[0..3] follow byte order 0..3.
                sum[0] += blueRed & 0xFFFF;
                sum[1] += greenX & 0xFFFF;
                sum[2] += blueRed >> 16;
                sum[3] += greenX >> 16;
            }
        }
        for (int column = 0; column < cells.columns; ++column) {
            const int width = std::min(from.width, (column + 1) * box) - column * box;
            const auto area = static_cast<uint32_t>(width * (bottom - top));
            uint32_t pixel = 0;
            // Adding half the area rounds to nearest; a total of 10 over an area of 4 gives (10 +
            // 2) / 4 = 3.
            for (int c = 0; c < 4; ++c) pixel |= ((sums[4 * column + c] + area / 2) / area) << (8 * c);
            cells.pixels[static_cast<std::size_t>(row) * cells.columns + column] = pixel;
        }
    }
}

}  // namespace rotapix::core::transitions
