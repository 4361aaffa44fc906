#pragma once

// Timing shared by the whole-picture effects (internal).

#include <cmath>
#include <cstdint>

#include "core/transitions/easing.h"

namespace rotapix::core::transitions {

// A mixing weight of 256 for a fraction.
inline uint32_t Weight(double fraction) {
    return static_cast<uint32_t>(std::lround(fraction * 256.0));
}

// 0 at both ends, 1 half-way.
inline double Peak(double progress) {
    return 1.0 - std::abs(2.0 * progress - 1.0);
}

// The cross-fade under blur and pixelation happens mostly while they hide it.
inline uint32_t HiddenFade(double progress) {
    return Weight(SmoothBetween(0.25, 0.75, progress));
}

}  // namespace rotapix::core::transitions
