#pragma once

#include <windows.h>

#include <string>

namespace rotapix::ui::win32 {

// The small pictures of the picture-only buttons, drawn with GDI so they
// scale with the screen.
enum class Glyph {
    Play,
    Stop,
    Plus,
    Minus,
    Refresh,
    Save,
    Download,
    Shuffle,
    Mail,
    Key,
    Cross,
    Left,
    Right,
    Gear,
    Check
};

Glyph GlyphFor(const std::string& componentName);
void DrawGlyph(HDC dc, const RECT& box, Glyph glyph, COLORREF ink);

}  // namespace rotapix::ui::win32
