#pragma once

#include <cstdint>
#include <memory>
#include <mutex>

#include "core/transitions/effect_settings.h"
#include "core/transitions/frame.h"

namespace rotapix::core::transitions {

class Effect;

// One run of an effect from the old picture to the new one. Everything
// random (a random direction, the order of blocks and pieces, the drips) is
// fixed by the seed, so a frame depends on the progress alone.
class Transition {
public:
    Transition(const EffectSettings& settings, uint32_t seed);
    ~Transition();
    Transition(Transition&&) noexcept;
    Transition& operator=(Transition&&) noexcept;

    const EffectSettings& Settings() const { return settings_; }
    // The settings' direction, or the one drawn for this run.
    Direction RunDirection() const { return direction_; }

    // Builds the masks and orders for frames of this size, so that the first
    // frame of the animation is not late; Render does it when needed.
    void Prepare(int width, int height) const;

    // Draws the frame at `progress`, clamped to [0, 1]: exactly the old
    // picture at 0 and exactly the new one at 1. All three frames have the
    // same size and `out` overlaps neither input; throws
    // std::invalid_argument otherwise.
    void Render(ConstFrame oldFrame, ConstFrame newFrame, double progress, Frame out) const;

private:
    struct Prepared;
    void PrepareLocked(int width, int height) const;

    EffectSettings settings_;
    Direction direction_;
    std::unique_ptr<Prepared> prepared_;
};

}  // namespace rotapix::core::transitions
