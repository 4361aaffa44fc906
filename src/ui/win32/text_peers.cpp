#include "ui/win32/text_peers.h"

#include <commctrl.h>

#include <vector>

#include "platform/win32/wide.h"

namespace rotapix::ui::win32 {

using platform::win32::Narrow;
using platform::win32::Wide;

namespace {

std::string WindowText(HWND hwnd) {
    std::wstring text(static_cast<size_t>(::GetWindowTextLengthW(hwnd)) + 1, L'\0');
    text.resize(static_cast<size_t>(::GetWindowTextW(hwnd, text.data(), static_cast<int>(text.size()))));
    return Narrow(text);
}

HBRUSH WindowBackground(HDC dc) {
    ::SetBkColor(dc, ::GetSysColor(COLOR_WINDOW));
    return ::GetSysColorBrush(COLOR_WINDOW);
}

}  // namespace

void EditPeer::Create(HWND parent) {
    Adopt(CreateChild(L"EDIT", WS_TABSTOP | ES_AUTOHSCROLL, WS_EX_CLIENTEDGE, parent, ScaledBounds()));
}

void EditPeer::Sync(Aspect aspect) {
    // The user's own typing comes back as a change: leave the caret be.
    if (aspect == Aspect::Caption && WindowText(hwnd_) == edit_.Text()) return;
    if (aspect == Aspect::Style) {
        ::SendMessageW(hwnd_, EM_SETCUEBANNER, FALSE, reinterpret_cast<LPARAM>(Wide(edit_.EmptyText()).c_str()));
        return;
    }
    syncing_ = true;
    NativePeer::Sync(aspect);
    syncing_ = false;
}

void EditPeer::OnCommand(HWND, WORD code) {
    if (code == EN_CHANGE && !syncing_) edit_.UserSetText(WindowText(hwnd_));
}

HBRUSH EditPeer::OnControlColour(HDC dc) {
    return WindowBackground(dc);
}

void MemoPeer::Create(HWND parent) {
    wrapping_ = memo_.WordWrap();
    const DWORD style = WS_TABSTOP | WS_VSCROLL | ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN |
                        (memo_.ReadOnly() ? ES_READONLY : 0) | (wrapping_ ? 0 : WS_HSCROLL | ES_AUTOHSCROLL);
    Adopt(CreateChild(L"EDIT", style, WS_EX_CLIENTEDGE, parent, ScaledBounds()));
    // A log may grow well beyond the default 32 767 characters.
    ::SendMessageW(hwnd_, EM_SETLIMITTEXT, 0, 0);
}

// One line into the box as it stands, at the cost of that line: replacing
// the whole text on every log line would grow with the log. Wrapped boxes
// number their lines by what they show, so they take the whole text.
void MemoPeer::InsertLine() {
    const auto& lines = memo_.Lines();
    const size_t index = memo_.LastInserted();
    if (wrapping_ || index >= lines.size()) return SetText(memo_.Text());
    std::wstring piece = Wide(lines[index]);
    LRESULT at = 0;
    if (lines.size() == 1) {
        at = 0;
    } else if (index + 1 < lines.size()) {
        at = ::SendMessageW(hwnd_, EM_LINEINDEX, static_cast<WPARAM>(index), 0);
        piece += L"\r\n";
    } else {
        at = ::GetWindowTextLengthW(hwnd_);
        piece.insert(0, L"\r\n");
    }
    if (at < 0) return SetText(memo_.Text());
    DWORD start = 0, end = 0;
    ::SendMessageW(hwnd_, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    const LRESULT top = ::SendMessageW(hwnd_, EM_GETFIRSTVISIBLELINE, 0, 0);
    ::SendMessageW(hwnd_, WM_SETREDRAW, FALSE, 0);
    ::SendMessageW(hwnd_, EM_SETSEL, static_cast<WPARAM>(at), at);
    ::SendMessageW(hwnd_, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(piece.c_str()));
    // The view stays where it was: on top, where the newest line appears.
    ::SendMessageW(hwnd_, EM_SETSEL, start, end);
    ::SendMessageW(hwnd_, EM_LINESCROLL, 0, top - ::SendMessageW(hwnd_, EM_GETFIRSTVISIBLELINE, 0, 0));
    ::SendMessageW(hwnd_, WM_SETREDRAW, TRUE, 0);
    ::InvalidateRect(hwnd_, nullptr, TRUE);
}

void MemoPeer::Sync(Aspect aspect) {
    // Our own changes of the box (EM_REPLACESEL) report a change as typing does.
    struct Syncing {
        bool& flag;
        const bool before = flag;
        ~Syncing() { flag = before; }
    } syncing{syncing_};
    syncing_ = true;
    switch (aspect) {
        case Aspect::Lines: SetText(memo_.Text()); break;
        case Aspect::LineInserted: InsertLine(); break;
        case Aspect::Style:
            if (memo_.WordWrap() != wrapping_) {
                HWND parent = ::GetParent(hwnd_);
                ::DestroyWindow(hwnd_);
                hwnd_ = nullptr;
                Create(parent);
                SyncAll();
            }
            ::SendMessageW(hwnd_, EM_LINESCROLL, 0,
                           static_cast<LPARAM>(memo_.TopLine()) - ::SendMessageW(hwnd_, EM_GETFIRSTVISIBLELINE, 0, 0));
            break;
        case Aspect::Caption: break;  // a memo shows its lines
        default: NativePeer::Sync(aspect);
    }
}

// The user's typing.
void MemoPeer::OnCommand(HWND, WORD code) {
    if (code == EN_CHANGE && !syncing_) memo_.UserSetText(WindowText(hwnd_));
}

HBRUSH MemoPeer::OnControlColour(HDC dc) {
    return WindowBackground(dc);
}

void ListPeer::Create(HWND parent) {
    RECT r = ScaledBounds();
    if (IsCombo()) {
        r.bottom = r.top + context_.Scale(200);  // room for the drop-down
        Adopt(CreateChild(L"COMBOBOX", WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST, 0, parent, r));
    } else {
        Adopt(CreateChild(L"LISTBOX", WS_TABSTOP | WS_VSCROLL | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT, WS_EX_CLIENTEDGE,
                          parent, r));
    }
}

void ListPeer::Sync(Aspect aspect) {
    const UINT reset = IsCombo() ? CB_RESETCONTENT : LB_RESETCONTENT;
    const UINT add = IsCombo() ? CB_ADDSTRING : LB_ADDSTRING;
    const UINT select = IsCombo() ? CB_SETCURSEL : LB_SETCURSEL;
    switch (aspect) {
        case Aspect::Items:
            ::SendMessageW(hwnd_, reset, 0, 0);
            for (const std::string& item : list_.Items())
                ::SendMessageW(hwnd_, add, 0, reinterpret_cast<LPARAM>(Wide(item).c_str()));
            [[fallthrough]];
        case Aspect::Value: ::SendMessageW(hwnd_, select, static_cast<WPARAM>(list_.ItemIndex()), 0); break;
        case Aspect::Bounds:
            if (IsCombo()) {
                const RECT r = ScaledBounds();
                ::MoveWindow(hwnd_, r.left, r.top, r.right - r.left, context_.Scale(200), TRUE);
                break;
            }
            [[fallthrough]];
        default: NativePeer::Sync(aspect);
    }
}

void ListPeer::OnCommand(HWND, WORD code) {
    if ((IsCombo() && code == CBN_SELCHANGE) || (!IsCombo() && code == LBN_SELCHANGE)) {
        const auto index = ::SendMessageW(hwnd_, IsCombo() ? CB_GETCURSEL : LB_GETCURSEL, 0, 0);
        list_.Select(static_cast<int>(index));
    }
}

}  // namespace rotapix::ui::win32
