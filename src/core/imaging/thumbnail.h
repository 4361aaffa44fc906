#pragma once

#include <string_view>

#include "core/imaging/box_decode.h"

namespace rotapix::core::imaging {

inline constexpr int kThumbnailBox = 150;

// The thumbnail of an encoded image: DecodeForBox into box x box with the
// fast IDCT and Lanczos 3, on the calling thread only (the thumbnail loader
// runs several at once). Greyscale JPEGs give 8-bit grey thumbnails.
// `source_size` is the file's image size.
DecodedImage MakeThumbnail(std::string_view bytes, int box = kThumbnailBox);

}  // namespace rotapix::core::imaging
