#pragma once

#include <optional>
#include <vector>

#include "core/transitions/effect_settings.h"
#include "core/transitions/random.h"

namespace rotapix::core::transitions {

// The effects of the transition choice items 1 to 16, in item order:
// ConfiguredEffects()[item - 1]. Item 0 (random) and item 17 (none) are no
// effects of their own.
const std::vector<EffectSettings>& ConfiguredEffects();

// The effects the random item picks from, each with its own duration.
const std::vector<EffectSettings>& RandomEntryEffects();

// The effect to run for a transition choice item: item 0 picks one of
// RandomEntryEffects(); nullopt for item 17 (none) and items out of range.
std::optional<EffectSettings> EffectForChoice(int org1Index, Random& random);

// The quick slide of the big preview and the logo: 200 ms, the old picture
// slides out, elastic at both ends, in a random direction.
EffectSettings SlideNagyk();

}  // namespace rotapix::core::transitions
