#include "core/imaging/thumbnail.h"

#include <algorithm>
#include <cmath>

#include "core/imaging/resample.h"

namespace rotapix::core::imaging {
namespace {

int ScaledRounded(int size, int numerator, int denominator) {
    return std::max(1, static_cast<int>(std::lround(static_cast<double>(size) * numerator / denominator)));
}

}  // namespace

Size FitWithin(int width, int height, int box_width, int box_height) {
    if (width <= box_width && height <= box_height) return {width, height};
    // Wider than the box's proportions: the width binds.
    if (int64_t{width} * box_height >= int64_t{height} * box_width) {
        return {box_width, ScaledRounded(height, box_width, width)};
    }
    return {ScaledRounded(width, box_height, height), box_height};
}

DecodedImage MakeThumbnail(std::string_view bytes, int box) {
    DecodeOptions options;
    options.fast = true;
    if (IsJpeg(bytes)) {
        // The header gives the thumbnail's size, and so how far DCT scaling may go.
        const Size source = ReadJpegSize(bytes);
        options.shrink_target = FitWithin(source.width, source.height, box, box);
    }
    DecodedImage decoded = DecodeImage(bytes, options);
    const Size size = FitWithin(decoded.source_size.width, decoded.source_size.height, box, box);
    decoded.image = Resample(decoded.image, size.width, size.height, Filter::Lanczos3);
    return decoded;
}

}  // namespace rotapix::core::imaging
