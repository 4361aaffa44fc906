#pragma once

// Pixel access and arithmetic shared by the effects (internal).

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "core/transitions/frame.h"

namespace rotapix::core::transitions {

inline const uint8_t* RowOf(const ConstFrame& frame, int y) {
    return frame.pixels + static_cast<std::ptrdiff_t>(y) * frame.stride;
}

inline uint8_t* RowOf(const Frame& frame, int y) {
    return frame.pixels + static_cast<std::ptrdiff_t>(y) * frame.stride;
}

inline uint32_t Load(const uint8_t* row, int x) {
    uint32_t pixel;
    std::memcpy(&pixel, row + 4 * static_cast<std::ptrdiff_t>(x), 4);
    return pixel;
}

inline void Store(uint8_t* row, int x, uint32_t pixel) {
    std::memcpy(row + 4 * static_cast<std::ptrdiff_t>(x), &pixel, 4);
}

// from + (to - from) * weight / 256 in every byte, rounded down; weight 0
// gives `from` and 256 gives `to` exactly. Two bytes per multiply.
inline uint32_t Mix(uint32_t from, uint32_t to, uint32_t weight) {
    constexpr uint32_t kLanes = 0x00FF00FFu;
    const uint32_t keep = 256 - weight;
    const uint32_t low = (((from & kLanes) * keep + (to & kLanes) * weight) >> 8) & kLanes;
    const uint32_t high = (((from >> 8) & kLanes) * keep + ((to >> 8) & kLanes) * weight) & ~kLanes;
    return low | high;
}

// Every byte times factor / 256 (factor up to 256).
inline uint32_t Scale(uint32_t pixel, uint32_t factor) {
    constexpr uint32_t kLanes = 0x00FF00FFu;
    return ((((pixel & kLanes) * factor) >> 8) & kLanes) | ((((pixel >> 8) & kLanes) * factor) & ~kLanes);
}

void CopyFrame(const ConstFrame& source, const Frame& out);

// The whole frame as Mix(from, to, weight).
void MixFrames(const ConstFrame& from, const ConstFrame& to, uint32_t weight, const Frame& out);

}  // namespace rotapix::core::transitions
