#pragma once

// The drawing side of one effect (internal to the transitions library).

#include <cstdint>
#include <memory>

#include "core/transitions/effect_settings.h"
#include "core/transitions/frame.h"

namespace rotapix::core::transitions {

class Effect {
public:
    virtual ~Effect() = default;
    // Size-dependent set-up (masks, orders); runs before the first Draw at a
    // new size. Everything random is derived from the seed given at creation.
    virtual void Prepare(int width, int height) = 0;
    // One frame for 0 < progress < 1; all frames have the prepared size and
    // `out` overlaps neither input.
    virtual void Draw(const ConstFrame& from, const ConstFrame& to, double progress, const Frame& out) = 0;
};

// `direction` is the settings' direction, or the one drawn for this run.
std::unique_ptr<Effect> MakeEffect(const EffectSettings& settings, Direction direction, uint32_t seed);

// Per-kind factories, in the files of their families.
std::unique_ptr<Effect> MakeBlendEffect();
std::unique_ptr<Effect> MakeBlurEffect(int radius);
std::unique_ptr<Effect> MakePixelateEffect(int boxSize);
std::unique_ptr<Effect> MakeMaskEffect(const EffectSettings& settings, Direction direction, uint32_t seed);
std::unique_ptr<Effect> MakeStripEffect(const EffectSettings& settings, Direction direction);
std::unique_ptr<Effect> MakeWaterfallEffect(Direction direction, uint32_t seed);

}  // namespace rotapix::core::transitions
