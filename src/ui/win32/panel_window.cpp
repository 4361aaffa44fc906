/*
 * Implements the child window behind pages, groups, panels and placeholders. It registers its
 * window class once, draws its own background and group frame, and forwards child notifications to
 * their peers before handling its own mouse messages. WM_PAINT and WM_PRINTCLIENT both go through
 * the one Paint routine, and WM_ERASEBKGND does nothing, so the background is drawn once per
 * paint.
 */
#include "ui/win32/panel_window.h"

#include "ui/win32/peer.h"
#include "ui/win32/theme_paint.h"
#include "win32/gdi.h"

namespace rotapix::ui::win32 {
namespace {
constexpr wchar_t kPanelClass[] = L"RotapixPanel";
}

HWND PanelWindow::Create(HWND parent, const RECT& bounds) {
    // The function-local static runs the registration once per process, on the first Create.
    // CS_HREDRAW and CS_VREDRAW repaint the whole panel on resize, because the frame and the fill
    // are drawn from the client size.
    static const bool registered = (RegisterClass(kPanelClass, CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW), true);
    (void)registered;
    const DWORD exStyle = WS_EX_CONTROLPARENT | (look_ == Look::Sunken ? WS_EX_CLIENTEDGE : 0);
    return Window::Create(kPanelClass, L"", WS_CHILD | WS_CLIPSIBLINGS | WS_CLIPCHILDREN, exStyle, bounds.left,
                          bounds.top, bounds.right - bounds.left, bounds.bottom - bounds.top, parent);
}

void PanelWindow::SetCaption(const std::wstring& caption) {
    caption_ = caption;
    ::SetWindowTextW(Handle(), caption.c_str());
    ::InvalidateRect(Handle(), nullptr, TRUE);
}

// Children that paint the panel's gradient behind them are repainted too.
void PanelWindow::SetFill(const std::optional<Fill>& fill) {
    // An equal fill returns early, so repeated syncs don't force a redraw of the panel and all its
    // children.
    if (fill == fill_) return;
    fill_ = fill;
    ::RedrawWindow(Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN);
}

void PanelWindow::Paint(HDC dc) {
    RECT client{};
    ::GetClientRect(Handle(), &client);
    // A sunken placeholder always uses the system window colour and ignores any fill.
    if (look_ == Look::Sunken)
        ::FillRect(dc, &client, ::GetSysColorBrush(COLOR_WINDOW));
    else if (fill_)
        PaintGradient(dc, client, *fill_);
    else
        ::FillRect(dc, &client, context_.pageBrush);
    if (look_ == Look::Group) {
        const rotapix::win32::SelectedObject font(dc, context_.font);
        TEXTMETRICW metrics{};
        ::GetTextMetricsW(dc, &metrics);
        RECT frame = client;
        // The etched frame starts half a text line down, so the caption sits centred on its top
        // edge.
        frame.top += metrics.tmHeight / 2;
        ::DrawEdge(dc, &frame, EDGE_ETCHED, BF_RECT);
        if (!caption_.empty()) {
            // The caption box starts 8 scaled pixels in. It is widened by 4 and filled with the
            // page brush to cut a gap in the frame line, and the text is then drawn 2 pixels in
            // from the gap's left edge.
            RECT text{context_.Scale(8), 0, client.right - context_.Scale(8), metrics.tmHeight};
            ::DrawTextW(dc, caption_.c_str(), -1, &text, DT_SINGLELINE | DT_CALCRECT | DT_NOPREFIX);
            text.right += context_.Scale(4);
            ::FillRect(dc, &text, context_.pageBrush);
            ::SetBkMode(dc, TRANSPARENT);
            ::SetTextColor(dc, context_.textColour);
            text.left += context_.Scale(2);
            ::DrawTextW(dc, caption_.c_str(), -1, &text, DT_SINGLELINE | DT_NOPREFIX);
        }
    }
    // onPaint draws last, over the background and the frame.
    if (onPaint) onPaint(dc, client);
}

LRESULT PanelWindow::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    LRESULT routed = 0;
    if (RouteToPeer(message, wParam, lParam, routed)) return routed;
    switch (message) {
        // Nothing is erased here, because every branch of Paint fills the whole client area.
        case WM_ERASEBKGND: return TRUE;
        case WM_PAINT: {
            const rotapix::win32::PaintDc paint(Handle());
            Paint(paint.Get());
            return 0;
        }
        case WM_PRINTCLIENT: Paint(reinterpret_cast<HDC>(wParam)); return 0;
        case WM_LBUTTONDOWN:
            if (onClick) onClick(static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam)));
            return 0;
        case WM_LBUTTONDBLCLK:
            if (!onDoubleClick) return Default(message, wParam, lParam);
            onDoubleClick();
            return 0;
        default: return Default(message, wParam, lParam);
    }
}

}  // namespace rotapix::ui::win32
