#include "core/geometry/preview.h"

#include <cstdint>

namespace rotapix::core::geometry {
namespace {

// a × b / c to the nearest integer, halves to even; exact in 64-bit integers.
int RatioHalfEven(int64_t a, int64_t b, int64_t c) {
    const int64_t product = a * b;
    int64_t quotient = product / c;
    const int64_t twiceRest = 2 * (product % c);
    if (twiceRest > c || (twiceRest == c && quotient % 2 != 0)) ++quotient;
    return static_cast<int>(quotient);
}

bool HasArea(PixelSize size) {
    return size.width > 0 && size.height > 0;
}

}  // namespace

std::optional<ScreenRect> ShownPictureRect(PixelSize control, PixelSize picture) {
    if (!HasArea(control) || !HasArea(picture)) return std::nullopt;
    ScreenRect shown;
    // Wider than the picture: the picture fills the height.
    if (int64_t{control.width} * picture.height > int64_t{picture.width} * control.height) {
        const int width = RatioHalfEven(picture.width, control.height, picture.height);
        shown.left = (control.width - width) / 2 + 1;
        shown.right = shown.left + width - 1;
        shown.bottom = control.height;
    } else {
        const int height = RatioHalfEven(picture.height, control.width, picture.width);
        shown.right = control.width;
        shown.top = (control.height - height) / 2 + 1;
        shown.bottom = shown.top + height - 1;
    }
    if (shown.right <= shown.left || shown.bottom <= shown.top) return std::nullopt;
    return shown;
}

std::optional<PixelSize> FitThumbnail(PixelSize shown, PixelSize requested) {
    if (!HasArea(shown) || !HasArea(requested)) return std::nullopt;
    // The picture is wider than the space asked for: its height shrinks.
    const PixelSize fitted =
        int64_t{shown.width} * requested.height > int64_t{requested.width} * shown.height
            ? PixelSize{requested.width, RatioHalfEven(requested.width, shown.height, shown.width)}
            : PixelSize{RatioHalfEven(requested.height, shown.width, shown.height), requested.height};
    // A sliver that rounds to nothing makes no bitmap.
    if (!HasArea(fitted)) return std::nullopt;
    return fitted;
}

}  // namespace rotapix::core::geometry
