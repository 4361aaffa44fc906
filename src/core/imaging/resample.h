#pragma once

#include <optional>

#include "core/imaging/image.h"

namespace rotapix::core::imaging {

// The resampling filters, numbered as the items of the filter choice.
enum class Filter {
    None,                 // plain pixel stretch: each target pixel copies the source pixel at its top-left corner
    Triangle,             // tent
    Hermite,              // cubic with flat ends
    Bell,                 // quadratic B-spline
    BSpline,              // cubic B-spline (smooth, no ringing)
    Lanczos3,             // windowed sinc, 3 lobes (sharpest)
    Mitchell,             // Mitchell-Netravali cubic, B = C = 1/3
    Nearest,              // the source pixel under the target pixel's centre
    Linear,               // interpolates the two nearest source pixels; no averaging when shrinking
    FastLinear,           // the same from the top-left corner as in the plain stretch
    Bilinear,             // tent
    Bicubic,              // Catmull-Rom cubic (Keys, a = -0.5)
    ProjectBlackOnWhite,  // tent, pulled towards the darkest source pixel
    ProjectWhiteOnBlack,  // tent, pulled towards the brightest source pixel
};
inline constexpr int kFilterCount = 14;

std::optional<Filter> FilterFromIndex(int index);

// The DCT scale (eighths) at which to decode a JPEG that `filter` then
// resamples from `source` to `target` size. DctScaleFor's, except where a
// reduced decode would change what the filter does:
// - Linear and FastLinear interpolate between two source pixels without
//   averaging, so their result from a full-size decode keeps the pixel-level
//   detail (and aliasing) that any reduced decode has already averaged away:
//   measured on 24 Mpx photos, 37 dB against the full-size path at the
//   smallest covering scale, and the 5/8 to 7/8 scales that would come closer
//   cost as much as the full decode. They decode at full size.
// - The projections keep thin lines by pulling towards the extreme of the
//   pixels they cover; a reduced decode would average the lines away first.
// - None and Nearest pick single pixels either way; the reduced decode only
//   makes them alias less.
int DctScaleFor(Size source, Size target, Filter filter);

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
//
// Both passes are split by rows over `workers` threads (below 1: one per
// processor core); the bytes are the same whatever the count. ImageError:
// TooLarge for a target over the pixel limit (checked before anything is
// built for it), OutOfMemory when the memory cannot be had.
Image Resample(const Image& image, int width, int height, Filter filter, int workers = 0);

}  // namespace rotapix::core::imaging
