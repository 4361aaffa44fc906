#pragma once

#include <windows.h>

#include <string>

#include "ui/control.h"

namespace rotapix::ui::win32 {

// Fills `target` with its share of a top-to-bottom gradient from `top` to
// `bottom` that spans `whole` (same coordinates), so a child painting its
// part of its parent's gradient lines up with it.
void PaintGradient(HDC dc, const RECT& target, const RECT& whole, COLORREF top, COLORREF bottom);
inline void PaintGradient(HDC dc, const RECT& area, const Fill& fill) {
    PaintGradient(dc, area, area, fill.colour, fill.gradientEnd);
}

// The caption colour of the theme on a background that starts with
// `background`.
COLORREF CaptionColourOn(COLORREF background);

// A whole tip: the theme's gradient, and the text in the caption colour
// centred on it, lines broken where the text breaks them.
void PaintTip(HWND tooltip, HDC dc, const Fill& fill, const std::wstring& text);

// The caption drawn twice: in `over` where it crosses `covered`, in `rest`
// elsewhere, so it reads on both sides of a progress bar's edge.
void DrawSplitText(HDC dc, const std::wstring& text, const RECT& box, UINT format, const RECT& covered, COLORREF over,
                   COLORREF rest);

}  // namespace rotapix::ui::win32
