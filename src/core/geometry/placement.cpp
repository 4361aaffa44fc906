#include "core/geometry/placement.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace rotapix::core::geometry {
namespace {

// Round to nearest with ties to even, independent of the FPU rounding mode.
double RoundHalfEven(double x) {
    if (std::fabs(x - std::trunc(x)) == 0.5) return 2.0 * std::round(x / 2.0);
    return std::round(x);
}

// a × b / c, rounded half to even. The product is a 32-bit integer product
// and wraps on overflow as the original integer arithmetic did (only
// absurd sizes of over two thousand million pixels reach that); the division
// is in floating point. Nothing when dividing by zero. The quotient of two
// 32-bit integers is exact enough in double that no false tie can appear.
std::optional<int> Ratio(int a, int b, int c) {
    if (c == 0) return std::nullopt;
    const auto product = static_cast<std::int32_t>(static_cast<std::uint32_t>(a) * static_cast<std::uint32_t>(b));
    const double rounded = RoundHalfEven(static_cast<double>(product) / c);
    if (rounded < std::numeric_limits<int>::min() || rounded > std::numeric_limits<int>::max()) return std::nullopt;
    return static_cast<int>(rounded);
}

std::optional<PixelSize> FitHeight(PixelSize source, PixelSize target) {
    const auto width = Ratio(source.width, target.height, source.height);
    if (!width) return std::nullopt;
    return PixelSize{*width, target.height};
}

std::optional<PixelSize> FitWidth(PixelSize source, PixelSize target) {
    const auto height = Ratio(source.height, target.width, source.width);
    if (!height) return std::nullopt;
    return PixelSize{target.width, *height};
}

}  // namespace

std::optional<PixelSize> StyleScaledSize(int style, PixelSize source, PixelSize picture, PixelSize target) {
    switch (style) {
        case kStyleFitHeight: return FitHeight(source, target);
        case kStyleFitWidth: return FitWidth(source, target);
        case kStyleAutomatic: {
            // Width the picture would have fitted to the target's height; when
            // narrower than the target, fit the width instead, so the result
            // always covers the target.
            const auto fittedWidth = Ratio(target.height, picture.width, picture.height);
            if (!fittedWidth) return std::nullopt;
            return target.width > *fittedWidth ? FitWidth(source, target) : FitHeight(source, target);
        }
        default: return std::nullopt;
    }
}

WallpaperResample PlanWallpaperResample(int style, PixelSize source, PixelSize picture, PixelSize monitor) {
    if (style != kStyleFitHeight && style != kStyleFitWidth && style != kStyleAutomatic) return {};
    const auto scaled = StyleScaledSize(style, source, picture, monitor);
    if (!scaled) return {WallpaperResample::Action::Fail, {}};
    // The resample makes any size below 1 pixel 1 pixel.
    const PixelSize size{scaled->width < 1 ? 1 : scaled->width, scaled->height < 1 ? 1 : scaled->height};
    if (size == source) return {WallpaperResample::Action::Keep, size};
    return {WallpaperResample::Action::Resample, size};
}

WallpaperRegistryValues RegistryValuesForStyle(int style) {
    // Pre-scaled styles are shown centred so the surplus is cropped evenly.
    switch (style) {
        case kStyleTile: return {"1", "1"};
        case kStyleStretch: return {"2", "0"};
        default: return {"0", "0"};
    }
}

std::optional<std::string> NewSizePreviewText(int style, PixelSize picture, PixelSize primaryScreen,
                                              Language language) {
    const auto size = StyleScaledSize(style, picture, picture, primaryScreen);
    if (!size) return std::nullopt;
    return CatalogueText("IDS_12", language) + std::to_string(size->width) + " x " + std::to_string(size->height);
}

}  // namespace rotapix::core::geometry
