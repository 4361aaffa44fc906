#pragma once

#include <array>
#include <cstdint>

#include "core/imaging/image_reader.h"

namespace rotapix::core::imaging {

struct BmpHeader {
    int width = 0;
    int height = 0;
    bool top_down = false;
    int bits = 0;
    uint32_t compression = 0;
    uint32_t masks[3] = {0, 0, 0};           // red, green, blue
    std::array<uint8_t, 256 * 3> palette{};  // blue, green, red
};

// BMP: uncompressed 1, 4, 8, 16, 24 and 32 bits (with bit fields), core and
// info headers up to version 5, bottom-up and top-down; always Bgr24. The
// header is read and checked against the pixel limit on construction; rows
// the data does not reach come out black.
class BmpReader : public ImageReader {
public:
    explicit BmpReader(std::string_view data);

    Size SourceSize() const override { return {header_.width, header_.height}; }
    PixelFormat Format() const override { return PixelFormat::Bgr24; }
    Size ScaledSize(int) const override { return SourceSize(); }
    void Start(int, bool) override {}
    void ReadRows(uint8_t* const* rows, int count) override;
    bool Damaged() const override { return damaged_; }
    bool CanStartPartWay() const override { return true; }
    void SkipRows(int count) override { next_row_ += count; }

private:
    std::string_view data_;
    BmpHeader header_;
    uint32_t offset_ = 0;
    int next_row_ = 0;
    bool damaged_ = false;
};

}  // namespace rotapix::core::imaging
