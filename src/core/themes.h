#pragma once

#include <cstdint>

namespace rotapix::core {

// Colours as Windows keeps them: 0x00BBGGRR.
constexpr uint32_t RgbColour(unsigned red, unsigned green, unsigned blue) {
    return red | (green << 8) | (blue << 16);
}

// The colour presets of the page control's styler, numbered as the theme
// list `cbs1` names them (item 0 draws one of these at random).
enum class ThemePreset {
    Office2003Blue = 1,
    Office2003Classic,
    Office2003Olive,
    Office2003Silver,
    Office2007Luna,
    Office2007Obsidian,
    Office2007Silver,
    Whidbey,
    WindowsXp
};
inline constexpr int kThemePresetCount = 9;

// What the theme step passes on: the pages' colour and its gradient end,
// and the tab area's background and its gradient end.
struct ThemeColours {
    uint32_t page;
    uint32_t pageEnd;
    uint32_t tab;
    uint32_t tabEnd;
};

ThemeColours ColoursOf(ThemePreset preset);

// The status bar takes the tab area's gradient reversed, except under the
// two presets whose tab area is too close to the page to stand out.
bool KeepsPlainStatusBar(ThemePreset preset);

}  // namespace rotapix::core
