#pragma once

#include <windows.h>

#include "ui/glyphs.h"

namespace rotapix::ui::win32 {

// Draws a button's picture with GDI, so that it scales with the screen.
void DrawGlyph(HDC dc, const RECT& box, Glyph glyph, COLORREF ink);

}  // namespace rotapix::ui::win32
