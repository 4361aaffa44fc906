#pragma once

#include <cstdint>

namespace rotapix::core::transitions {

// A picture of 32-bit BGRX pixels, `stride` bytes from one row to the next
// (the memory of a top-down DIB section). The frame does not own the pixels.
struct Frame {
    int width, height, stride;
    uint8_t* pixels;
};

// The read-only counterpart, for the old and new pictures.
struct ConstFrame {
    int width, height, stride;
    const uint8_t* pixels;
};

inline ConstFrame AsConst(const Frame& frame) {
    return {frame.width, frame.height, frame.stride, frame.pixels};
}

}  // namespace rotapix::core::transitions
