/*
 * Averages each channel of a 24-bit image, summing each row in 32 bits and the whole image in 64.
 */
#include "core/imaging/average_colour.h"

namespace rotapix::core::imaging {
namespace {

uint8_t RoundedMean(uint64_t sum, uint64_t count) {
    uint64_t mean = sum / count;
    const uint64_t twice_rest = 2 * (sum % count);
    // Ties go to even: a sum of 5 over 2 stays 2, and a sum of 7 over 2 becomes 4.
    if (twice_rest > count || (twice_rest == count && (mean & 1))) ++mean;
    return static_cast<uint8_t>(mean);
}

}  // namespace

Rgb AverageColour(const Image& image) {
    if (image.Empty() || image.format != PixelFormat::Bgr24) return {};
    uint64_t sums[3] = {0, 0, 0};
    for (int y = 0; y < image.height; ++y) {
        uint32_t row_sums[3] = {0, 0, 0};  // 65535 pixels of 255 fit
        const uint8_t* p = image.Row(y);
        for (int x = 0; x < image.width; ++x, p += 3) {
            row_sums[0] += p[0], row_sums[1] += p[1], row_sums[2] += p[2];
        }
        for (int c = 0; c < 3; ++c) sums[c] += row_sums[c];
    }
    const uint64_t count = static_cast<uint64_t>(image.width) * image.height;
    // Pixels store blue, green, red, so the sums are reversed into Rgb.
    return {RoundedMean(sums[2], count), RoundedMean(sums[1], count), RoundedMean(sums[0], count)};
}

}  // namespace rotapix::core::imaging
