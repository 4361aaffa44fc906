#pragma once

// Reveal masks of the in-place effects (internal): each pixel turns from the
// old picture to the new one once the progress passes its threshold, so the
// new area can only grow.

#include <cstdint>
#include <vector>

#include "core/transitions/effect_settings.h"

namespace rotapix::core::transitions {

struct Mask {
    // Per pixel, row by row: the pixel is new once progress * 65536 passes it.
    std::vector<uint16_t> thresholds;
    // Width of the soft edge in threshold units; 0 is a hard edge.
    uint32_t softness = 0;
};

uint16_t ToThreshold(double fraction);

Mask BuildMask(const EffectSettings& settings, Direction direction, uint32_t seed, int width, int height);

// Families, in their own files.
Mask BlocksMask(int width, int height, int blockWidth, int blockHeight, bool dual, uint32_t seed);
Mask PuzzleMask(int width, int height, bool dual, uint32_t seed);
Mask FuseMask(int width, int height, uint32_t seed);

}  // namespace rotapix::core::transitions
