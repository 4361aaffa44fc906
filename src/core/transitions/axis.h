#pragma once

// Coordinates along the way an effect moves (internal).

#include "core/transitions/effect_settings.h"

namespace rotapix::core::transitions {

struct Axis {
    Direction direction;
    int width, height;

    bool Horizontal() const { return direction == Direction::Left || direction == Direction::Right; }
    // Leaves from the far end of the frame's coordinates (right or bottom).
    bool Reversed() const { return direction == Direction::Left || direction == Direction::Up; }
    int Length() const { return Horizontal() ? width : height; }
    int Span() const { return Horizontal() ? height : width; }
    // Distance from the edge the effect starts at, 0 .. Length() - 1.
    int Along(int x, int y) const {
        const int u = Horizontal() ? x : y;
        return Reversed() ? Length() - 1 - u : u;
    }
    int Across(int x, int y) const { return Horizontal() ? y : x; }
    // Frame coordinate (x or y) of an along-axis position.
    int Coordinate(int along) const { return Reversed() ? Length() - 1 - along : along; }
};

}  // namespace rotapix::core::transitions
