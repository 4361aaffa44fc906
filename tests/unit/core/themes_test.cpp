/*
 * Checks the colour contrast helpers and holds every theme preset to them. ContrastRatio is
 * verified on known colour pairs. Then each preset's backgrounds are sampled at nine points of
 * their gradient through MixColour, and each sample must give at least 4.5:1 against the caption
 * colour that CaptionColourOn picks from the gradient's top colour. The progress bar's fixed text
 * and fill colours, and the choice for colours outside any theme, are checked the same way.
 */
#include "core/themes.h"

#include <gtest/gtest.h>

namespace rotapix {
namespace {

using core::ContrastRatio;
using core::RgbColour;

// RgbColour is usable in constant expressions, so the two extremes are computed at compile time.
constexpr uint32_t kBlack = RgbColour(0, 0, 0);
constexpr uint32_t kWhite = RgbColour(255, 255, 255);

TEST(ContrastRatio, FollowsTheAccessibilityFormula) {
    EXPECT_DOUBLE_EQ(ContrastRatio(kBlack, kWhite), 21.0);
    EXPECT_DOUBLE_EQ(ContrastRatio(kWhite, kBlack), 21.0);
    // Any colour against itself gives the minimum ratio of 1.
    EXPECT_DOUBLE_EQ(ContrastRatio(RgbColour(83, 83, 83), RgbColour(83, 83, 83)), 1.0);
    // The guidelines' own examples: #777 on white just fails 4.5, #767676
    // just passes.
    EXPECT_NEAR(ContrastRatio(RgbColour(0x77, 0x77, 0x77), kWhite), 4.48, 0.01);
    EXPECT_NEAR(ContrastRatio(RgbColour(0x76, 0x76, 0x76), kWhite), 4.54, 0.01);
}

// Every text the windows write on a theme's colours, on every shade of the
// gradient beneath it, in all nine presets: 4.5:1 or better.
TEST(ThemeContrast, EveryCaptionReadsOnItsBackgroundInEveryPreset) {
    // Presets are numbered from 1 to kThemePresetCount and cast straight to the enum.
    for (int item = 1; item <= core::kThemePresetCount; ++item) {
        const auto preset = static_cast<core::ThemePreset>(item);
        const core::ThemeColours c = core::ColoursOf(preset);
        struct Background {
            const char* what;
            uint32_t top, bottom;
        };
        // Presets that keep a plain status bar show it flat in pageEnd; the others run a gradient
        // from tabEnd to tab, and both ends of that gradient are tested.
        const uint32_t statusTop = core::KeepsPlainStatusBar(preset) ? c.pageEnd : c.tabEnd;
        const uint32_t statusBottom = core::KeepsPlainStatusBar(preset) ? c.pageEnd : c.tab;
        const Background backgrounds[] = {
            {"labels, check boxes, group captions and the active tab on a page", c.page, c.page},
            {"the other tabs on the tab area", c.tab, c.tabEnd},
            {"tips", c.page, c.pageEnd},
            {"progress bars, thumbnail cells and the companion window", c.pageEnd, c.pageEnd},
            {"thumbnail captions on the view", c.page, c.page},
            {"the status bar", statusTop, statusBottom},
        };
        for (const Background& b : backgrounds) {
            SCOPED_TRACE(std::to_string(item) + ": " + b.what);
            // The caption is chosen from the top colour alone, yet it must read on every shade
            // down to the bottom one.
            const uint32_t caption = core::CaptionColourOn(b.top);
            for (int eighth = 0; eighth <= 8; ++eighth) {
                // eighth / 8.0 steps the mix from 0 to 1 by 0.125, giving nine shades with both
                // ends included.
                const uint32_t shade = core::MixColour(b.top, b.bottom, eighth / 8.0);
                EXPECT_GE(ContrastRatio(caption, shade), 4.5) << "shade " << eighth << "/8";
            }
        }
    }
}

TEST(ThemeContrast, TheProgressTextReadsOnTheGrowingPart) {
    // The progress text is fixed rather than chosen, so it is checked against all nine shades of
    // the fill gradient it grows over.
    for (int eighth = 0; eighth <= 8; ++eighth)
        EXPECT_GE(ContrastRatio(core::kProgressText,
                                core::MixColour(core::kProgressFill, core::kProgressFillEnd, eighth / 8.0)),
                  4.5);
}

TEST(ThemeContrast, OffTheThemeCaptionsAreBlackOrWhite) {
    // A light yellow gets black captions and a dark blue gets white ones.
    EXPECT_EQ(core::CaptionColourOn(RgbColour(250, 250, 200)), kBlack);
    EXPECT_EQ(core::CaptionColourOn(RgbColour(20, 40, 90)), kWhite);
}

}  // namespace
}  // namespace rotapix
