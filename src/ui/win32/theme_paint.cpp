/*
 * Paints themed surfaces with GDI: vertical gradients that can be one slice of a larger gradient,
 * whole tooltips with centred caption-coloured text, and captions split into two colours across a
 * covered rectangle. PaintGradient works out the colour at the target's top and bottom edges from
 * their place within `whole` and hands GradientFill two vertices. PaintTip builds on the Fill
 * overload, then measures and centres its text. DrawSplitText draws the same text twice under two
 * different clip regions.
 */
#include "ui/win32/theme_paint.h"

#include "core/themes.h"
#include "win32/gdi.h"

namespace rotapix::ui::win32 {

using rotapix::win32::SavedDc;

namespace {

// TRIVERTEX channels are 16-bit, so each 8-bit channel moves into the high byte: 255 becomes
// 0xFF00. Alpha stays 0.
TRIVERTEX Vertex(LONG x, LONG y, COLORREF colour) {
    return {x,
            y,
            static_cast<COLOR16>(GetRValue(colour) << 8),
            static_cast<COLOR16>(GetGValue(colour) << 8),
            static_cast<COLOR16>(GetBValue(colour) << 8),
            0};
}

}  // namespace

void PaintGradient(HDC dc, const RECT& target, const RECT& whole, COLORREF top, COLORREF bottom) {
    // An empty or inverted target draws nothing.
    if (target.right <= target.left || target.bottom <= target.top) return;
    const double height = whole.bottom - whole.top;
    // Example: whole spans 0 to 200 and target spans 50 to 100, so the mix fractions are 0.25 at
    // the top and 0.5 at the bottom. A whole with no height uses `top` and avoids dividing by
    // zero.
    const auto at = [&](LONG y) -> COLORREF {
        return height > 0 ? core::MixColour(top, bottom, (y - whole.top) / height) : top;
    };
    TRIVERTEX vertices[2] = {Vertex(target.left, target.top, at(target.top)),
                             Vertex(target.right, target.bottom, at(target.bottom))};
    // Vertex 0 is the upper-left corner and vertex 1 the lower-right; GRADIENT_FILL_RECT_V runs
    // the colour from top to bottom.
    GRADIENT_RECT rect{0, 1};
    ::GradientFill(dc, vertices, 2, &rect, 1, GRADIENT_FILL_RECT_V);
}

COLORREF CaptionColourOn(COLORREF background) {
    return core::CaptionColourOn(background);
}

void PaintTip(HWND tooltip, HDC dc, const Fill& fill, const std::wstring& text) {
    RECT client{};
    ::GetClientRect(tooltip, &client);
    PaintGradient(dc, client, fill);
    // The tooltip's own font is selected, so measuring and drawing use the same metrics.
    const rotapix::win32::SelectedObject font(dc, reinterpret_cast<HFONT>(::SendMessageW(tooltip, WM_GETFONT, 0, 0)));
    const UINT format = DT_WORDBREAK | DT_NOPREFIX;
    RECT measure = client;
    ::DrawTextW(dc, text.c_str(), -1, &measure, format | DT_CALCRECT);
    const LONG width = measure.right - measure.left, height = measure.bottom - measure.top;
    // Centring example: client 200 wide and text 120 wide gives left 40 and right 160.
    RECT box{(client.right - width) / 2, (client.bottom - height) / 2, 0, 0};
    box.right = box.left + width;
    box.bottom = box.top + height;
    ::SetBkMode(dc, TRANSPARENT);
    ::SetTextColor(dc, CaptionColourOn(fill.colour));
    ::DrawTextW(dc, text.c_str(), -1, &box, format | DT_NOCLIP);
}

void DrawSplitText(HDC dc, const std::wstring& text, const RECT& box, UINT format, const RECT& covered, COLORREF over,
                   COLORREF rest) {
    ::SetBkMode(dc, TRANSPARENT);
    {
        // Scoped, so the exclusion is confined to the first pass and the second pass sets its own
        // clip.
        const SavedDc saved(dc);
        ::ExcludeClipRect(dc, covered.left, covered.top, covered.right, covered.bottom);
        ::SetTextColor(dc, rest);
        // `box` is const and DrawTextW takes a writable rectangle, so each pass draws from a copy.
        RECT r = box;
        ::DrawTextW(dc, text.c_str(), -1, &r, format);
    }
    // With nothing covered, only the `rest` pass is drawn.
    if (covered.right <= covered.left || covered.bottom <= covered.top) return;
    const SavedDc saved(dc);
    ::IntersectClipRect(dc, covered.left, covered.top, covered.right, covered.bottom);
    ::SetTextColor(dc, over);
    RECT r = box;
    ::DrawTextW(dc, text.c_str(), -1, &r, format);
}

}  // namespace rotapix::ui::win32
