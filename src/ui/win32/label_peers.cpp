#include "ui/win32/label_peers.h"

#include <algorithm>

#include "platform/win32/wide.h"

namespace rotapix::ui::win32 {

using platform::win32::Wide;

namespace {
constexpr UINT kFormat = DT_NOPREFIX | DT_EXPANDTABS;
}

void LabelPeer::Create(HWND parent) {
    Adopt(CreateChild(L"STATIC", SS_OWNERDRAW | ExtraStyle(), 0, parent, ScaledBounds()));
}

void LabelPeer::Sync(Aspect aspect) {
    NativePeer::Sync(aspect);
    if (aspect == Aspect::Caption || aspect == Aspect::Bounds) FitToCaption();
    if (aspect == Aspect::Caption || aspect == Aspect::Colour) ::InvalidateRect(hwnd_, nullptr, FALSE);
}

HFONT LabelPeer::Font() const {
    return control_.Kind() == ControlKind::HeadingLabel ? context_.headingFont : context_.font;
}

// One piece, or the text before the blanks on the left and the text after
// them on the right; each as wide as its text, from the top.
std::vector<LabelPeer::Piece> LabelPeer::LayOut(HDC dc) const {
    RECT client{};
    ::GetClientRect(hwnd_, &client);
    const std::wstring caption = Wide(control_.Caption());
    const size_t blanks = caption.find(L"  ");
    const size_t after = blanks == std::wstring::npos ? blanks : caption.find_first_not_of(L' ', blanks);
    std::vector<std::pair<std::wstring, Align>> parts;
    if (after != std::wstring::npos)
        parts = {{caption.substr(0, blanks), Align::Left}, {caption.substr(after), Align::Right}};
    else
        parts = {{caption, align_}};
    HGDIOBJ oldFont = ::SelectObject(dc, Font());
    std::vector<Piece> pieces;
    for (const auto& [text, align] : parts) {
        RECT extent = client;
        ::DrawTextW(dc, text.c_str(), -1, &extent, kFormat | DT_CALCRECT);
        const LONG width = std::min(extent.right - extent.left, client.right);
        // A label a line high keeps its whole height; a taller one only
        // the rows its text fills.
        const LONG textHeight = extent.bottom - extent.top;
        const LONG height = client.bottom < 2 * textHeight ? client.bottom : textHeight;
        const LONG left = align == Align::Right    ? client.right - width
                          : align == Align::Centre ? (client.right - width) / 2
                                                   : 0;
        pieces.push_back({text, RECT{left, 0, left + width, height}});
    }
    ::SelectObject(dc, oldFont);
    return pieces;
}

// The window keeps its designed place; its region shrinks to the text, with
// a little room on either side.
void LabelPeer::FitToCaption() {
    HDC dc = ::GetDC(hwnd_);
    const std::vector<Piece> pieces = LayOut(dc);
    ::ReleaseDC(hwnd_, dc);
    RECT client{};
    ::GetClientRect(hwnd_, &client);
    const LONG pad = context_.Scale(1);
    HRGN region = ::CreateRectRgn(0, 0, 0, 0);
    for (const Piece& piece : pieces) {
        if (piece.text.empty()) continue;
        HRGN part = ::CreateRectRgn(std::max(0L, piece.box.left - pad), 0,
                                    std::min(client.right, piece.box.right + pad), piece.box.bottom);
        ::CombineRgn(region, region, part, RGN_OR);
        ::DeleteObject(part);
    }
    ::SetWindowRgn(hwnd_, region, TRUE);  // the window owns the region now
}

bool LabelPeer::OnDrawItem(const DRAWITEMSTRUCT& item) {
    ::FillRect(item.hDC, &item.rcItem, context_.pageBrush);
    const std::vector<Piece> pieces = LayOut(item.hDC);
    HGDIOBJ oldFont = ::SelectObject(item.hDC, Font());
    ::SetBkMode(item.hDC, TRANSPARENT);
    ::SetTextColor(item.hDC, context_.textColour);
    for (const Piece& piece : pieces) {
        RECT box = piece.box;
        ::DrawTextW(item.hDC, piece.text.c_str(), -1, &box, kFormat);
    }
    ::SelectObject(item.hDC, oldFont);
    return true;
}

void LinkLabelPeer::OnCommand(HWND, WORD code) {
    if (code == STN_CLICKED) button_.Click();
}

}  // namespace rotapix::ui::win32
