#include "core/imaging/bmp_encoder.h"

#include <algorithm>

namespace rotapix::core::imaging {
namespace {

constexpr uint32_t kHeadersSize = 14 + 40;
constexpr uint32_t kPixelsPerMetre = 2835;  // 72 dpi

void Put16(std::string& out, size_t at, uint32_t value) {
    out[at] = static_cast<char>(value & 0xFF);
    out[at + 1] = static_cast<char>((value >> 8) & 0xFF);
}
void Put32(std::string& out, size_t at, uint32_t value) {
    Put16(out, at, value & 0xFFFF);
    Put16(out, at + 2, value >> 16);
}

}  // namespace

std::string EncodeBmp24(const Image& image) {
    if (image.Empty()) throw ImageError("There is no image to save");
    const uint32_t row_size = static_cast<uint32_t>(RowStride(image.width, PixelFormat::Bgr24));
    const uint32_t data_size = row_size * static_cast<uint32_t>(image.height);
    std::string out(kHeadersSize + data_size, '\0');

    out[0] = 'B', out[1] = 'M';
    Put32(out, 2, kHeadersSize + data_size);
    Put32(out, 10, kHeadersSize);
    Put32(out, 14, 40);
    Put32(out, 18, static_cast<uint32_t>(image.width));
    Put32(out, 22, static_cast<uint32_t>(image.height));  // positive: bottom-up
    Put16(out, 26, 1);                                    // planes
    Put16(out, 28, 24);
    Put32(out, 34, data_size);
    Put32(out, 38, kPixelsPerMetre);
    Put32(out, 42, kPixelsPerMetre);

    for (int y = 0; y < image.height; ++y) {
        const uint8_t* in = image.Row(image.height - 1 - y);
        char* row = &out[kHeadersSize + static_cast<size_t>(y) * row_size];
        if (image.format == PixelFormat::Bgr24) {
            std::copy(in, in + image.width * 3, row);
        } else {
            for (int x = 0; x < image.width; ++x) row[3 * x] = row[3 * x + 1] = row[3 * x + 2] = static_cast<char>(in[x]);
        }
    }
    return out;
}

}  // namespace rotapix::core::imaging
