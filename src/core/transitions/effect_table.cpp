/*
 * Builds the two tables of effect settings that the transition choice draws from and maps a choice
 * item to one entry. Small helpers start from zeroed settings and set only the fields one family
 * reads. Each table is built once, on its first call, and handed out by reference. EffectForChoice
 * picks from one table or the other by item number, and uses the caller's Random only for item 0.
 */
#include "core/transitions/effect_table.h"

namespace rotapix::core::transitions {
namespace {

// Band of the wipes whose configuration leaves the width open.
constexpr int kDefaultBandWidth = 50;

EffectSettings Effect(EffectKind kind, int durationMs) {
    // Value-initialised, so every field not set below is zero, false or nullopt, which the effects
    // read as their plain variant with a random direction.
    EffectSettings settings{};
    settings.kind = kind;
    settings.durationMs = durationMs;
    return settings;
}

EffectSettings Smoothed(EffectKind kind, int durationMs, int smoothing) {
    EffectSettings settings = Effect(kind, durationMs);
    settings.smoothing = smoothing;
    return settings;
}

// The block size stays 0, and BuildMask draws the puzzle whenever puzzle is set.
EffectSettings Puzzle(int durationMs, bool dual) {
    EffectSettings settings = Effect(EffectKind::Blocks, durationMs);
    settings.puzzle = true;
    settings.dual = dual;
    return settings;
}

EffectSettings Blocks(int durationMs, int size) {
    EffectSettings settings = Effect(EffectKind::Blocks, durationMs);
    settings.blockWidth = size;
    settings.blockHeight = size;
    return settings;
}

EffectSettings Blur(int durationMs) {
    EffectSettings settings = Effect(EffectKind::Blur, durationMs);
    settings.radius = 50;
    return settings;
}

// One flag sets all three fields: true gives an elastic slide-out of the old picture, false a
// rigid slide-in of the new one.
EffectSettings Slide(int durationMs, bool elasticOut) {
    EffectSettings settings = Effect(EffectKind::Slide, durationMs);
    settings.elasticSource = elasticOut;
    settings.elasticDestination = elasticOut;
    settings.slideOut = elasticOut;
    return settings;
}

EffectSettings Wipe(int durationMs, int bandWidth, bool smoothBand, std::optional<Direction> direction) {
    EffectSettings settings = Effect(EffectKind::Wipe, durationMs);
    settings.bandWidth = bandWidth;
    settings.smoothBand = smoothBand;
    settings.direction = direction;
    return settings;
}

}  // namespace

const std::vector<EffectSettings>& ConfiguredEffects() {
    // The lambda lets pixelate be set up field by field before the list is built; the static is
    // initialised once and lives until program exit, so the returned reference stays valid.
    static const std::vector<EffectSettings> effects = [] {
        EffectSettings pixelate = Effect(EffectKind::Pixelate, 1000);
        pixelate.boxSize = 50;
        return std::vector<EffectSettings>{
            Effect(EffectKind::Blend, 1000),
            Puzzle(1000, true),
            Blur(1000),
            Effect(EffectKind::Circle, 1000),
            Effect(EffectKind::Diagonal, 1000),
            Effect(EffectKind::Drip, 1000),
            Effect(EffectKind::Fuse, 1000),
            Effect(EffectKind::Interlaced, 1000),
            Effect(EffectKind::Page, 1000),
            pixelate,
            Effect(EffectKind::Push, 1000),
            Effect(EffectKind::Radial, 1000),
            Effect(EffectKind::Roll, 1000),
            Slide(1000, true),
            Effect(EffectKind::Waterfall, 1000),
            Wipe(1000, kDefaultBandWidth, true, std::nullopt),
        };
    }();
    return effects;
}

const std::vector<EffectSettings>& RandomEntryEffects() {
    static const std::vector<EffectSettings> effects{
        Effect(EffectKind::Blend, 1000),
        Puzzle(1000, false),
        Blocks(1000, 30),
        Blocks(1000, 1),
        Blur(2000),
        Smoothed(EffectKind::Circle, 1500, 3),
        Smoothed(EffectKind::Diagonal, 1500, 2),
        Effect(EffectKind::Drip, 1000),
        Effect(EffectKind::Fuse, 1000),
        Effect(EffectKind::Interlaced, 1000),
        Effect(EffectKind::Page, 2000),
        Effect(EffectKind::Push, 1000),
        Smoothed(EffectKind::Radial, 1500, 2),
        Effect(EffectKind::Roll, 2000),
        Slide(1000, false),
        Effect(EffectKind::Waterfall, 1000),
        Wipe(1500, kDefaultBandWidth, false, std::nullopt),
        Wipe(1000, 100, true, Direction::Right),
        Wipe(1000, 0, false, std::nullopt),
    };
    return effects;
}

// Item 0 draws uniformly from the 19 pool entries: with Next() at 2^31, Below(19) gives 9, the
// Interlaced entry.
std::optional<EffectSettings> EffectForChoice(int org1Index, Random& random) {
    if (org1Index == 0) {
        const auto& pool = RandomEntryEffects();
        return pool[random.Below(static_cast<int>(pool.size()))];
    }
    const auto& effects = ConfiguredEffects();
    // Items 1 to 16 map to entries 0 to 15; item 17, negatives and anything larger give nullopt.
    if (org1Index < 1 || org1Index > static_cast<int>(effects.size())) return std::nullopt;
    return effects[org1Index - 1];
}

EffectSettings SlideNagyk() {
    // The direction stays nullopt, so each run draws its own.
    return Slide(200, true);
}

}  // namespace rotapix::core::transitions
