#include "core/imaging/bmp_encoder.h"

#include <vector>

namespace rotapix::core::imaging {
namespace {

constexpr uint32_t kHeadersSize = 14 + 40;
constexpr uint32_t kPixelsPerMetre = 2835;  // 72 dpi

void Put16(uint8_t* out, uint32_t value) {
    out[0] = static_cast<uint8_t>(value & 0xFF);
    out[1] = static_cast<uint8_t>((value >> 8) & 0xFF);
}
void Put32(uint8_t* out, uint32_t value) {
    Put16(out, value & 0xFFFF);
    Put16(out + 2, value >> 16);
}

}  // namespace

uint64_t Bmp24FileSize(Size size) {
    return kHeadersSize + static_cast<uint64_t>(RowStride(size.width, PixelFormat::Bgr24)) * size.height;
}

bool WriteBmp24(const Image& image, const ByteSink& sink) {
    if (image.Empty()) throw ImageError(ImageErrorKind::BadRequest, "There is no image to save");
    const uint32_t row_size = static_cast<uint32_t>(RowStride(image.width, PixelFormat::Bgr24));
    const uint32_t data_size = row_size * static_cast<uint32_t>(image.height);

    uint8_t headers[kHeadersSize] = {'B', 'M'};
    Put32(headers + 2, kHeadersSize + data_size);
    Put32(headers + 10, kHeadersSize);
    Put32(headers + 14, 40);
    Put32(headers + 18, static_cast<uint32_t>(image.width));
    Put32(headers + 22, static_cast<uint32_t>(image.height));  // positive: bottom-up
    Put16(headers + 26, 1);                                    // planes
    Put16(headers + 28, 24);
    Put32(headers + 34, data_size);
    Put32(headers + 38, kPixelsPerMetre);
    Put32(headers + 42, kPixelsPerMetre);
    if (!sink(headers, kHeadersSize)) return false;

    std::vector<uint8_t> grey_row(image.format == PixelFormat::Grey8 ? row_size : 0);
    for (int y = image.height - 1; y >= 0; --y) {
        const uint8_t* row = image.Row(y);
        if (image.format == PixelFormat::Grey8) {
            for (int x = 0; x < image.width; ++x) grey_row[3 * x] = grey_row[3 * x + 1] = grey_row[3 * x + 2] = row[x];
            row = grey_row.data();
        }
        if (!sink(row, row_size)) return false;
    }
    return true;
}

std::string EncodeBmp24(const Image& image) {
    return GuardMemory("save the image", [&] {
        std::string out;
        if (!image.Empty()) out.reserve(static_cast<size_t>(Bmp24FileSize(image.Dimensions())));
        WriteBmp24(image, [&out](const uint8_t* data, size_t size) {
            out.append(reinterpret_cast<const char*>(data), size);
            return true;
        });
        return out;
    });
}

}  // namespace rotapix::core::imaging
