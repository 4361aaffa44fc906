#pragma once

#include <string_view>
#include <vector>

#include "core/imaging/image_reader.h"
#include "core/imaging/jpeg_guard.h"

namespace rotapix::core::imaging {

// Reads a JPEG from memory row by row at a chosen DCT scale; every libjpeg
// call goes through the guard, and every failure raises ImageError of the
// matching kind. Colour comes out as Bgr24 (CMYK and YCCK converted),
// greyscale as Grey8.
class JpegReader : public ImageReader {
public:
    // Reads the header; the bytes must outlive the reader.
    explicit JpegReader(std::string_view bytes);
    ~JpegReader() override;
    JpegReader(const JpegReader&) = delete;
    JpegReader& operator=(const JpegReader&) = delete;

    Size SourceSize() const override { return source_; }
    PixelFormat Format() const override { return grey_ ? PixelFormat::Grey8 : PixelFormat::Bgr24; }
    // libjpeg rounds the scaled size up.
    Size ScaledSize(int eighths) const override;
    // `fast`: the fast integer IDCT and plain chroma upsampling, for thumbnails.
    void Start(int eighths, bool fast) override;
    // Rows the data never reaches are filled black (and Damaged() set).
    void ReadRows(uint8_t* const* rows, int count) override;
    // libjpeg filled in corrupt or missing data (mid grey).
    bool Damaged() const override { return jpeg_.warnings > 0 || short_; }
    // libjpeg skips a baseline file's rows without their IDCT, upsampling and
    // colour conversion; a progressive one it holds whole first.
    bool CanStartPartWay() const override { return !jpeg_.info.progressive_mode; }
    void SkipRows(int count) override;

private:
    [[noreturn]] void Fail();

    RotapixJpeg jpeg_{};
    Size source_;
    Size output_;
    bool grey_ = false;
    bool cmyk_ = false;
    bool short_ = false;
    int next_row_ = 0;
    std::vector<uint8_t> cmyk_row_;
};

}  // namespace rotapix::core::imaging
