/*
 * Chooses a reader from the leading bytes and runs it over the whole image, at full size or at a
 * reduced DCT scale. Each public decode goes through GuardMemory, so allocation failures become
 * ImageError(OutOfMemory). ReadWholeImage allocates the full output before it starts the reader
 * and then reads every row in one call.
 */
#include "core/imaging/decode.h"

#include <vector>

#include "core/imaging/bmp_reader.h"
#include "core/imaging/jpeg_reader.h"

namespace rotapix::core::imaging {
namespace {

DecodedImage Decode(ImageReader& reader, const DecodeOptions& options) {
    // Without a target the scale is 8, full size. BMP readers ignore the scale because their
    // ScaledSize is the source size.
    const int eighths = options.shrink_target ? DctScaleFor(reader.SourceSize(), *options.shrink_target) : 8;
    return ReadWholeImage(reader, eighths, options.fast);
}

}  // namespace

int DctScaleFor(Size source, Size target) {
    if (target.width <= 0 && target.height <= 0) return 8;  // nothing to cover: no reason to lose pixels
    // Takes the first scale whose rounded-up size covers the target. For 4000 x 3000 with a target
    // of 800 x 0: at 1/8 the width is 500 < 800, at 2/8 it is (8000 + 7) / 8 = 1000, so the result
    // is 2. If no scale from 1 to 7 covers the target, the scale is 8.
    for (int eighths = 1; eighths < 8; ++eighths) {
        // libjpeg's scaled size, rounded up.
        const bool wide_enough = target.width <= 0 || (source.width * eighths + 7) / 8 >= target.width;
        const bool tall_enough = target.height <= 0 || (source.height * eighths + 7) / 8 >= target.height;
        if (wide_enough && tall_enough) return eighths;
    }
    return 8;
}

std::unique_ptr<ImageReader> OpenImage(std::string_view bytes) {
    // JPEG is tested first, by its three-byte marker. Empty input gets its own message, though
    // both failures are Undecodable.
    if (IsJpeg(bytes)) return std::make_unique<JpegReader>(bytes);
    if (IsBmp(bytes)) return std::make_unique<BmpReader>(bytes);
    throw ImageError(ImageErrorKind::Undecodable, bytes.empty() ? "The image file is empty" : "Unknown image format");
}

DecodedImage ReadWholeImage(ImageReader& reader, int eighths, bool fast) {
    const Size size = reader.ScaledSize(eighths);
    DecodedImage result;
    result.source_size = reader.SourceSize();
    // Allocating here runs the size checks before Start, so an oversized header is refused before
    // the decoder does any work.
    result.image = AllocateImage(size.width, size.height, reader.Format());
    reader.Start(eighths, fast);
    std::vector<uint8_t*> rows(static_cast<size_t>(size.height));
    for (int y = 0; y < size.height; ++y) rows[y] = result.image.Row(y);
    reader.ReadRows(rows.data(), size.height);
    result.damaged = reader.Damaged();
    return result;
}

DecodedImage DecodeJpeg(std::string_view bytes, const DecodeOptions& options) {
    return GuardMemory("decode the image", [&] {
        JpegReader reader(bytes);
        return Decode(reader, options);
    });
}

Size ReadJpegSize(std::string_view bytes) {
    return GuardMemory("read the image", [&] { return JpegReader(bytes).SourceSize(); });
}

DecodedImage DecodeBmp(std::string_view bytes) {
    return GuardMemory("decode the image", [&] {
        BmpReader reader(bytes);
        return Decode(reader, {});
    });
}

DecodedImage DecodeImage(std::string_view bytes, const DecodeOptions& options) {
    return GuardMemory("decode the image", [&] { return Decode(*OpenImage(bytes), options); });
}

DecodeOptions WallpaperDecodeOptions(int placement_style, Size monitor) {
    DecodeOptions options;
    switch (placement_style) {
        // A zero dimension leaves that axis free, so style 3 limits only the height, style 4 only
        // the width, and style 5 needs the image to cover both.
        case 3: options.shrink_target = Size{0, monitor.height}; break;
        case 4: options.shrink_target = Size{monitor.width, 0}; break;
        case 5: options.shrink_target = monitor; break;
        default: break;
    }
    return options;
}

}  // namespace rotapix::core::imaging
