/*
 * Turns one configured effect into its drawing object by handing the settings to the factory of
 * its family; the caller owns the returned effect and must call Prepare before the first Draw.
 */
#include "core/transitions/effect.h"

namespace rotapix::core::transitions {

std::unique_ptr<Effect> MakeEffect(const EffectSettings& settings, Direction direction, uint32_t seed) {
    switch (settings.kind) {
        case EffectKind::Blend: return MakeBlendEffect();
        case EffectKind::Blur: return MakeBlurEffect(settings.radius);
        case EffectKind::Pixelate: return MakePixelateEffect(settings.boxSize);
        case EffectKind::Page:
        case EffectKind::Push:
        case EffectKind::Roll:
        // The four moving kinds share one strip factory, which chooses the class again from
        // settings.kind.
        case EffectKind::Slide: return MakeStripEffect(settings, direction);
        case EffectKind::Waterfall: return MakeWaterfallEffect(direction, seed);
        case EffectKind::Blocks:
        case EffectKind::Circle:
        case EffectKind::Diagonal:
        case EffectKind::Drip:
        case EffectKind::Fuse:
        case EffectKind::Interlaced:
        case EffectKind::Radial:
        case EffectKind::Wipe: break;
    }
    // Reached by the mask kinds after their break; any kind not handled above also lands here, and
    // BuildMask then throws invalid_argument when Prepare runs.
    return MakeMaskEffect(settings, direction, seed);
}

}  // namespace rotapix::core::transitions
