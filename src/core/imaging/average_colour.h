#pragma once

#include <cstdint>

#include "core/imaging/image.h"

namespace rotapix::core::imaging {

struct Rgb {
    uint8_t red = 0;
    uint8_t green = 0;
    uint8_t blue = 0;
    friend bool operator==(Rgb a, Rgb b) { return a.red == b.red && a.green == b.green && a.blue == b.blue; }
};

// Each channel's mean over all pixels, to the nearest integer with ties to
// even (the rounding the rest of the program uses). Black for anything but a
// 24-bit colour image: a grey or empty image gives no colour to tint with.
Rgb AverageColour(const Image& image);

}  // namespace rotapix::core::imaging
