#include "core/imaging/jpeg_reader.h"

#include <cstring>

namespace rotapix::core::imaging {
namespace {

uint8_t Product255(unsigned a, unsigned b) {
    return static_cast<uint8_t>((a * b + 127) / 255);
}

// Adobe applications write CMYK inverted (0 = full ink) and mark the file
// with their APP14 marker; without the marker the values are taken as plain.
void CmykToBgr(const uint8_t* cmyk, int width, bool inverted, uint8_t* bgr) {
    for (int x = 0; x < width; ++x, cmyk += 4, bgr += 3) {
        unsigned c = cmyk[0], m = cmyk[1], y = cmyk[2], k = cmyk[3];
        if (!inverted) c = 255 - c, m = 255 - m, y = 255 - y, k = 255 - k;
        bgr[0] = Product255(y, k);
        bgr[1] = Product255(m, k);
        bgr[2] = Product255(c, k);
    }
}

ImageErrorKind KindOf(int failure) {
    switch (failure) {
        case ROTAPIX_JPEG_TOO_LARGE: return ImageErrorKind::TooLarge;
        case ROTAPIX_JPEG_OUT_OF_MEMORY: return ImageErrorKind::OutOfMemory;
        default: return ImageErrorKind::Undecodable;
    }
}

}  // namespace

JpegReader::JpegReader(std::string_view bytes) {
    if (!rotapix_jpeg_open(&jpeg_, reinterpret_cast<const unsigned char*>(bytes.data()),
                           static_cast<unsigned long>(bytes.size()))) {
        rotapix_jpeg_close(&jpeg_);  // no destructor runs for a constructor that throws; the message stays
        Fail();
    }
    const jpeg_decompress_struct& info = jpeg_.info;
    source_ = {static_cast<int>(info.image_width), static_cast<int>(info.image_height)};
    cmyk_ = info.jpeg_color_space == JCS_CMYK || info.jpeg_color_space == JCS_YCCK;
    grey_ = info.jpeg_color_space == JCS_GRAYSCALE;
}

JpegReader::~JpegReader() {
    rotapix_jpeg_close(&jpeg_);
}

void JpegReader::Fail() {
    throw ImageError(KindOf(jpeg_.failure), std::string("JPEG: ") + jpeg_.message);
}

Size JpegReader::ScaledSize(int eighths) const {
    return {(source_.width * eighths + 7) / 8, (source_.height * eighths + 7) / 8};
}

void JpegReader::Start(int eighths, bool fast) {
    jpeg_decompress_struct& info = jpeg_.info;
    info.out_color_space = cmyk_ ? JCS_CMYK : grey_ ? JCS_GRAYSCALE : JCS_EXT_BGR;
    info.scale_num = static_cast<unsigned>(eighths);
    info.scale_denom = 8;
    // The accurate integer IDCT by default: with SIMD it costs only about 10 %
    // more than the fast one, which loses detail at high quality settings.
    if (fast) {
        info.dct_method = JDCT_IFAST;
        info.do_fancy_upsampling = FALSE;
    }
    output_ = ScaledSize(eighths);
    if (!rotapix_jpeg_start(&jpeg_)) Fail();
    if (static_cast<int>(info.output_width) != output_.width ||
        static_cast<int>(info.output_height) != output_.height) {
        throw ImageError(ImageErrorKind::Undecodable, "JPEG: unexpected output size");
    }
    if (cmyk_) cmyk_row_.resize(static_cast<size_t>(output_.width) * 4);
}

void JpegReader::SkipRows(int count) {
    unsigned skipped = 0;
    if (!rotapix_jpeg_skip(&jpeg_, static_cast<unsigned>(count), &skipped)) Fail();
    next_row_ += count;
    if (static_cast<int>(skipped) < count) short_ = true;
}

void JpegReader::ReadRows(uint8_t* const* rows, int count) {
    const size_t row_bytes = static_cast<size_t>(output_.width) * BytesPerPixel(Format());
    for (int i = 0; i < count;) {
        unsigned char* target = cmyk_ ? cmyk_row_.data() : rows[i];
        unsigned read = 0;
        if (!short_ && next_row_ < output_.height) {
            // CMYK goes one row at a time through the conversion buffer.
            const unsigned wanted = cmyk_ ? 1u : static_cast<unsigned>(count - i);
            if (!rotapix_jpeg_read(&jpeg_, cmyk_ ? &target : const_cast<unsigned char**>(rows + i), wanted, &read)) {
                Fail();
            }
        }
        if (read == 0) {  // cannot happen with an in-memory source, but never loop forever
            short_ = true;
            std::memset(rows[i], 0, row_bytes);
            ++i, ++next_row_;
            continue;
        }
        if (cmyk_) CmykToBgr(cmyk_row_.data(), output_.width, jpeg_.info.saw_Adobe_marker != 0, rows[i]);
        i += static_cast<int>(read);
        next_row_ += static_cast<int>(read);
    }
}

}  // namespace rotapix::core::imaging
