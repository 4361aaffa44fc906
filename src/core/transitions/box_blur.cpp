/*
 * Blurs a 32-bit image with repeated separable box passes. Each pass averages a sliding window
 * first along the rows, then down the columns. Apply splits the radius into up to three passes:
 * each reads `image`, writes rows to scratch, and writes columns back to `image`, except the last
 * pass, which writes to `out`. Sliding sums add the pixel entering the window and drop the one
 * leaving, so the cost per pixel does not depend on the radius. Division is replaced by a
 * fixed-point multiply with InverseWindow.
 */
#include "core/transitions/box_blur.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

namespace rotapix::core::transitions {
namespace {

constexpr int kMostPasses = 3;

// 65536 / (2r + 1), for rounding sums back to bytes without a division.
uint32_t InverseWindow(int radius) {
    // For radius 2 the window holds 5 pixels and this gives 13107.
    return 65536u / static_cast<uint32_t>(2 * radius + 1);
}

uint8_t Average(uint32_t sum, uint32_t inverse) {
    // The 32768 rounds to nearest: a sum of 1000 with inverse 13107 gives 13139768 >> 16 = 200.
    return static_cast<uint8_t>((sum * inverse + 32768u) >> 16);
}

// One row; `padded` holds it with its end pixels repeated `radius` times
// on both sides, so that the window never needs a bounds check.
void BlurRow(const uint8_t* padded, uint8_t* dst, int count, int radius, uint32_t inverse) {
    uint32_t s0 = 0, s1 = 0, s2 = 0, s3 = 0;
    // Primes the sums with the first 2r padded pixels, so the first add completes the 2r+1 window
    // centred on pixel 0.
    for (int i = 0; i < 2 * radius; ++i) {
        s0 += padded[4 * i];
        s1 += padded[4 * i + 1];
        s2 += padded[4 * i + 2];
        s3 += padded[4 * i + 3];
    }
    // 8 * radius bytes is 2r pixels ahead, the newest pixel of the first window.
    const uint8_t* add = padded + 8 * radius;
    const uint8_t* remove = padded;
    for (int x = 0; x < count; ++x, add += 4, remove += 4, dst += 4) {
        s0 += add[0];
        s1 += add[1];
        s2 += add[2];
        s3 += add[3];
        dst[0] = Average(s0, inverse);
        dst[1] = Average(s1, inverse);
        dst[2] = Average(s2, inverse);
        dst[3] = Average(s3, inverse);
        // The oldest pixel leaves after the write, so the next add keeps the window at 2r+1
        // pixels.
        s0 -= remove[0];
        s1 -= remove[1];
        s2 -= remove[2];
        s3 -= remove[3];
    }
}

void BlurRows(PixelPlane src, PixelPlane dst, int width, int height, int radius, std::vector<uint8_t>& padded) {
    const uint32_t inverse = InverseWindow(radius);
    // Room for the row plus `radius` copies of each end pixel.
    padded.resize(4 * static_cast<std::size_t>(width + 2 * radius));
    for (int y = 0; y < height; ++y) {
        const uint8_t* row = src.pixels + static_cast<std::ptrdiff_t>(y) * src.stride;
        for (int i = 0; i < radius; ++i) {
            std::memcpy(&padded[4 * i], row, 4);
            std::memcpy(&padded[4 * (radius + width + i)], row + 4 * (width - 1), 4);
        }
        std::memcpy(&padded[4 * radius], row, 4 * static_cast<std::size_t>(width));
        BlurRow(padded.data(), dst.pixels + static_cast<std::ptrdiff_t>(y) * dst.stride, width, radius, inverse);
    }
}

// Down the columns, all of them at once so that memory is read row by row.
void BlurColumns(PixelPlane src, PixelPlane dst, int width, int height, int radius, std::vector<uint32_t>& sums) {
    const uint32_t inverse = InverseWindow(radius);
    const int bytes = 4 * width;
    // Rows above the top or below the bottom read the edge row, the column counterpart of the
    // padding in BlurRows.
    auto row = [&](int y) {
        return src.pixels + static_cast<std::ptrdiff_t>(std::clamp(y, 0, height - 1)) * src.stride;
    };
    sums.assign(bytes, 0);
    // Starts with the window centred on row 0, so the top row is counted radius+1 times.
    for (int i = -radius; i <= radius; ++i) {
        const uint8_t* r = row(i);
        for (int b = 0; b < bytes; ++b) sums[b] += r[b];
    }
    uint32_t* sum = sums.data();
    for (int y = 0; y < height; ++y) {
        uint8_t* out = dst.pixels + static_cast<std::ptrdiff_t>(y) * dst.stride;
        const uint8_t* add = row(y + radius + 1);
        const uint8_t* remove = row(y - radius);
        for (int b = 0; b < bytes; ++b) {
            out[b] = Average(sum[b], inverse);
            // The difference can be negative as an int; converting it to unsigned wraps, so the
            // total still lands on the true window sum.
            sum[b] += add[b] - remove[b];
        }
    }
}

}  // namespace

void BoxBlur::Apply(PixelPlane image, int width, int height, int radius, PixelPlane out) {
    // A small radius takes fewer passes of radius 1.
    const int passes = std::clamp(radius, 1, kMostPasses);
    // Radius 7 gives 3 passes of radius (7 + 1) / 3 = 2; radius 2 gives 2 passes of radius (2 + 1)
    // / 2 = 1.
    const int passRadius = std::max(1, (radius + 1) / passes);
    // resize never shrinks capacity, so repeated calls at the same size reuse the memory.
    scratch_.resize(static_cast<std::size_t>(width) * height * 4);
    const PixelPlane scratch{scratch_.data(), 4 * width};
    for (int pass = 0; pass < passes; ++pass) {
        BlurRows(image, scratch, width, height, passRadius, paddedRow_);
        // Intermediate passes write back into `image`, which is why it is overwritten. A pass's
        // column step reads only scratch, so `out` may be the same plane as `image`.
        BlurColumns(scratch, pass + 1 == passes ? out : image, width, height, passRadius, columnSums_);
    }
}

}  // namespace rotapix::core::transitions
