#pragma once

#include <optional>

namespace rotapix::core::transitions {

enum class EffectKind {
    Blend,
    Blocks,
    Blur,
    Circle,
    Diagonal,
    Drip,
    Fuse,
    Interlaced,
    Page,
    Pixelate,
    Push,
    Radial,
    Roll,
    Slide,
    Waterfall,
    Wipe
};

// The way the effect moves: Right travels from the left edge to the right
// one, Down from the top to the bottom.
enum class Direction { Left, Right, Up, Down };

// One configured effect. Fields that an effect does not use are ignored.
struct EffectSettings {
    EffectKind kind;
    int durationMs;
    // Variant selectors; every effect draws its one variant, numbered 0.
    int style = 0, subStyle = 0;
    // Soft edge of circle, diagonal and radial: 0 is a hard edge, each level
    // widens it by 2 % of the way the edge travels.
    int smoothing = 0;
    // Blocks: cell size in pixels; 0 cuts the picture into puzzle pieces.
    int blockWidth = 0, blockHeight = 0;
    bool puzzle = false;
    // Blocks: cells appear in point-symmetric pairs.
    bool dual = false;
    // Blur: radius in pixels at the middle of the transition.
    int radius = 0;
    // Pixelate: box size in pixels at the middle of the transition.
    int boxSize = 0;
    // Wipe: width of the edge band; a smooth band fades, a hard one dithers.
    int bandWidth = 0;
    bool smoothBand = false;
    // nullopt: chosen at random for each run.
    std::optional<Direction> direction;
    // Slide: the old (source) or new (destination) picture stretches like
    // rubber instead of moving rigidly, and overshoots at its end.
    bool elasticSource = false, elasticDestination = false;
    // Slide: the old picture moves out over the still new one, instead of the
    // new one moving in over the still old one.
    bool slideOut = false;
};

}  // namespace rotapix::core::transitions
