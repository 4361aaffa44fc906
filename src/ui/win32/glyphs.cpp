/*
 * Draws simple icons with GDI lines and shapes centred in a box, using a pen and a solid brush in
 * the given ink, so they scale with the box. The half-width h is a quarter of the box's shorter
 * side and every shape is placed relative to the centre. Filled shapes use the ink brush; outlined
 * shapes switch to the stock null brush and switch back to the ink brush when a filled part
 * follows. The DC's previous pen and brush are restored when the function returns.
 */
#include "ui/win32/glyphs.h"

#include "win32/gdi.h"

namespace rotapix::ui::win32 {

using rotapix::win32::UniqueGdi;

void DrawGlyph(HDC dc, const RECT& box, Glyph glyph, COLORREF ink) {
    // size is half the shorter side: a 40 by 30 box gives size 15 and h = 7, so most glyphs span
    // 14 pixels around the centre.
    const int size = (box.bottom - box.top < box.right - box.left ? box.bottom - box.top : box.right - box.left) / 2;
    const int cx = (box.left + box.right) / 2, cy = (box.top + box.bottom) / 2, h = size / 2;
    // Glyphs larger than 10 pixels get a two-pixel pen so their lines keep some weight.
    const UniqueGdi<HPEN> pen(::CreatePen(PS_SOLID, size > 10 ? 2 : 1, ink));
    const UniqueGdi<HBRUSH> brush(::CreateSolidBrush(ink));
    // Outlines swap the brush for none and back; the DC's own pen and brush
    // return at the end.
    const rotapix::win32::SelectedObject penIn(dc, pen.get()), brushIn(dc, brush.get());
    // LineTo leaves out its end point, which is why the horizontal strokes below end at cx + h +
    // 1.
    const auto line = [&](int x1, int y1, int x2, int y2) {
        ::MoveToEx(dc, x1, y1, nullptr);
        ::LineTo(dc, x2, y2);
    };
    const auto triangle = [&](POINT a, POINT b, POINT c) {
        POINT points[] = {a, b, c};
        ::Polygon(dc, points, 3);
    };
    // A glyph value without a case here draws nothing.
    switch (glyph) {
        case Glyph::Play: triangle({cx - h, cy - h}, {cx + h, cy}, {cx - h, cy + h}); break;
        case Glyph::Stop: ::Rectangle(dc, cx - h, cy - h, cx + h, cy + h); break;
        case Glyph::Plus:
            line(cx - h, cy, cx + h + 1, cy);
            line(cx, cy - h, cx, cy + h + 1);
            break;
        case Glyph::Minus: line(cx - h, cy, cx + h + 1, cy); break;
        case Glyph::Refresh:
            ::SelectObject(dc, ::GetStockObject(NULL_BRUSH));
            ::Arc(dc, cx - h, cy - h, cx + h, cy + h, cx + h, cy, cx, cy - h);
            ::SelectObject(dc, brush.get());
            // The arrowhead at the arc's top end uses fixed pixel offsets, so it does not grow
            // with the box.
            triangle({cx, cy - h - 3}, {cx + 4, cy - h}, {cx, cy - h + 3});
            break;
        case Glyph::Save:
            ::SelectObject(dc, ::GetStockObject(NULL_BRUSH));
            ::Rectangle(dc, cx - h, cy - h, cx + h, cy + h);
            ::SelectObject(dc, brush.get());
            ::Rectangle(dc, cx - h / 2, cy - h, cx + h / 2, cy - h / 3);
            break;
        case Glyph::Download:
            line(cx, cy - h, cx, cy + h / 2);
            // Download: a shaft from the top, a filled head pointing down, and a base line at the
            // bottom edge.
            triangle({cx - h / 2, cy}, {cx + h / 2, cy}, {cx, cy + h / 2 + 2});
            line(cx - h, cy + h, cx + h + 1, cy + h);
            break;
        case Glyph::Shuffle:
            line(cx - h, cy - h / 2, cx + h, cy + h / 2);
            line(cx - h, cy + h / 2, cx + h, cy - h / 2);
            break;
        case Glyph::Mail:
            ::SelectObject(dc, ::GetStockObject(NULL_BRUSH));
            ::Rectangle(dc, cx - h, cy - h / 2 - 1, cx + h, cy + h / 2 + 1);
            // The envelope flap: two lines meeting just below the centre.
            line(cx - h, cy - h / 2, cx, cy + 1);
            line(cx, cy + 1, cx + h, cy - h / 2);
            break;
        // Key: an outlined ring left of centre, a shaft to the right, and one tooth hanging down
        // near its end.
        case Glyph::Key:
            ::SelectObject(dc, ::GetStockObject(NULL_BRUSH));
            ::Ellipse(dc, cx - h, cy - h / 2, cx, cy + h / 2);
            line(cx, cy, cx + h, cy);
            line(cx + h - 2, cy, cx + h - 2, cy + h / 2);
            break;
        case Glyph::Cross:
            line(cx - h, cy - h, cx + h, cy + h);
            line(cx - h, cy + h, cx + h, cy - h);
            break;
        case Glyph::Bin:
            // A waste bin: handle, lid, and a body with a rib.
            line(cx - h / 2, cy - h, cx + h / 2 + 1, cy - h);
            line(cx - h, cy - h + 1, cx + h + 1, cy - h + 1);
            ::SelectObject(dc, ::GetStockObject(NULL_BRUSH));
            ::Rectangle(dc, cx - h + 1, cy - h + 2, cx + h, cy + h + 1);
            line(cx, cy - h + 4, cx, cy + h - 1);
            break;
        // Left and Right are mirror images filled with the ink brush, each h wide and 2h tall.
        case Glyph::Left: triangle({cx + h / 2, cy - h}, {cx - h / 2, cy}, {cx + h / 2, cy + h}); break;
        case Glyph::Right: triangle({cx - h / 2, cy - h}, {cx + h / 2, cy}, {cx - h / 2, cy + h}); break;
        // Gear: an outlined ring with a filled hub a third of its radius.
        case Glyph::Gear:
            ::SelectObject(dc, ::GetStockObject(NULL_BRUSH));
            ::Ellipse(dc, cx - h, cy - h, cx + h, cy + h);
            ::SelectObject(dc, brush.get());
            ::Ellipse(dc, cx - h / 3, cy - h / 3, cx + h / 3, cy + h / 3);
            break;
        case Glyph::Check:
            line(cx - h, cy, cx - h / 3, cy + h * 2 / 3);
            line(cx - h / 3, cy + h * 2 / 3, cx + h, cy - h * 2 / 3);
            break;
    }
}

}  // namespace rotapix::ui::win32
