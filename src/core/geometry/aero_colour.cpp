/*
 * Builds desktop window manager colourisation values from an average colour and formats them for
 * the event log. TintedParams keeps every field just read except the colour and the intensity.
 * AeroLogBody prints the values read back afterwards.
 */
#include "core/geometry/aero_colour.h"

#include <cstdio>

namespace rotapix::core::geometry {

std::uint32_t AeroColourValue(std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
    // Red 255, green 128, blue 0 give 0x00FF8000.
    return static_cast<std::uint32_t>(red) << 16 | static_cast<std::uint32_t>(green) << 8 | blue;
}

ColourisationParams TintedParams(ColourisationParams current, std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
    current.intensity = kAeroIntensity;
    current.colour = AeroColourValue(red, green, blue);
    return current;
}

std::string AeroLogBody(const ColourisationParams& p) {
    // The fields are unsigned, so the decimal ones are printed unsigned too.
    char text[256];
    // %.8X prints each colour as eight zero-padded hex digits. snprintf cuts the text at the
    // buffer's size rather than writing past it.
    std::snprintf(text, sizeof text,
                  "Intensity %u - Color %.8X - Color Afterglow %.8X - Color AfterglowBalance %u - Color BlurBalance "
                  "%u - Color GlassReflectionIntensity %u",
                  static_cast<unsigned>(p.intensity), static_cast<unsigned>(p.colour),
                  static_cast<unsigned>(p.afterglowColour), static_cast<unsigned>(p.afterglowBalance),
                  static_cast<unsigned>(p.blurBalance), static_cast<unsigned>(p.glassReflectionIntensity));
    return text;
}

}  // namespace rotapix::core::geometry
