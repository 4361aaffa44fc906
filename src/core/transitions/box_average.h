#pragma once

// Square averages of a cross-faded frame (internal): the cells of the
// pixelation and the shrunken picture under a wide blur.

#include <cstdint>
#include <vector>

#include "core/transitions/frame.h"

namespace rotapix::core::transitions {

constexpr int kMostBox = 256;

struct Cells {
    int columns = 0, rows = 0;
    std::vector<uint32_t> pixels;  // row by row
};

// Averages of Mix(from, to, weight) over box x box squares laid from the top
// left corner; the squares of the last column and row may be cut short.
// `box` is 1 to kMostBox.
void AverageBoxes(const ConstFrame& from, const ConstFrame& to, uint32_t weight, int box, Cells& cells);

}  // namespace rotapix::core::transitions
