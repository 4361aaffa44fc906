/*
 * Win32 peers for push buttons, owner-drawn picture buttons and check boxes: each creates a BUTTON
 * child window, turns BN_CLICKED into a call on its model control, and mirrors model changes
 * through Sync. GlowButtonPeer paints the whole button in OnDrawItem, layering a backdrop, a
 * rounded face, a picture or fallback glyph, and a focus rectangle. When the button has a hint
 * picture it also takes over the tooltip: TTN_SHOW resizes it to fit, and the custom-draw stages
 * let it paint the picture and hint text after the tooltip's own drawing.
 */
#include "ui/win32/button_peers.h"

#include <windows.h>
#include <commctrl.h>

#include <algorithm>
#include <cstring>

#include "ui/win32/glyphs.h"
#include "ui/win32/png_picture.h"
#include "ui/win32/theme_paint.h"
#include "win32/gdi.h"
#include "win32/wide.h"

namespace rotapix::ui::win32 {

using rotapix::win32::SelectedObject;
using rotapix::win32::UniqueGdi;
using rotapix::win32::Wide;

void ButtonPeer::Create(HWND parent) {
    // BS_PUSHBUTTON lets the system draw the caption; clicks arrive as BN_CLICKED in OnCommand.
    Adopt(CreateChild(L"BUTTON", WS_TABSTOP | BS_PUSHBUTTON, 0, parent, ScaledBounds()));
}

void ButtonPeer::OnCommand(HWND, WORD code) {
    if (code == BN_CLICKED) button_.Click();
}

void GlowButtonPeer::Create(HWND parent) {
    // BS_OWNERDRAW leaves all painting of the button to the owner's WM_DRAWITEM handling.
    Adopt(CreateChild(L"BUTTON", WS_TABSTOP | BS_OWNERDRAW, 0, parent, ScaledBounds()));
}

void GlowButtonPeer::Sync(Aspect aspect) {
    NativePeer::Sync(aspect);
    // Enabled, style and picture changes alter what OnDrawItem draws, so after the base handling
    // the whole button is invalidated to repaint.
    if (aspect == Aspect::Enabled || aspect == Aspect::Style || aspect == Aspect::Picture)
        ::InvalidateRect(hwnd_, nullptr, TRUE);
}

// Round the face the parent shows through: its share of the parent's
// gradient where the parent has one (the companion's button bar).
void GlowButtonPeer::PaintBackdrop(HDC dc, const RECT& r) {
    const Control* parent = control_.Parent();
    // Without a parent or a parent background, the page brush fills the corners around the face.
    if (!parent || !parent->Background()) {
        ::FillRect(dc, &r, context_.pageBrush);
        return;
    }
    // The parent's client rectangle is mapped into this button's coordinates, so the gradient
    // spans the whole parent and the button paints only its own slice of it, lining up with the
    // parent behind it.
    HWND parentWindow = ::GetParent(hwnd_);
    RECT whole{};
    ::GetClientRect(parentWindow, &whole);
    ::MapWindowPoints(parentWindow, hwnd_, reinterpret_cast<POINT*>(&whole), 2);
    const Fill& fill = *parent->Background();
    PaintGradient(dc, r, whole, fill.colour, fill.gradientEnd);
}

bool GlowButtonPeer::OnDrawItem(const DRAWITEMSTRUCT& item) {
    const bool pressed = item.itemState & ODS_SELECTED;
    const bool disabled = item.itemState & ODS_DISABLED;
    RECT r = item.rcItem;
    // The backdrop goes first so the corners outside RoundRect show the parent; the face is then
    // inset by one pixel on each side.
    PaintBackdrop(item.hDC, r);
    ::InflateRect(&r, -1, -1);
    // A rounded face whose glow brightens while pressed.
    const COLORREF face = pressed ? RGB(255, 213, 120) : RGB(250, 250, 252);
    {
        const UniqueGdi<HBRUSH> brush(::CreateSolidBrush(face));
        const UniqueGdi<HPEN> pen(::CreatePen(PS_SOLID, 1, pressed ? RGB(230, 150, 40) : RGB(140, 170, 215)));
        // Declared after the brush and pen, these selections are undone before the objects are
        // deleted, since locals are destroyed in reverse order; the block ends before the picture
        // or glyph is drawn.
        const SelectedObject brushIn(item.hDC, brush.get()), penIn(item.hDC, pen.get());
        ::RoundRect(item.hDC, r.left, r.top, r.right, r.bottom, context_.Scale(6), context_.Scale(6));
    }
    // The glyph chosen from the control's name is the fallback when no picture resource can be
    // drawn; its ink is grey while disabled.
    if (!DrawPicture(item.hDC, r)) {
        const COLORREF ink = disabled ? RGB(160, 160, 160) : RGB(30, 80, 160);
        DrawGlyph(item.hDC, r, GlyphFor(control_.Name()), ink);
    }
    if (item.itemState & ODS_FOCUS) {
        RECT focus = r;
        ::InflateRect(&focus, -2, -2);
        ::DrawFocusRect(item.hDC, &focus);
    }
    return true;
}

// The button's picture resource at its own size (scaled with the screen),
// centred on the face; false when it has none or it cannot be drawn.
bool GlowButtonPeer::DrawPicture(HDC dc, const RECT& face) {
    if (button_.Picture().empty()) return false;
    const PngPicture* picture = PngPicture::FromResource(button_.Picture());
    if (!picture) return false;
    const int width = context_.Scale(picture->Width()), height = context_.Scale(picture->Height());
    // Centring: a face from 0 to 40 with a scaled picture width of 24 gives left = (0 + 40 - 24) /
    // 2 = 8.
    const int left = (face.left + face.right - width) / 2, top = (face.top + face.bottom - height) / 2;
    picture->Draw(dc, RECT{left, top, left + width, top + height});
    return true;
}

SIZE GlowButtonPeer::PictureHintSize(HWND tooltip, const PngPicture& picture) {
    const std::wstring text = Wide(control_.Hint());
    RECT extent{};
    {
        // The tooltip's own font is selected into a DC for the tooltip window, so the measured
        // text size matches what PaintPictureHint draws.
        const rotapix::win32::WindowDc dc(tooltip);
        const SelectedObject font(dc.Get(), reinterpret_cast<HFONT>(::SendMessageW(tooltip, WM_GETFONT, 0, 0)));
        ::DrawTextW(dc.Get(), text.c_str(), -1, &extent, DT_CALCRECT | DT_SINGLELINE | DT_NOPREFIX);
    }
    // Same layout as PaintPictureHint: across, pad, a square picture at twice the picture's
    // height, pad, text, pad; down, the taller of picture and text between two pads. With Scale
    // leaving values as they are, a 16-pixel picture and 100 by 16 text give 4 + 32 + 4 + 100 + 4
    // = 144 by 4 + 32 + 4 = 40.
    const int pad = context_.Scale(4), side = context_.Scale(2 * picture.Height());
    return SIZE{pad + side + pad + (extent.right - extent.left) + pad,
                pad + std::max<int>(side, extent.bottom - extent.top) + pad};
}

void GlowButtonPeer::PaintPictureHint(HWND tooltip, HDC dc, const PngPicture& picture) {
    RECT client{};
    ::GetClientRect(tooltip, &client);
    // The context's tooltip gradient is used when it has one, else the system tooltip background;
    // the text colour below follows the same choice.
    if (context_.tipFill)
        PaintGradient(dc, client, *context_.tipFill);
    else
        ::FillRect(dc, &client, ::GetSysColorBrush(COLOR_INFOBK));
    const int pad = context_.Scale(4), side = context_.Scale(2 * picture.Height());
    // The picture is centred vertically; the text box starts after it and its padding and runs to
    // the right padding.
    const int top = (client.bottom - side) / 2;
    picture.Draw(dc, RECT{pad, top, pad + side, top + side});
    const std::wstring text = Wide(control_.Hint());
    RECT textBox{pad + side + pad, 0, client.right - pad, client.bottom};
    const SelectedObject font(dc, reinterpret_cast<HFONT>(::SendMessageW(tooltip, WM_GETFONT, 0, 0)));
    ::SetBkMode(dc, TRANSPARENT);
    ::SetTextColor(dc, context_.tipFill ? CaptionColourOn(context_.tipFill->colour) : ::GetSysColor(COLOR_INFOTEXT));
    ::DrawTextW(dc, text.c_str(), -1, &textBox, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
}

// A button with a hint picture draws its whole hint: the tooltip is made
// large enough as it shows, and painted over once it has drawn its text.
bool GlowButtonPeer::OnTooltipNotify(NMHDR* header, LRESULT& result) {
    // Only a hint picture that loads changes the tooltip; otherwise the base peer handles the
    // notification.
    const PngPicture* picture =
        button_.HintPicture().empty() ? nullptr : PngPicture::FromResource(button_.HintPicture());
    if (!picture) return NativePeer::OnTooltipNotify(header, result);
    HWND tooltip = header->hwndFrom;
    // The tooltip is resized at its current position so its client area fits PictureHintSize, with
    // AdjustWindowRectEx adding the frame for the tooltip's styles; a TRUE result tells the
    // tooltip control its placement was handled here.
    if (header->code == TTN_SHOW) {
        const SIZE client = PictureHintSize(tooltip, *picture);
        RECT frame{0, 0, client.cx, client.cy};
        ::AdjustWindowRectEx(&frame, static_cast<DWORD>(::GetWindowLongPtrW(tooltip, GWL_STYLE)), FALSE,
                             static_cast<DWORD>(::GetWindowLongPtrW(tooltip, GWL_EXSTYLE)));
        RECT place{};
        ::GetWindowRect(tooltip, &place);
        ::SetWindowPos(tooltip, nullptr, place.left, place.top, frame.right - frame.left, frame.bottom - frame.top,
                       SWP_NOZORDER | SWP_NOACTIVATE);
        result = TRUE;
        return true;
    }
    // Any other notification code is read as an NMTTCUSTOMDRAW, and its draw stage decides what
    // follows.
    auto* draw = reinterpret_cast<NMTTCUSTOMDRAW*>(header);
    if (draw->nmcd.dwDrawStage == CDDS_PREPAINT) {
        // Asking for the post-paint stage lets the tooltip draw its own text first, which
        // PaintPictureHint then covers with its own fill.
        result = CDRF_NOTIFYPOSTPAINT;
        return true;
    }
    if (draw->nmcd.dwDrawStage == CDDS_POSTPAINT) {
        PaintPictureHint(tooltip, draw->nmcd.hdc, *picture);
        result = CDRF_DODEFAULT;
        return true;
    }
    return false;
}

void CheckBoxPeer::Create(HWND parent) {
    // BS_MULTILINE is chosen once, at creation, from whether the caption contains a line break.
    const bool multiline = control_.Caption().find('\n') != std::string::npos;
    Adopt(CreateChild(L"BUTTON", WS_TABSTOP | BS_CHECKBOX | (multiline ? BS_MULTILINE : 0), 0, parent, ScaledBounds()));
}

void CheckBoxPeer::Sync(Aspect aspect) {
    // BS_CHECKBOX does not check itself on a click, so the mark shown always comes from the model
    // through BM_SETCHECK.
    if (aspect == Aspect::Value)
        ::SendMessageW(hwnd_, BM_SETCHECK, box_.Checked() ? BST_CHECKED : BST_UNCHECKED, 0);
    else
        NativePeer::Sync(aspect);
}

void CheckBoxPeer::OnCommand(HWND, WORD code) {
    if (code != BN_CLICKED) return;
    // The native box does not toggle on its own, so the click becomes a Toggle on the model and
    // the mark follows through the Value case of Sync.
    box_.Toggle();
}

}  // namespace rotapix::ui::win32
