#pragma once

#include <string_view>

#include "core/imaging/decode.h"

namespace rotapix::core::imaging {

inline constexpr int kThumbnailBox = 150;

// The size of an image reduced to fit in box_width x box_height with its
// proportions kept (rounded to nearest, at least 1); an image that already
// fits keeps its size.
Size FitWithin(int width, int height, int box_width, int box_height);

// The thumbnail of an encoded image: decoded with DCT scaling and the fast
// IDCT, then reduced with Lanczos 3 to FitWithin(box, box). Greyscale JPEGs
// give 8-bit grey thumbnails. `source_size` is the file's image size.
DecodedImage MakeThumbnail(std::string_view bytes, int box = kThumbnailBox);

}  // namespace rotapix::core::imaging
