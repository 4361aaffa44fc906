#pragma once

#include <cstdint>
#include <string>

namespace rotapix::core::geometry {

// The desktop window manager's colourisation parameters, field by field in
// the order of its 28-byte record.
struct ColourisationParams {
    std::uint32_t colour = 0;           // 0xAARRGGBB
    std::uint32_t afterglowColour = 0;  // 0xAARRGGBB
    std::uint32_t intensity = 0;        // percent
    std::uint32_t afterglowBalance = 0;
    std::uint32_t blurBalance = 0;
    std::uint32_t glassReflectionIntensity = 0;
    std::uint32_t passThrough = 0;
};

inline constexpr std::uint32_t kAeroIntensity = 70;

// Colour value of an average colour: 0x00RRGGBB, alpha left at 0.
std::uint32_t AeroColourValue(std::uint8_t red, std::uint8_t green, std::uint8_t blue);

// Parameters to write: the ones just read with the colour replaced and the
// intensity set to kAeroIntensity.
ColourisationParams TintedParams(ColourisationParams current, std::uint8_t red, std::uint8_t green, std::uint8_t blue);

// Body of the event-log line for the parameters read back after writing:
// "Intensity 70 - Color 00FF8000 - Color Afterglow ... - Color
// GlassReflectionIntensity 50".
std::string AeroLogBody(const ColourisationParams& params);

}  // namespace rotapix::core::geometry
