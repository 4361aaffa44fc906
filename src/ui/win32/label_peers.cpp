#include "ui/win32/label_peers.h"

#include <algorithm>

#include "win32/gdi.h"
#include "win32/wide.h"

namespace rotapix::ui::win32 {

using rotapix::win32::SelectedObject;
using rotapix::win32::UniqueGdi;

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
    const std::wstring caption = rotapix::win32::Wide(control_.Caption());
    const size_t blanks = caption.find(L"  ");
    const size_t after = blanks == std::wstring::npos ? blanks : caption.find_first_not_of(L' ', blanks);
    std::vector<std::pair<std::wstring, Align>> parts;
    if (after != std::wstring::npos)
        parts = {{caption.substr(0, blanks), Align::Left}, {caption.substr(after), Align::Right}};
    else
        parts = {{caption, align_}};
    const SelectedObject font(dc, Font());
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
    return pieces;
}

// The window keeps its designed place; its region shrinks to the text, with
// a little room on either side.
void LabelPeer::FitToCaption() {
    const std::vector<Piece> pieces = LayOut(rotapix::win32::WindowDc(hwnd_).Get());
    RECT client{};
    ::GetClientRect(hwnd_, &client);
    const LONG pad = context_.Scale(1);
    UniqueGdi<HRGN> region(::CreateRectRgn(0, 0, 0, 0));
    for (const Piece& piece : pieces) {
        if (piece.text.empty()) continue;
        const UniqueGdi<HRGN> part(::CreateRectRgn(std::max(0L, piece.box.left - pad), 0,
                                                   std::min(client.right, piece.box.right + pad), piece.box.bottom));
        ::CombineRgn(region.get(), region.get(), part.get(), RGN_OR);
    }
    ::SetWindowRgn(hwnd_, region.release(), TRUE);  // the window owns the region now
}

bool LabelPeer::OnDrawItem(const DRAWITEMSTRUCT& item) {
    ::FillRect(item.hDC, &item.rcItem, context_.pageBrush);
    const std::vector<Piece> pieces = LayOut(item.hDC);
    const SelectedObject font(item.hDC, Font());
    ::SetBkMode(item.hDC, TRANSPARENT);
    ::SetTextColor(item.hDC, context_.textColour);
    for (const Piece& piece : pieces) {
        RECT box = piece.box;
        ::DrawTextW(item.hDC, piece.text.c_str(), -1, &box, kFormat);
    }
    return true;
}

void LinkLabelPeer::OnCommand(HWND, WORD code) {
    if (code == STN_CLICKED) button_.Click();
}

}  // namespace rotapix::ui::win32
