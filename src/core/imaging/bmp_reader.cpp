/*
 * Decodes uncompressed BMP files with OS/2 core or Windows info headers into 24-bit rows in blue,
 * green, red order. The constructor checks the signature, parses the header into a palette or
 * channel masks, and reads the pixel offset. ReadRows then decodes rows from top to bottom across
 * calls, counting them in next_row_, and marks the reader damaged when the data ends early. Any
 * malformed header becomes an Undecodable ImageError.
 */
#include "core/imaging/bmp_reader.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace rotapix::core::imaging {
namespace {

constexpr uint32_t kBiRgb = 0;
constexpr uint32_t kBiBitfields = 3;
constexpr uint32_t kBiAlphaBitfields = 6;
constexpr size_t kFileHeaderSize = 14;

[[noreturn]] void Fail(const char* what) {
    throw ImageError(ImageErrorKind::Undecodable, std::string("BMP: ") + what);
}

// Reads little-endian fields, failing instead of reading past the end.
class Bytes {
public:
    explicit Bytes(std::string_view data) : data_(data) {}
    size_t Size() const { return data_.size(); }
    uint8_t U8(size_t at) const {
        if (at >= data_.size()) Fail("the file is cut short");
        return static_cast<uint8_t>(data_[at]);
    }
    // Each byte goes through U8's bounds check, so a field that straddles the end fails instead of
    // reading past it.
    uint16_t U16(size_t at) const { return static_cast<uint16_t>(U8(at) | U8(at + 1) << 8); }
    uint32_t U32(size_t at) const { return U16(at) | static_cast<uint32_t>(U16(at + 2)) << 16; }
    const uint8_t* Data() const { return reinterpret_cast<const uint8_t*>(data_.data()); }

private:
    std::string_view data_;
};

// One colour channel described by a bit mask, scaled to 0..255.
class Channel {
public:
    explicit Channel(uint32_t mask) : mask_(mask) {
        if (mask == 0) return;
        while (!(mask & 1)) mask >>= 1, ++shift_;
        max_ = mask;
        // Only a run of ones gives zero when ANDed with itself plus one. Max 5 (binary 101) gives
        // 5 & 6 = 4 and fails.
        if ((max_ & (max_ + 1)) != 0) Fail("colour masks must be contiguous");
    }
    uint8_t Extract(uint32_t pixel) const {
        if (max_ == 0) return 0;
        // Scales 0..max_ to 0..255 with rounding. With max 31, a value of 16 gives (4080 + 15) /
        // 31 = 132.
        return static_cast<uint8_t>((static_cast<uint64_t>((pixel & mask_) >> shift_) * 255 + max_ / 2) / max_);
    }

private:
    uint32_t mask_ = 0;
    int shift_ = 0;
    uint32_t max_ = 0;
};

BmpHeader ReadHeader(const Bytes& bytes) {
    BmpHeader header;
    const uint32_t info_size = bytes.U32(kFileHeaderSize);
    const size_t info = kFileHeaderSize;
    int32_t height = 0;
    // The core header has 16-bit unsigned sizes, so it is never top-down, and it has no
    // compression field.
    if (info_size == 12) {  // OS/2 core header
        header.width = bytes.U16(info + 4);
        height = bytes.U16(info + 6);
        header.bits = bytes.U16(info + 10);
    } else if (info_size >= 40 && info_size <= 124) {
        header.width = static_cast<int32_t>(bytes.U32(info + 4));
        height = static_cast<int32_t>(bytes.U32(info + 8));
        header.bits = bytes.U16(info + 14);
        header.compression = bytes.U32(info + 16);
    } else {
        Fail("unknown header version");
    }
    // Negating INT32_MIN overflows, so it is rejected before the sign is taken.
    if (height == INT32_MIN) Fail("bad height");
    header.top_down = height < 0;
    header.height = height < 0 ? -height : height;

    const bool bitfields = header.compression == kBiBitfields || header.compression == kBiAlphaBitfields;
    if (header.compression != kBiRgb && !bitfields) Fail("compressed bitmaps are not supported");
    if (bitfields && header.bits != 16 && header.bits != 32) Fail("bit fields need 16 or 32 bits");
    if (header.bits == 16 && !bitfields) {
        // Default 16-bit layout, with five bits per channel.
        header.masks[0] = 0x7C00, header.masks[1] = 0x03E0, header.masks[2] = 0x001F;
    } else if (header.bits == 32 && !bitfields) {
        header.masks[0] = 0xFF0000, header.masks[1] = 0x00FF00, header.masks[2] = 0x0000FF;
    } else if (bitfields) {
        // Right after the 40 bytes of the basic fields, whether or not the header holds them.
        for (int i = 0; i < 3; ++i) header.masks[i] = bytes.U32(info + 40 + 4 * i);
    }

    if (header.bits == 1 || header.bits == 4 || header.bits == 8) {
        // Core headers store 3-byte colour entries. Info headers store 4-byte entries along with a
        // count of used colours.
        const size_t entry = info_size == 12 ? 3 : 4;
        const uint32_t used = info_size == 12 ? 0 : bytes.U32(info + 32);
        // A count of zero, or one above what the depth can index, means the full table, for
        // example 256 for 8 bits.
        const uint32_t colours = used == 0 || used > (1u << header.bits) ? 1u << header.bits : used;
        const size_t table = info + info_size;
        for (uint32_t i = 0; i < colours; ++i) {
            for (int c = 0; c < 3; ++c) header.palette[i * 3 + c] = bytes.U8(table + i * entry + c);
        }
    } else if (header.bits != 16 && header.bits != 24 && header.bits != 32) {
        Fail("unsupported bit depth");
    }
    return header;
}

void DecodeRow(const BmpHeader& header, const Channel (&channels)[3], const uint8_t* in, uint8_t* out) {
    const int width = header.width;
    switch (header.bits) {
        case 1:
        case 4:
        case 8: {
            const int per_byte = 8 / header.bits;
            const unsigned mask = (1u << header.bits) - 1;
            for (int x = 0; x < width; ++x, out += 3) {
                // Pixels are packed from the high bits. At 4 bits, x 0 takes shift 4 and x 1 takes
                // shift 0.
                const int shift = 8 - header.bits * (x % per_byte + 1);
                const uint8_t* colour = &header.palette[((in[x / per_byte] >> shift) & mask) * 3];
                out[0] = colour[0], out[1] = colour[1], out[2] = colour[2];
            }
            break;
        }
        case 24: std::copy(in, in + width * 3, out); break;
        default: {
            const int bytes = header.bits / 8;
            for (int x = 0; x < width; ++x, in += bytes, out += 3) {
                uint32_t pixel = 0;
                // 16- and 32-bit pixels are assembled little-endian, then each channel is
                // extracted by its mask.
                for (int i = 0; i < bytes; ++i) pixel |= static_cast<uint32_t>(in[i]) << (8 * i);
                // Masks are ordered red, green, blue, while the output is blue, green, red.
                out[0] = channels[2].Extract(pixel);
                out[1] = channels[1].Extract(pixel);
                out[2] = channels[0].Extract(pixel);
            }
            break;
        }
    }
}

}  // namespace

