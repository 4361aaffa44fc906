#pragma once

#include <cstdint>
#include <vector>

#include "core/imaging/resample.h"

namespace rotapix::core::imaging {

inline constexpr int kWeightBits = 14;
inline constexpr int32_t kWeightOne = 1 << kWeightBits;

enum class Extreme { None, Darkest, Brightest };

// Fixed-point weights of one axis. Every target position takes exactly
// `taps` consecutive source pixels from first[i] (unused taps weigh 0, and
// every window lies inside the source); each target's weights sum to exactly
// kWeightOne, so a flat colour stays exactly that colour.
struct AxisWeights {
    int taps = 0;
    std::vector<int> first;
    std::vector<int16_t> weights;  // taps per target position
    Extreme extreme = Extreme::None;
    int extreme_mix = 0;  // 0..256: how far the projections move towards the extreme
};

AxisWeights ComputeAxisWeights(Filter filter, int source_size, int target_size);

}  // namespace rotapix::core::imaging
