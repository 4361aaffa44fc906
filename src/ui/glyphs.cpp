/*
 * Maps a picture-only button's component name to its glyph through a fixed table built once on the
 * first call.
 */
#include "ui/glyphs.h"

#include <map>

namespace rotapix::ui {

Glyph GlyphFor(const std::string& componentName) {
    static const std::map<std::string, Glyph> glyphs = {
        {"Idozito", Glyph::Play},          {"IdozitoStop", Glyph::Stop},  {"Hozzaad", Glyph::Plus},
        {"processhozzaad1", Glyph::Plus},  {"torlesjatek", Glyph::Minus}, {"FelbontasFrissites", Glyph::Refresh},
        {"processfriss1", Glyph::Refresh}, {"mentesjatek", Glyph::Save},  {"letoltes1", Glyph::Download},
        {"Keveres1", Glyph::Shuffle},      {"mailkuldes1", Glyph::Mail},  {"hotkeybutton1", Glyph::Key},
        {"Delete1", Glyph::Bin},           {"Kilepes1", Glyph::Cross},    {"Elozo1", Glyph::Left},
        {"Masik1", Glyph::Right},          {"HintValt1", Glyph::Check},   {"Beallitas1", Glyph::Gear},
    };
    const auto it = glyphs.find(componentName);
    // Any name missing from the table gets the Check glyph, the same one the table gives one of
    // its buttons.
    return it == glyphs.end() ? Glyph::Check : it->second;
}

}  // namespace rotapix::ui
