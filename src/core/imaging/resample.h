#pragma once

#include <optional>

#include "core/imaging/image.h"

namespace rotapix::core::imaging {

// The resampling filters, numbered as the items of the filter choice.
enum class Filter {
    None,         // plain pixel stretch: each target pixel copies the source pixel at its top-left corner
    Triangle,     // tent
    Hermite,      // cubic with flat ends
    Bell,         // quadratic B-spline
    BSpline,      // cubic B-spline (smooth, no ringing)
    Lanczos3,     // windowed sinc, 3 lobes (sharpest)
    Mitchell,     // Mitchell-Netravali cubic, B = C = 1/3
    Nearest,      // the source pixel under the target pixel's centre
    Linear,       // interpolates the two nearest source pixels; no averaging when shrinking
    FastLinear,   // the same from the top-left corner as in the plain stretch
    Bilinear,     // tent
    Bicubic,      // Catmull-Rom cubic (Keys, a = -0.5)
    ProjectBlackOnWhite,  // tent, pulled towards the darkest source pixel
    ProjectWhiteOnBlack,  // tent, pulled towards the brightest source pixel
};
inline constexpr int kFilterCount = 14;

std::optional<Filter> FilterFromIndex(int index);

// The image at exactly width x height; sizes below 1 become 1. Separable: the
// filter runs along each axis whose size changes (an unchanged axis is left
// alone, so an equal size gives an unchanged copy). The kernels from Triangle
// to the projections are stretched by the shrink factor, so every source
// pixel counts when shrinking; None, Nearest, Linear and FastLinear only
// interpolate, which is cheap and aliases when shrinking a lot.
//
// The projections are for line art and text: when shrinking, thin lines
// would fade into the paper, so each target pixel is pulled from the average
// towards the extreme of the pixels it covers, the more the stronger the
// shrink (by 1 - 1/factor: half way at 2x, 3/4 at 4x). Black-on-white keeps
// dark ink, white-on-black bright lines. Enlarging they act as the tent.
Image Resample(const Image& image, int width, int height, Filter filter);

}  // namespace rotapix::core::imaging
