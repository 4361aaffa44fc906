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
// and the tab area's background and its gradient end; and the colours the
// windows write in on them: on the pages (and everything in the pages'
// two colours) and on the tab area.
struct ThemeColours {
    uint32_t page;
    uint32_t pageEnd;
    uint32_t tab;
    uint32_t tabEnd;
    uint32_t text;
    uint32_t tabText;
};

ThemeColours ColoursOf(ThemePreset preset);

// The status bar takes the tab area's gradient reversed, except under the
// two presets whose tab area is too close to the page to stand out.
bool KeepsPlainStatusBar(ThemePreset preset);

// The caption colour on a background that starts with `background`: the
// preset's own for its pages or its tab area; on any other background black
// or white, whichever stands out more.
uint32_t CaptionColourOn(uint32_t background);

// The growing part of every progress bar, whatever the theme, and the
// colour of the text over it.
inline constexpr uint32_t kProgressFill = RgbColour(58, 110, 200);
inline constexpr uint32_t kProgressFillEnd = RgbColour(30, 80, 170);
inline constexpr uint32_t kProgressText = RgbColour(255, 255, 255);

// The contrast ratio of two colours as the web's accessibility guidelines
// define it: 1 (the same) to 21 (black on white).
double ContrastRatio(uint32_t a, uint32_t b);

// The colour a quarter, a half... of the way from `from` to `to`, as a
// gradient fill draws it (`fraction` 0 to 1).
uint32_t MixColour(uint32_t from, uint32_t to, double fraction);

}  // namespace rotapix::core
