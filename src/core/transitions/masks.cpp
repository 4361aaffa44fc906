#include "core/transitions/masks.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "core/transitions/axis.h"
#include "core/transitions/noise.h"

namespace rotapix::core::transitions {
namespace {

constexpr double kPi = 3.14159265358979323846;
// Soft edge per smoothing level, as a share of the edge's travel.
constexpr double kSmoothingStep = 0.02;

uint32_t Softness(int smoothing) {
    return static_cast<uint32_t>(std::max(0, smoothing) * kSmoothingStep * 65536.0);
}

template <typename Fraction>
Mask Fill(int width, int height, uint32_t softness, Fraction fraction) {
    Mask mask;
    mask.softness = softness;
    mask.thresholds.resize(static_cast<std::size_t>(width) * height);
    uint16_t* t = mask.thresholds.data();
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) *t++ = ToThreshold(fraction(x, y));
    }
    return mask;
}

// Grows from the centre.
Mask CircleMask(int width, int height, int smoothing) {
    const double cx = (width - 1) / 2.0, cy = (height - 1) / 2.0;
    const double reach = std::hypot(width / 2.0, height / 2.0);
    return Fill(width, height, Softness(smoothing),
                [&](int x, int y) { return std::sqrt((x - cx) * (x - cx) + (y - cy) * (y - cy)) / reach; });
}

// A 45 degree edge from the top left corner to the bottom right one.
Mask DiagonalMask(int width, int height, int smoothing) {
    const double span = std::max(1, width + height - 2);
    return Fill(width, height, Softness(smoothing), [&](int x, int y) { return (x + y) / span; });
}

// A clock hand from twelve o'clock, clockwise.
Mask RadialMask(int width, int height, int smoothing) {
    const double cx = (width - 1) / 2.0, cy = (height - 1) / 2.0;
    return Fill(width, height, Softness(smoothing), [&](int x, int y) {
        double angle = std::atan2(x - cx, cy - y);
        if (angle < 0) angle += 2 * kPi;
        return angle / (2 * kPi);
    });
}

// Even lines come down from the top while odd lines come up from the bottom.
Mask InterlacedMask(int width, int height) {
    const int line = std::max(1, height / 270);
    return Fill(width, height, 0, [&](int, int y) {
        const bool down = (y / line) % 2 == 0;
        return (down ? y : height - 1 - y) / static_cast<double>(height);
    });
}

// A straight edge; a smooth band fades over its width, a hard band dithers.
Mask WipeMask(int width, int height, Direction direction, int bandWidth, bool smoothBand, uint32_t seed) {
    const Axis axis{direction, width, height};
    const double length = axis.Length();
    const int band = std::max(0, bandWidth);
    if (band == 0 || smoothBand) {
        const auto softness = static_cast<uint32_t>(std::min(band * 65536.0 / length, double{1 << 24}));
        return Fill(width, height, softness, [&](int x, int y) { return axis.Along(x, y) / length; });
    }
    return Fill(width, height, 0, [&](int x, int y) {
        const double dither = CellNoise(static_cast<uint32_t>(y * width + x), seed);
        return (axis.Along(x, y) + band * dither) / (length + band);
    });
}

// Runs of the new picture trickle in from the start edge, each line across
// at its own pace; all of them arrive at the end.
Mask DripMask(int width, int height, Direction direction, uint32_t seed) {
    const Axis axis{direction, width, height};
    std::vector<double> delay(axis.Span());
    for (int v = 0; v < axis.Span(); ++v) {
        delay[v] = 0.5 * (0.65 * LineNoise(v / 24.0, seed) + 0.35 * CellNoise(v, seed + 1));
    }
    const double length = axis.Length();
    return Fill(width, height, 0, [&](int x, int y) {
        const double d = delay[axis.Across(x, y)];
        return d + axis.Along(x, y) / length * (1.0 - d);
    });
}

}  // namespace

uint16_t ToThreshold(double fraction) {
    return static_cast<uint16_t>(std::clamp(fraction * 65536.0, 0.0, 65535.0));
}

Mask BuildMask(const EffectSettings& settings, Direction direction, uint32_t seed, int width, int height) {
    switch (settings.kind) {
        case EffectKind::Blocks:
            if (settings.puzzle || settings.blockWidth <= 0 || settings.blockHeight <= 0) {
                return PuzzleMask(width, height, settings.dual, seed);
            }
            return BlocksMask(width, height, settings.blockWidth, settings.blockHeight, settings.dual, seed);
        case EffectKind::Circle: return CircleMask(width, height, settings.smoothing);
        case EffectKind::Diagonal: return DiagonalMask(width, height, settings.smoothing);
        case EffectKind::Drip: return DripMask(width, height, direction, seed);
        case EffectKind::Fuse: return FuseMask(width, height, seed);
        case EffectKind::Interlaced: return InterlacedMask(width, height);
        case EffectKind::Radial: return RadialMask(width, height, settings.smoothing);
        case EffectKind::Wipe: return WipeMask(width, height, direction, settings.bandWidth, settings.smoothBand, seed);
        default: throw std::invalid_argument("not an effect drawn by a mask");
    }
}

}  // namespace rotapix::core::transitions
