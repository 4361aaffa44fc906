/*
 * Writes an image as an uncompressed 24-bit BMP through a byte sink. WriteBmp24 sends the two
 * headers, then the rows from the bottom up, gathered into buffered pieces. EncodeBmp24 drives it
 * with a sink that appends to a string reserved at Bmp24FileSize.
 */
#include "core/imaging/bmp_encoder.h"

#include <algorithm>
#include <vector>

namespace rotapix::core::imaging {
namespace {

constexpr uint32_t kHeadersSize = 14 + 40;
constexpr uint32_t kPixelsPerMetre = 2835;  // 72 dpi
constexpr size_t kPieceBytes = 256 * 1024;

// Little-endian, as every BMP field is.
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
    // Computed in 64 bits so that a large height times the row size cannot wrap.
    return kHeadersSize + static_cast<uint64_t>(RowStride(size.width, PixelFormat::Bgr24)) * size.height;
}

bool WriteBmp24(const Image& image, const ByteSink& sink) {
    if (image.Empty()) throw ImageError(ImageErrorKind::BadRequest, "There is no image to save");
    const uint32_t row_size = static_cast<uint32_t>(RowStride(image.width, PixelFormat::Bgr24));
    const uint32_t data_size = row_size * static_cast<uint32_t>(image.height);

    // Fields not set below stay zero from this initializer, including the compression and the
    // colour counts.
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

    // Whole rows gathered into pieces of up to kPieceBytes: one system write
    // per piece instead of per row, for one copy of memory that stays in cache.
    const size_t rows_per_piece = std::max<size_t>(1, kPieceBytes / row_size);
    // The buffer holds at most one piece and is no larger than the whole image. A 5760-byte row
    // gives 45 rows per piece, while a 10-row image gets a 10-row buffer.
    std::vector<uint8_t> piece(std::min<size_t>(rows_per_piece, static_cast<size_t>(image.height)) * row_size);
    size_t used = 0;
    for (int y = image.height - 1; y >= 0; --y) {
        const uint8_t* row = image.Row(y);
        uint8_t* to = piece.data() + used;
        if (image.format == PixelFormat::Grey8) {
            for (int x = 0; x < image.width; ++x) to[3 * x] = to[3 * x + 1] = to[3 * x + 2] = row[x];
            // Zeroes the padding bytes after the expanded pixels.
            std::fill(to + 3 * image.width, to + row_size, 0);
        } else {
            std::copy(row, row + row_size, to);
        }
        used += row_size;
        // A full piece or the top row flushes the buffer. If the sink refuses, the write stops at
        // once.
        if (used == piece.size() || y == 0) {
            if (!sink(piece.data(), used)) return false;
            used = 0;
        }
    }
    return true;
}

std::string EncodeBmp24(const Image& image) {
    return GuardMemory("save the image", [&] {
        std::string out;
        // The exact size is reserved so the string never regrows. An empty image skips this step,
        // and WriteBmp24 then throws BadRequest.
        if (!image.Empty()) out.reserve(static_cast<size_t>(Bmp24FileSize(image.Dimensions())));
        WriteBmp24(image, [&out](const uint8_t* data, size_t size) {
            out.append(reinterpret_cast<const char*>(data), size);
            return true;
        });
        return out;
    });
}

}  // namespace rotapix::core::imaging
