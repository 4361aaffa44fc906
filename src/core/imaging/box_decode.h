#pragma once

#include <string_view>

#include "core/imaging/decode.h"
#include "core/imaging/resample.h"

namespace rotapix::core::imaging {

// The size of an image reduced to fit in box_width x box_height with its
// proportions kept (rounded to nearest, at least 1); an image that already
// fits keeps its size.
Size FitWithin(int width, int height, int box_width, int box_height);

struct BoxDecodeOptions {
    Filter filter = Filter::Lanczos3;
    bool fast = false;  // the quicker, slightly less exact JPEG decode
    int workers = 1;    // below 1: one per processor core
};

// An encoded image (JPEG or BMP) reduced to FitWithin(box), for previews and
// thumbnails. A JPEG is decoded at the DCT scale that still covers that size,
// and its rows go through the resample as they are decoded, so besides the
// result only a strip of the box's width is held, whatever the file's size.
// `source_size` is the file's image size. ImageError as DecodeImage raises
// (BadRequest for an empty box).
DecodedImage DecodeForBox(std::string_view bytes, Size box, const BoxDecodeOptions& options = {});

}  // namespace rotapix::core::imaging