BmpReader::BmpReader(std::string_view data) : data_(data) {
    const Bytes bytes(data);
    if (bytes.Size() < kFileHeaderSize || data.substr(0, 2) != "BM") Fail("not a bitmap file");
    header_ = ReadHeader(bytes);
    offset_ = bytes.U32(10);
    if (header_.width < 1 || header_.height < 1) Fail("the image has no pixels");
    CheckImageSize(header_.width, header_.height);
}

void BmpReader::ReadRows(uint8_t* const* rows, int count) {
    const Bytes bytes(data_);
    const Channel channels[3] = {Channel(header_.masks[0]), Channel(header_.masks[1]), Channel(header_.masks[2])};
    // Rows are padded to 4 bytes; rows the data does not reach stay black.
    const uint64_t row_size = (static_cast<uint64_t>(header_.width) * header_.bits + 31) / 32 * 4;
    for (int i = 0; i < count; ++i, ++next_row_) {
        // The row counted next_row_ from the top is stored at that same index in a top-down file,
        // and is otherwise counted from the end.
        const int stored = header_.top_down ? next_row_ : header_.height - 1 - next_row_;
        const uint64_t start = offset_ + row_size * static_cast<uint64_t>(stored);
        if (start + row_size > bytes.Size()) {
            damaged_ = true;
            std::fill(rows[i], rows[i] + 3 * header_.width, 0);
            continue;
        }
        DecodeRow(header_, channels, bytes.Data() + start, rows[i]);
    }
}

}  // namespace rotapix::core::imaging
