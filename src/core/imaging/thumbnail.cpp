/*
 * Decodes an encoded image into a square `box` by `box` through DecodeForBox, fast option set.
 */
#include "core/imaging/thumbnail.h"

namespace rotapix::core::imaging {

DecodedImage MakeThumbnail(std::string_view bytes, int box) {
    BoxDecodeOptions options;
    options.fast = true;
    return DecodeForBox(bytes, {box, box}, options);
}

}  // namespace rotapix::core::imaging
