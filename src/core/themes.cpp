#include "core/themes.h"

namespace rotapix::core {

ThemeColours ColoursOf(ThemePreset preset) {
    switch (preset) {
        case ThemePreset::Office2003Blue:
            return {RgbColour(227, 239, 255), RgbColour(175, 210, 255), RgbColour(221, 236, 254),
                    RgbColour(129, 169, 226)};
        case ThemePreset::Office2003Classic:
            return {RgbColour(245, 244, 242), RgbColour(213, 210, 202), RgbColour(240, 239, 235),
                    RgbColour(189, 186, 178)};
        case ThemePreset::Office2003Olive:
            return {RgbColour(243, 244, 231), RgbColour(217, 222, 184), RgbColour(237, 240, 214),
                    RgbColour(181, 196, 143)};
        case ThemePreset::Office2003Silver:
            return {RgbColour(243, 243, 247), RgbColour(215, 215, 229), RgbColour(243, 243, 247),
                    RgbColour(153, 151, 181)};
        case ThemePreset::Office2007Luna:
            return {RgbColour(239, 245, 255), RgbColour(196, 218, 250), RgbColour(191, 219, 255),
                    RgbColour(163, 195, 240)};
        case ThemePreset::Office2007Obsidian:
            return {RgbColour(235, 235, 235), RgbColour(190, 190, 190), RgbColour(83, 83, 83), RgbColour(60, 60, 60)};
        case ThemePreset::Office2007Silver:
            return {RgbColour(242, 244, 247), RgbColour(208, 212, 221), RgbColour(221, 224, 231),
                    RgbColour(187, 192, 205)};
        case ThemePreset::Whidbey:
            return {RgbColour(249, 248, 247), RgbColour(226, 222, 213), RgbColour(240, 238, 232),
                    RgbColour(206, 200, 186)};
        case ThemePreset::WindowsXp: break;
    }
    return {RgbColour(255, 255, 255), RgbColour(236, 233, 216), RgbColour(240, 240, 240), RgbColour(212, 208, 200)};
}

bool KeepsPlainStatusBar(ThemePreset preset) {
    return preset == ThemePreset::Office2007Luna || preset == ThemePreset::Office2007Silver;
}

}  // namespace rotapix::core
