#include <algorithm>
#include <vector>

#include "core/imaging/decode.h"
#include "core/imaging/jpeg_guard.h"

namespace rotapix::core::imaging {
namespace {

// Owns the guarded decompressor; every libjpeg call goes through the guard.
class JpegReader {
public:
    explicit JpegReader(std::string_view bytes) {
        if (!rotapix_jpeg_open(&jpeg_, reinterpret_cast<const unsigned char*>(bytes.data()),
                               static_cast<unsigned long>(bytes.size()))) {
            rotapix_jpeg_close(&jpeg_);  // no destructor runs for a constructor that throws
            Fail();
        }
    }
    ~JpegReader() { rotapix_jpeg_close(&jpeg_); }
    JpegReader(const JpegReader&) = delete;
    JpegReader& operator=(const JpegReader&) = delete;

    jpeg_decompress_struct& Info() { return jpeg_.info; }
    bool Damaged() const { return jpeg_.warnings > 0; }

    void Start() {
        if (!rotapix_jpeg_start(&jpeg_)) Fail();
    }
    unsigned Read(unsigned char** rows, unsigned count) {
        unsigned read = 0;
        if (!rotapix_jpeg_read(&jpeg_, rows, count, &read)) Fail();
        return read;
    }

private:
    [[noreturn]] void Fail() { throw ImageError(std::string("JPEG: ") + jpeg_.message); }

    RotapixJpeg jpeg_{};
};

int ScaledDimension(int size, int eighths) { return (size * eighths + 7) / 8; }

// The smallest DCT scale (in eighths) that keeps the decode at least
// kShrinkHeadroom times the target. Only 1/8 to 1/2 are offered: in
// libjpeg-turbo the 5/8..7/8 IDCTs are plain C and take about as long as a
// full-size decode with its SIMD IDCT.
int ChooseScale(Size source, const std::optional<Size>& target) {
    if (!target || (target->width <= 0 && target->height <= 0)) return 8;
    for (int eighths : {1, 2, 3, 4}) {
        const bool wide_enough =
            target->width <= 0 || ScaledDimension(source.width, eighths) >= kShrinkHeadroom * target->width;
        const bool tall_enough =
            target->height <= 0 || ScaledDimension(source.height, eighths) >= kShrinkHeadroom * target->height;
        if (wide_enough && tall_enough) return eighths;
    }
    return 8;
}

uint8_t Product255(unsigned a, unsigned b) { return static_cast<uint8_t>((a * b + 127) / 255); }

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

}  // namespace

Size ReadJpegSize(std::string_view bytes) {
    JpegReader reader(bytes);
    return {static_cast<int>(reader.Info().image_width), static_cast<int>(reader.Info().image_height)};
}

DecodedImage DecodeJpeg(std::string_view bytes, const DecodeOptions& options) {
    JpegReader reader(bytes);
    jpeg_decompress_struct& info = reader.Info();

    DecodedImage result;
    result.source_size = {static_cast<int>(info.image_width), static_cast<int>(info.image_height)};

    const bool cmyk = info.jpeg_color_space == JCS_CMYK || info.jpeg_color_space == JCS_YCCK;
    const bool grey = info.jpeg_color_space == JCS_GRAYSCALE;
    info.out_color_space = cmyk ? JCS_CMYK : grey ? JCS_GRAYSCALE : JCS_EXT_BGR;
    info.scale_num = static_cast<unsigned>(ChooseScale(result.source_size, options.shrink_target));
    info.scale_denom = 8;
    // The accurate integer IDCT by default: with SIMD it costs only about 10 %
    // more than the fast one, which loses detail at high quality settings.
    if (options.fast) {
        info.dct_method = JDCT_IFAST;
        info.do_fancy_upsampling = FALSE;
    }
    const int width = ScaledDimension(result.source_size.width, static_cast<int>(info.scale_num));
    const int height = ScaledDimension(result.source_size.height, static_cast<int>(info.scale_num));
    // Checked before libjpeg allocates anything for the image.
    result.image = AllocateImage(width, height, grey ? PixelFormat::Grey8 : PixelFormat::Bgr24);
    Image& image = result.image;

    reader.Start();
    if (static_cast<int>(info.output_width) != width || static_cast<int>(info.output_height) != height) {
        throw ImageError("JPEG: unexpected output size");
    }

    std::vector<uint8_t> cmyk_rows;
    const unsigned batch = info.rec_outbuf_height > 0 ? static_cast<unsigned>(info.rec_outbuf_height) : 1u;
    if (cmyk) cmyk_rows.resize(static_cast<size_t>(width) * 4 * batch);
    std::vector<unsigned char*> rows(batch);
    const bool inverted = info.saw_Adobe_marker != 0;

    int y = 0;
    while (y < height) {
        const unsigned count = std::min<unsigned>(batch, static_cast<unsigned>(height - y));
        for (unsigned i = 0; i < count; ++i) {
            rows[i] = cmyk ? cmyk_rows.data() + static_cast<size_t>(i) * width * 4 : image.Row(y + static_cast<int>(i));
        }
        const unsigned read = reader.Read(rows.data(), count);
        if (read == 0) break;  // cannot happen with an in-memory source, but never loop forever
        if (cmyk) {
            for (unsigned i = 0; i < read; ++i) CmykToBgr(rows[i], width, inverted, image.Row(y + static_cast<int>(i)));
        }
        y += static_cast<int>(read);
    }
    result.damaged = reader.Damaged() || y < height;
    return result;
}

}  // namespace rotapix::core::imaging
