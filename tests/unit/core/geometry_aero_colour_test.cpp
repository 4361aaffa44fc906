/*
 * Checks that tinting the colourisation parameters read from the system replaces only the colour
 * and intensity, packs red, green and blue into the low three bytes of the colour, and that the
 * log line prints both colours as eight upper-case hex digits.
 */
#include <gtest/gtest.h>

#include "core/geometry/aero_colour.h"

namespace rotapix::core::geometry {
namespace {

// Parameters as read, in the order colour, afterglow colour, intensity, afterglow balance, blur
// balance, glass reflection intensity, pass-through; tinting must turn the intensity of 45 into
// 70.
const ColourisationParams kRead{0xC4288DCB, 0xC4288DCB, 45, 43, 49, 50, 1};

TEST(AeroColourTest, SetsColourAndIntensityAndKeepsTheRest) {
    const auto tinted = TintedParams(kRead, 255, 128, 0);
    EXPECT_EQ(tinted.colour, 0x00FF8000u);
    EXPECT_EQ(tinted.intensity, 70u);
    EXPECT_EQ(tinted.afterglowColour, kRead.afterglowColour);
    EXPECT_EQ(tinted.afterglowBalance, 43u);
    EXPECT_EQ(tinted.blurBalance, 49u);
    EXPECT_EQ(tinted.glassReflectionIntensity, 50u);
    EXPECT_EQ(tinted.passThrough, 1u);
}

TEST(AeroColourTest, BlackGivesColourZeroWithIntensityStillSet) {
    const auto tinted = TintedParams(kRead, 0, 0, 0);
    EXPECT_EQ(tinted.colour, 0u);
    EXPECT_EQ(tinted.intensity, 70u);
    // Red goes to the third byte and blue to the lowest: 1, 2, 3 packs as 0x010203.
    EXPECT_EQ(AeroColourValue(1, 2, 3), 0x010203u);
}

TEST(AeroColourTest, LogBodyShowsColoursAsEightUpperCaseHexDigits) {
    // 0, 10, 171 packs to 0xAAB and prints zero-padded as 00000AAB; pass-through does not appear
    // in the line.
    EXPECT_EQ(AeroLogBody(TintedParams(kRead, 0, 10, 171)),
              "Intensity 70 - Color 00000AAB - Color Afterglow C4288DCB - Color AfterglowBalance 43 - "
              "Color BlurBalance 49 - Color GlassReflectionIntensity 50");
}

}  // namespace
}  // namespace rotapix::core::geometry
