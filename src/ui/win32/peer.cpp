/*
 * Links native windows to their peers and names through window properties. Adopt stores the peer
 * pointer and a global atom for the control's name on the window. RouteToPeer, called from a
 * parent's message handler, finds the peer by window handle and hands it commands, notifications,
 * scrolls, owner-draw and colour messages. Sync applies one model aspect to the window, and
 * SyncAll applies them in a fixed order. The shared tooltip holds one tool per control with a
 * hint, and hasTool_ tracks whether that tool exists.
 */
#include "ui/win32/peer.h"

#include <commctrl.h>

#include "ui/form.h"
#include "ui/win32/theme_paint.h"
#include "win32/wide.h"

namespace rotapix::ui::win32 {

using rotapix::win32::Wide;

namespace {
constexpr wchar_t kNameProperty[] = L"RotapixName";
constexpr wchar_t kPeerProperty[] = L"RotapixPeer";
}  // namespace

// The property holds only the atom's number; the atom holds the text, and the two are released
// together.
WindowName::WindowName(HWND hwnd, const std::string& name) : hwnd_(hwnd), atom_(::GlobalAddAtomW(Wide(name).c_str())) {
    ::SetPropW(hwnd_, kNameProperty, reinterpret_cast<HANDLE>(static_cast<UINT_PTR>(atom_)));
}

WindowName::~WindowName() {
    Release();
}

// Moving empties the source, so only one object ever releases the atom and the property.
WindowName::WindowName(WindowName&& other) noexcept : hwnd_(other.hwnd_), atom_(other.atom_) {
    other.hwnd_ = nullptr;
    other.atom_ = 0;
}

WindowName& WindowName::operator=(WindowName&& other) noexcept {
    if (this != &other) {
        Release();
        hwnd_ = other.hwnd_;
        atom_ = other.atom_;
        other.hwnd_ = nullptr;
        other.atom_ = 0;
    }
    return *this;
}

void WindowName::Release() {
    // The property is removed only while the window still exists; the atom is deleted in any case.
    if (hwnd_ && ::IsWindow(hwnd_)) ::RemovePropW(hwnd_, kNameProperty);
    if (atom_) ::GlobalDeleteAtom(atom_);
    hwnd_ = nullptr;
    atom_ = 0;
}

NativePeer::~NativePeer() {
    // The peer detaches first, so the control stops notifying it. The property is removed before
    // DestroyWindow, so messages sent during destruction find no peer to route to.
    control_.AttachPeer(nullptr);
    if (hwnd_ && ::IsWindow(hwnd_)) {
        ::RemovePropW(hwnd_, kPeerProperty);
        ::DestroyWindow(hwnd_);
    }
}

NativePeer* NativePeer::FromHandle(HWND hwnd) {
    return static_cast<NativePeer*>(::GetPropW(hwnd, kPeerProperty));
}

void NativePeer::Adopt(HWND hwnd) {
    // Adopt must precede any Sync: it sets hwnd_, which Changed checks, and it gives the window
    // the context's font without a redraw.
    hwnd_ = hwnd;
    ::SetPropW(hwnd, kPeerProperty, this);
    name_ = WindowName(hwnd, control_.Name());
    ::SendMessageW(hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(context_.font), FALSE);
}

// Routes another window's messages to this peer and gives that window the font, without making it
// hwnd_ or giving it a name.
void NativePeer::Route(HWND hwnd) {
    ::SetPropW(hwnd, kPeerProperty, this);
    ::SendMessageW(hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(context_.font), FALSE);
}

RECT NativePeer::ScaledBounds() const {
    const Rect b = ui::ScaledBounds(control_);
    return {b.x, b.y, b.x + b.width, b.y + b.height};
}

void NativePeer::SetText(const std::string& text) {
    ::SetWindowTextW(hwnd_, Wide(text).c_str());
}

void NativePeer::SyncAll() {
    // Bounds come first, so the window has its size before content is applied; Visible comes last,
    // so the window shows only once everything else is set. Parent is not part of this list.
    for (Aspect aspect : {Aspect::Bounds, Aspect::Caption, Aspect::Hint, Aspect::Enabled, Aspect::Items, Aspect::Value,
                          Aspect::Lines, Aspect::Style, Aspect::Colour, Aspect::Visible})
        Sync(aspect);
}

void NativePeer::Changed(Control&, Aspect aspect) {
    if (hwnd_) Sync(aspect);
}

void NativePeer::Sync(Aspect aspect) {
    switch (aspect) {
        case Aspect::Caption: SetText(control_.Caption()); break;
        case Aspect::Hint: UpdateTooltip(); break;
        case Aspect::Visible: ::ShowWindow(hwnd_, control_.Visible() ? SW_SHOWNA : SW_HIDE); break;
        case Aspect::Enabled: ::EnableWindow(hwnd_, control_.Enabled()); break;
        case Aspect::Bounds: {
            const RECT r = ScaledBounds();
            ::MoveWindow(hwnd_, r.left, r.top, r.right - r.left, r.bottom - r.top, TRUE);
            break;
        }
        case Aspect::Parent: {
            const Control* parent = control_.Parent();
            auto* parentPeer = parent ? dynamic_cast<NativePeer*>(parent->Peer()) : nullptr;
            HWND host = parentPeer ? parentPeer->ClientHandle() : nullptr;
            // Controls placed on the window itself have the form as parent,
            // whose peer is not a NativePeer: its window is the root.
            if (!host) host = ::GetAncestor(hwnd_, GA_ROOT);
            ::SetParent(hwnd_, host);
            // Bounds are reapplied because they are relative to the new parent's client area. The
            // window then goes to the top of its new siblings.
            Sync(Aspect::Bounds);
            ::SetWindowPos(hwnd_, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
            break;
        }
        default: break;
    }
}

void NativePeer::UpdateTooltip() {
    if (!context_.tooltip) return;
    // The tips switch takes the tip away; the text stays for when it is back.
    const std::wstring text = control_.ShowHint() ? Wide(control_.Hint()) : std::wstring();
    TOOLINFOW tool{};
    tool.cbSize = sizeof tool;
    // TTF_IDISHWND makes uId the control's own window. TTF_SUBCLASS lets the tooltip watch that
    // window's mouse messages itself.
    tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
    tool.hwnd = ::GetParent(hwnd_);
    tool.uId = reinterpret_cast<UINT_PTR>(hwnd_);
    tool.lpszText = const_cast<wchar_t*>(text.c_str());
    // No text removes the tool if one exists, an existing tool gets the new text, and otherwise
    // the tool is added. hasTool_ records only a successful add.
    if (text.empty()) {
        if (hasTool_) ::SendMessageW(context_.tooltip, TTM_DELTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
        hasTool_ = false;
    } else if (hasTool_) {
        ::SendMessageW(context_.tooltip, TTM_UPDATETIPTEXTW, 0, reinterpret_cast<LPARAM>(&tool));
    } else {
        hasTool_ = ::SendMessageW(context_.tooltip, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool)) != 0;
    }
}

// Static controls and buttons draw transparent text in the caption colour, over the page brush
// returned here.
HBRUSH NativePeer::OnControlColour(HDC dc) {
    ::SetBkMode(dc, TRANSPARENT);
    ::SetBkColor(dc, context_.pageColour);
    ::SetTextColor(dc, context_.textColour);
    return context_.pageBrush;
}

// The theme's tip: painted whole once the tooltip has drawn its own.
bool NativePeer::OnTooltipNotify(NMHDR* header, LRESULT& result) {
    // Without a theme fill this returns false, and the tooltip keeps the system's drawing. With a
    // fill, the prepaint stage asks for a postpaint notification, and the postpaint stage paints
    // the control's hint.
    if (header->code != NM_CUSTOMDRAW || !context_.tipFill) return false;
    const auto* draw = reinterpret_cast<NMTTCUSTOMDRAW*>(header);
    if (draw->nmcd.dwDrawStage == CDDS_PREPAINT) {
        result = CDRF_NOTIFYPOSTPAINT;
        return true;
    }
    if (draw->nmcd.dwDrawStage != CDDS_POSTPAINT) return false;
    PaintTip(header->hwndFrom, draw->nmcd.hdc, *context_.tipFill, Wide(control_.Hint()));
    result = CDRF_DODEFAULT;
    return true;
}

HWND CreateChild(const wchar_t* className, DWORD style, DWORD exStyle, HWND parent, const RECT& bounds) {
    // WS_CLIPSIBLINGS keeps overlapping siblings, such as a field over a label's blanks, from
    // painting over one another.
    return ::CreateWindowExW(exStyle, className, L"", WS_CHILD | WS_CLIPSIBLINGS | style, bounds.left, bounds.top,
                             bounds.right - bounds.left, bounds.bottom - bounds.top, parent, nullptr,
                             ::GetModuleHandleW(nullptr), nullptr);
}

// Returns true, with result set, only when a peer took the message; false lets the caller fall
// back to default handling.
bool RouteToPeer(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    switch (message) {
        case WM_COMMAND:
            // Menu and accelerator commands carry an lParam of 0 and have no peer.
            if (auto* peer = lParam ? NativePeer::FromHandle(reinterpret_cast<HWND>(lParam)) : nullptr) {
                peer->OnCommand(reinterpret_cast<HWND>(lParam), HIWORD(wParam));
                result = 0;
                return true;
            }
            return false;
        case WM_NOTIFY: {
            auto* header = reinterpret_cast<NMHDR*>(lParam);
            // A control's own notifications go to its peer, which decides whether it handled them.
            if (auto* peer = NativePeer::FromHandle(header->hwndFrom)) return peer->OnNotify(header, result);
            // The shared tooltip names the control it shows the hint of.
            if (header->code != TTN_SHOW && header->code != NM_CUSTOMDRAW) return false;
            // For the tooltip's notifications, idFrom is the tool's uId, which is the control's
            // window, because tools are added with TTF_IDISHWND.
            auto* peer = NativePeer::FromHandle(reinterpret_cast<HWND>(header->idFrom));
            return peer && peer->OnTooltipNotify(header, result);
        }
        case WM_HSCROLL:
        case WM_VSCROLL:
            // A window's standard scroll bars send an lParam of 0; only scroll-bar controls, such
            // as track bars, reach a peer.
            if (auto* peer = lParam ? NativePeer::FromHandle(reinterpret_cast<HWND>(lParam)) : nullptr) {
                peer->OnScroll();
                result = 0;
                return true;
            }
            return false;
        case WM_DRAWITEM: {
            const auto& item = *reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
            auto* peer = NativePeer::FromHandle(item.hwndItem);
            if (peer && peer->OnDrawItem(item)) {
                result = TRUE;
                return true;
            }
            return false;
        }
        case WM_CTLCOLORSTATIC:
        case WM_CTLCOLORBTN:
            if (auto* peer = NativePeer::FromHandle(reinterpret_cast<HWND>(lParam))) {
                // The returned brush paints the control's background in the page colour.
                result = reinterpret_cast<LRESULT>(peer->OnControlColour(reinterpret_cast<HDC>(wParam)));
                return true;
            }
            return false;
        default: return false;
    }
}

}  // namespace rotapix::ui::win32
