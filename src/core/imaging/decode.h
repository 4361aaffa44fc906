#pragma once

#include <optional>
#include <string_view>

#include "core/imaging/image.h"

namespace rotapix::core::imaging {

// Encoded files are passed as bytes (std::string_view over what the platform's
// file system read); the caller does the file I/O.

struct DecodeOptions {
    // When set, a JPEG is decoded at the DCT scale DctScaleFor gives for this
    // size, so that the resampling filter still makes the final step. A zero
    // width or height leaves that dimension free. Unset: full size.
    std::optional<Size> shrink_target;
    // Faster, slightly less exact JPEG decoding (integer fast IDCT, plain
    // chroma upsampling) for thumbnails, which are reduced much further anyway.
    bool fast = false;
};

// The DCT scale, in eighths (1 to 8), at which to decode a JPEG of `source`
// size that is going to be resampled to `target`: the smallest whose result
// still covers the target on both axes, as shrink-on-load tools do. A zero
// or negative target dimension leaves that axis free (both free: 8). libjpeg's reduced IDCT
// low-passes each block, so a filter that averages when it shrinks gives a
// result within 40 dB PSNR of the one from the full-size decode (the imaging
// benchmark measures it for every filter); see DctScaleFor with a filter.
int DctScaleFor(Size source, Size target);

struct DecodedImage {
    Image image;
    Size source_size;  // the file's own size; larger than the image after DCT scaling
    // The data ended early (or was corrupt) and the decoder filled in what was
    // missing: a JPEG shows mid grey there, a BMP black. The image is usable;
    // callers that want only sound files check this.
    bool damaged = false;
};

// JPEG: baseline and progressive; colour (YCbCr or RGB) gives Bgr24,
// greyscale Grey8, CMYK and YCCK (Adobe's inverted form and plain) are
// converted to Bgr24. Throws ImageError: Undecodable for bad data, TooLarge
// over the pixel limit, OutOfMemory when the memory cannot be had.
DecodedImage DecodeJpeg(std::string_view bytes, const DecodeOptions& options = {});

// The image size from a JPEG's header alone, without decoding the pixels.
Size ReadJpegSize(std::string_view bytes);

// BMP: uncompressed 1, 4, 8, 16, 24 and 32 bits (with bit fields), core and
// info headers up to version 5, bottom-up and top-down. Always gives Bgr24.
DecodedImage DecodeBmp(std::string_view bytes);

inline bool IsJpeg(std::string_view bytes) {
    return bytes.substr(0, 3) == "\xFF\xD8\xFF";
}
inline bool IsBmp(std::string_view bytes) {
    return bytes.substr(0, 2) == "BM";
}

// Picks the decoder from the leading bytes, not from the file name; raises as
// DecodeJpeg does.
DecodedImage DecodeImage(std::string_view bytes, const DecodeOptions& options = {});

// Decoding options for the wallpaper of a placement style (item of `org2`) on
// a monitor: styles 3 to 5 scale the image to the monitor's height, width or
// both, so DCT scaling may reduce the decode to that; styles 0 to 2 hand the
// image over as decoded and always get it at full size.
DecodeOptions WallpaperDecodeOptions(int placement_style, Size monitor);

}  // namespace rotapix::core::imaging
