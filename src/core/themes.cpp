/*
 * Maps each theme preset to its six colours, and derives caption colours, contrast ratios and
 * gradient steps from them. Colours are 0x00BBGGRR values, so Channel reads red at shift 0, green
 * at 8 and blue at 16. CaptionColourOn walks every preset's table through ColoursOf. A background
 * equal to some preset's page or tab colour takes that preset's caption colour. Any other
 * background gets black or white, whichever has the higher ContrastRatio, which is built on
 * Luminance.
 */
#include "core/themes.h"

#include <algorithm>
#include <cmath>

namespace rotapix::core {
namespace {

constexpr uint32_t kBlack = RgbColour(0, 0, 0);
constexpr uint32_t kWhite = RgbColour(255, 255, 255);

// Byte at `shift`: 0 gives red, 8 green and 16 blue in the 0x00BBGGRR layout.
unsigned Channel(uint32_t colour, int shift) {
    return (colour >> shift) & 0xFFu;
}

// Relative luminance of an sRGB colour, 0 (black) to 1 (white).
double Luminance(uint32_t colour) {
    // Turns a gamma-encoded byte into linear light; e.g. 128 gives c ≈ 0.502, above the 0.03928
    // knee, so ((0.502 + 0.055) / 1.055)^2.4 ≈ 0.216.
    const auto linear = [](unsigned channel) {
        const double c = channel / 255.0;
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    // Green weighs most: pure green (0,255,0) scores 0.7152, pure blue only 0.0722.
    return 0.2126 * linear(Channel(colour, 0)) + 0.7152 * linear(Channel(colour, 8)) +
           0.0722 * linear(Channel(colour, 16));
}

}  // namespace

// The captions of each preset are dark tones of its own hue, dark enough
// on the far end of the gradients too; Obsidian's tab area is dark grey and
// takes white.
ThemeColours ColoursOf(ThemePreset preset) {
    // The six values of each case are in ThemeColours order: page, pageEnd, tab, tabEnd, text,
    // tabText.
    switch (preset) {
        case ThemePreset::Office2003Blue:
            return {RgbColour(227, 239, 255), RgbColour(175, 210, 255), RgbColour(221, 236, 254),
                    RgbColour(129, 169, 226), RgbColour(21, 66, 139),   RgbColour(12, 40, 96)};
        case ThemePreset::Office2003Classic:
            return {RgbColour(245, 244, 242), RgbColour(213, 210, 202), RgbColour(240, 239, 235),
                    RgbColour(189, 186, 178), RgbColour(40, 40, 40),    RgbColour(40, 40, 40)};
        case ThemePreset::Office2003Olive:
            return {RgbColour(243, 244, 231), RgbColour(217, 222, 184), RgbColour(237, 240, 214),
                    RgbColour(181, 196, 143), RgbColour(52, 66, 18),    RgbColour(40, 52, 10)};
        case ThemePreset::Office2003Silver:
            return {RgbColour(243, 243, 247), RgbColour(215, 215, 229), RgbColour(243, 243, 247),
                    RgbColour(153, 151, 181), RgbColour(36, 36, 66),    RgbColour(36, 36, 66)};
        case ThemePreset::Office2007Luna:
            return {RgbColour(239, 245, 255), RgbColour(196, 218, 250), RgbColour(191, 219, 255),
                    RgbColour(163, 195, 240), RgbColour(21, 66, 139),   RgbColour(21, 66, 139)};
        case ThemePreset::Office2007Obsidian:
            return {RgbColour(235, 235, 235), RgbColour(190, 190, 190), RgbColour(83, 83, 83),
                    RgbColour(60, 60, 60),    RgbColour(34, 34, 34),    kWhite};
        case ThemePreset::Office2007Silver:
            return {RgbColour(242, 244, 247), RgbColour(208, 212, 221), RgbColour(221, 224, 231),
                    RgbColour(187, 192, 205), RgbColour(40, 44, 60),    RgbColour(40, 44, 60)};
        case ThemePreset::Whidbey:
            return {RgbColour(249, 248, 247), RgbColour(226, 222, 213), RgbColour(240, 238, 232),
                    RgbColour(206, 200, 186), RgbColour(40, 40, 40),    RgbColour(40, 40, 40)};
        // WindowsXp leaves the switch and shares the return below with any value outside the enum.
        case ThemePreset::WindowsXp: break;
    }
    return {RgbColour(255, 255, 255),
            RgbColour(236, 233, 216),
            RgbColour(240, 240, 240),
            RgbColour(212, 208, 200),
            kBlack,
            kBlack};
}

bool KeepsPlainStatusBar(ThemePreset preset) {
    return preset == ThemePreset::Office2007Luna || preset == ThemePreset::Office2007Silver;
}

uint32_t CaptionColourOn(uint32_t background) {
    // Relies on the presets being numbered 1 to kThemePresetCount without gaps; the first preset
    // with a match wins, and within a preset the page colours are checked before the tab colours.
    for (int item = 1; item <= kThemePresetCount; ++item) {
        const ThemeColours c = ColoursOf(static_cast<ThemePreset>(item));
        if (background == c.page || background == c.pageEnd) return c.text;
        if (background == c.tab || background == c.tabEnd) return c.tabText;
    }
    // Ties go to black. On mid grey (128,128,128), luminance ≈ 0.216: black gives 0.266 / 0.05 ≈
    // 5.3 and white 1.05 / 0.266 ≈ 3.95, so black.
    return ContrastRatio(kBlack, background) >= ContrastRatio(kWhite, background) ? kBlack : kWhite;
}

double ContrastRatio(uint32_t a, uint32_t b) {
    const double la = Luminance(a), lb = Luminance(b);
    // The order of the arguments does not matter, and the +0.05 keeps black from dividing by zero:
    // white on black gives 1.05 / 0.05 = 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

uint32_t MixColour(uint32_t from, uint32_t to, double fraction) {
    // Out-of-range fractions are clamped, so -0.5 yields `from` and 2 yields `to`.
    fraction = std::clamp(fraction, 0.0, 1.0);
    const auto mix = [&](int shift) {
        const double a = Channel(from, shift), b = Channel(to, shift);
        // Each channel is interpolated and rounded on its own; red 0 to 255 at 0.5 gives
        // lround(127.5) = 128. The top byte of the result stays zero.
        return static_cast<uint32_t>(std::lround(a + (b - a) * fraction)) << shift;
    };
    return mix(0) | mix(8) | mix(16);
}

}  // namespace rotapix::core
