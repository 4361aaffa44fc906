/*
 * Peers for text and list controls built on Win32 edit, button, list box and combo box windows.
 * EditPeer subclasses its edit to hand key-downs, Enter and double clicks to the Edit control, and
 * FileNameEditPeer reuses that field beside a square browse button opening the system open-file
 * dialog. MemoPeer adds single log lines in place and rebuilds its window when word wrapping
 * changes; ListPeer keeps a list box or drop-down combo box and the control's selection in step
 * both ways. The edit and memo peers raise syncing_ while they change the window themselves, so
 * the EN_CHANGE it sends is not reported back as the user's typing.
 */
#include "ui/win32/text_peers.h"

#include <commctrl.h>
#include <commdlg.h>

#include <algorithm>
#include <vector>

#include "core/on_exit.h"
#include "win32/wide.h"
#include "win32/window.h"

namespace rotapix::ui::win32 {

using rotapix::win32::Guarded;
using rotapix::win32::Narrow;
using rotapix::win32::Wide;

namespace {

std::string WindowText(HWND hwnd) {
    // Room for the terminator; the string is then cut to the count actually copied, so an empty
    // window yields an empty string.
    std::wstring text(static_cast<size_t>(::GetWindowTextLengthW(hwnd)) + 1, L'\0');
    text.resize(static_cast<size_t>(::GetWindowTextW(hwnd, text.data(), static_cast<int>(text.size()))));
    return Narrow(text);
}

HBRUSH WindowBackground(HDC dc) {
    ::SetBkColor(dc, ::GetSysColor(COLOR_WINDOW));
    // Edit fields keep the system window colour as their text background rather than the page's.
    return ::GetSysColorBrush(COLOR_WINDOW);
}

}  // namespace

void EditPeer::Create(HWND parent) {
    CreateField(parent, ScaledBounds());
}

void EditPeer::CreateField(HWND parent, const RECT& bounds) {
    const DWORD style = WS_TABSTOP | ES_AUTOHSCROLL | (edit_.UpperCase() ? ES_UPPERCASE : 0);
    // The subclass carries this peer as its reference data, read back in Subclass.
    Adopt(CreateChild(L"EDIT", style, WS_EX_CLIENTEDGE, parent, bounds));
    ::SetWindowSubclass(hwnd_, &EditPeer::Subclass, 0, reinterpret_cast<DWORD_PTR>(this));
}

// The window goes in the base's destructor: the subclass must not outlive
// this object.
EditPeer::~EditPeer() {
    if (hwnd_ && ::IsWindow(hwnd_)) ::RemoveWindowSubclass(hwnd_, &EditPeer::Subclass, 0);
}

LRESULT CALLBACK EditPeer::Subclass(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                    DWORD_PTR self) noexcept {
    // self is the peer pointer given to SetWindowSubclass.
    Edit& edit = reinterpret_cast<EditPeer*>(self)->edit_;
    switch (message) {
        case WM_GETDLGCODE: {
            const auto* key = reinterpret_cast<const MSG*>(lParam);
            // When the control handles key-downs, Enter is claimed from the dialog manager so it
            // reaches the field instead of acting as a dialog key.
            if (edit.onKeyDown && key && key->message == WM_KEYDOWN && key->wParam == VK_RETURN)
                return DLGC_WANTALLKEYS | ::DefSubclassProc(hwnd, message, wParam, lParam);
            break;
        }
        // Every key-down goes to the control and then on to the edit's own handling.
        case WM_KEYDOWN: Guarded([&] { edit.UserKeyDown(static_cast<int>(wParam)); }); break;
        case WM_CHAR:
            // A one-line field beeps at the Enter it cannot take.
            if (wParam == VK_RETURN && edit.onKeyDown) return 0;
            break;
        case WM_LBUTTONDBLCLK: {
            // The edit's own handling runs first, then the control's handler.
            const LRESULT result = ::DefSubclassProc(hwnd, message, wParam, lParam);
            if (edit.onDoubleClick) Guarded([&] { edit.onDoubleClick(edit); });
            return result;
        }
        default: break;
    }
    return ::DefSubclassProc(hwnd, message, wParam, lParam);
}

void EditPeer::Sync(Aspect aspect) {
    // The user's own typing comes back as a change: leave the caret be.
    if (aspect == Aspect::Caption && WindowText(hwnd_) == edit_.Text()) return;
    // syncing_ marks the window changes below, so OnCommand ignores the EN_CHANGE they cause.
    syncing_ = true;
    // Style covers the cue text of an empty field and upper-case typing; the style bit is set or
    // cleared on the existing window.
    if (aspect == Aspect::Style) {
        ::SendMessageW(hwnd_, EM_SETCUEBANNER, FALSE, reinterpret_cast<LPARAM>(Wide(edit_.EmptyText()).c_str()));
        const LONG_PTR style = ::GetWindowLongPtrW(hwnd_, GWL_STYLE);
        ::SetWindowLongPtrW(hwnd_, GWL_STYLE, edit_.UpperCase() ? style | ES_UPPERCASE : style & ~ES_UPPERCASE);
    } else {
        NativePeer::Sync(aspect);
    }
    syncing_ = false;
}

void EditPeer::OnCommand(HWND, WORD code) {
    if (code == EN_CHANGE && !syncing_) edit_.UserSetText(WindowText(hwnd_));
}

HBRUSH EditPeer::OnControlColour(HDC dc) {
    return WindowBackground(dc);
}

FileNameEditPeer::~FileNameEditPeer() {
    if (browse_ && ::IsWindow(browse_)) ::DestroyWindow(browse_);
}

RECT FileNameEditPeer::FieldBounds() const {
    // The browse button is square, as wide as the bounds are high: bounds 0..200 by 0..24 give a
    // field of 0..176 and a button of 176..200.
    RECT r = ScaledBounds();
    r.right -= r.bottom - r.top;
    return r;
}

RECT FileNameEditPeer::ButtonBounds() const {
    RECT r = ScaledBounds();
    r.left = r.right - (r.bottom - r.top);
    return r;
}

void FileNameEditPeer::Create(HWND parent) {
    CreateField(parent, FieldBounds());
    // The button is a sibling in the same parent, routed to this peer so its BN_CLICKED arrives in
    // OnCommand.
    browse_ = CreateChild(L"BUTTON", WS_TABSTOP | BS_PUSHBUTTON, 0, parent, ButtonBounds());
    Route(browse_);
    ::SetWindowTextW(browse_, L"...");
}

void FileNameEditPeer::Sync(Aspect aspect) {
    switch (aspect) {
        case Aspect::Bounds: {
            const RECT field = FieldBounds(), button = ButtonBounds();
            ::MoveWindow(hwnd_, field.left, field.top, field.right - field.left, field.bottom - field.top, TRUE);
            ::MoveWindow(browse_, button.left, button.top, button.right - button.left, button.bottom - button.top,
                         TRUE);
            break;
        }
        case Aspect::Visible:
            EditPeer::Sync(aspect);
            ::ShowWindow(browse_, file_.Visible() ? SW_SHOWNA : SW_HIDE);
            break;
        case Aspect::Enabled:
            EditPeer::Sync(aspect);
            ::EnableWindow(browse_, file_.Enabled());
            break;
        default: EditPeer::Sync(aspect);
    }
}

void FileNameEditPeer::OnCommand(HWND child, WORD code) {
    // Messages from the field itself go on to the edit's handling.
    if (child != browse_) return EditPeer::OnCommand(child, code);
    if (code == BN_CLICKED) Browse();
}

void FileNameEditPeer::Browse() {
    const std::wstring extension = Wide(file_.DefaultExtension());
    std::wstring filter;
    // The filter is pairs of display text and pattern, each null-terminated, closed by one more
    // null: for png it is *.png, *.png; an empty extension sends no filter at all.
    if (!extension.empty()) filter = L"*." + extension + L'\0' + L"*." + extension + L'\0';
    filter += L'\0';
    // Room for 32768 wide characters; the dialog starts with an empty file name.
    std::vector<wchar_t> path(32768, L'\0');
    OPENFILENAMEW dialog{};
    dialog.lStructSize = sizeof dialog;
    // Owned by the top-level window, so the dialog is modal to it.
    dialog.hwndOwner = ::GetAncestor(hwnd_, GA_ROOT);
    dialog.lpstrFilter = extension.empty() ? nullptr : filter.c_str();
    dialog.lpstrFile = path.data();
    dialog.nMaxFile = static_cast<DWORD>(path.size());
    dialog.lpstrDefExt = extension.empty() ? nullptr : extension.c_str();
    // OFN_NOCHANGEDIR keeps the user's browsing from changing the process's current directory.
    dialog.Flags = OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST | OFN_HIDEREADONLY | OFN_NOCHANGEDIR;
    // A cancelled or failed dialog leaves the control untouched.
    if (::GetOpenFileNameW(&dialog)) file_.UserChoseFile(Narrow(path.data()));
}

void MemoPeer::Create(HWND parent) {
    // wrapping_ records the wrap mode the window was made with; Sync recreates the window when the
    // control's differs.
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
    // A LastInserted beyond the lines falls back to setting the whole text.
    if (wrapping_ || index >= lines.size()) return SetText(memo_.Text());
    std::wstring piece = Wide(lines[index]);
    LRESULT at = 0;
    // A sole line goes in at 0 with no separator; a line before the end goes in at the start of
    // the line now at its index, followed by CR LF; the last line goes after the text, preceded by
    // CR LF. For lines a, b with index 1, at is 1 and the piece is CR LF b.
    if (lines.size() == 1) {
        at = 0;
    } else if (index + 1 < lines.size()) {
        at = ::SendMessageW(hwnd_, EM_LINEINDEX, static_cast<WPARAM>(index), 0);
        piece += L"\r\n";
    } else {
        at = ::GetWindowTextLengthW(hwnd_);
        piece.insert(0, L"\r\n");
    }
    // EM_LINEINDEX gives −1 when the box has fewer lines than index; the whole text is then set
    // instead.
    if (at < 0) return SetText(memo_.Text());
    DWORD start = 0, end = 0;
    ::SendMessageW(hwnd_, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    // Selection and first visible line are kept to restore after the insert; redraw is off
    // meanwhile so the moves do not flicker.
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
    const bool before = syncing_;
    // The earlier value is restored on every exit instead of clearing the flag, because a Style
    // change calls SyncAll, which re-enters Sync; a nested call must not end the outer one's
    // guard.
    const core::OnExit restore([this, before] { syncing_ = before; });
    syncing_ = true;
    switch (aspect) {
        case Aspect::Lines: SetText(memo_.Text()); break;
        case Aspect::LineInserted: InsertLine(); break;
        // After any style change the view scrolls by the difference between the control's TopLine
        // and the first visible line.
        case Aspect::Style:
            // Wrapping is fixed by creation styles, so the window is destroyed and made again in
            // the same parent, and SyncAll restores its text and every other aspect.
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
    // A combo box's window height includes its dropped list, so the height is a scaled 200 rather
    // than the control's own.
    if (IsCombo()) {
        r.bottom = r.top + context_.Scale(200);  // room for the drop-down
        Adopt(CreateChild(L"COMBOBOX", WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST, 0, parent, r));
    } else {
        const DWORD several = list_.MultiSelect() ? LBS_EXTENDEDSEL : 0;
        Adopt(CreateChild(L"LISTBOX", WS_TABSTOP | WS_VSCROLL | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT | several,
                          WS_EX_CLIENTEDGE, parent, r));
    }
}

void ListPeer::SyncSelection() {
    // A single-selection list or a combo box has one current item; an index of −1 clears it.
    if (!list_.MultiSelect() || IsCombo()) {
        ::SendMessageW(hwnd_, IsCombo() ? CB_SETCURSEL : LB_SETCURSEL, static_cast<WPARAM>(list_.ItemIndex()), 0);
        return;
    }
    ::SendMessageW(hwnd_, LB_SETSEL, FALSE, -1);
    // The multi-select list was first cleared (index −1 means every item), then each selected item
    // is set and the caret put on ItemIndex.
    for (int i = 0; i < static_cast<int>(list_.Items().size()); ++i)
        if (list_.Selected(i)) ::SendMessageW(hwnd_, LB_SETSEL, TRUE, i);
    if (list_.ItemIndex() >= 0) ::SendMessageW(hwnd_, LB_SETCARETINDEX, static_cast<WPARAM>(list_.ItemIndex()), FALSE);
}

void ListPeer::Sync(Aspect aspect) {
    const UINT reset = IsCombo() ? CB_RESETCONTENT : LB_RESETCONTENT;
    const UINT add = IsCombo() ? CB_ADDSTRING : LB_ADDSTRING;
    switch (aspect) {
        // Resetting the content drops the window's selection, so new items fall through to reapply
        // it.
        case Aspect::Items:
            ::SendMessageW(hwnd_, reset, 0, 0);
            for (const std::string& item : list_.Items())
                ::SendMessageW(hwnd_, add, 0, reinterpret_cast<LPARAM>(Wide(item).c_str()));
            [[fallthrough]];
        case Aspect::Value: SyncSelection(); break;
        case Aspect::Bounds:
            // A combo box keeps its drop-down height; a list box falls through to the base's
            // handling of bounds.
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
    // A multi-select list reports its whole selection and caret; an LB_ERR from either count is
    // held at 0 so the vector size stays valid.
    if (!IsCombo() && code == LBN_SELCHANGE && list_.MultiSelect()) {
        std::vector<int> selected(
            static_cast<size_t>(std::max<LRESULT>(0, ::SendMessageW(hwnd_, LB_GETSELCOUNT, 0, 0))));
        const auto count =
            ::SendMessageW(hwnd_, LB_GETSELITEMS, selected.size(), reinterpret_cast<LPARAM>(selected.data()));
        selected.resize(static_cast<size_t>(std::max<LRESULT>(0, count)));
        list_.SelectMany(selected, static_cast<int>(::SendMessageW(hwnd_, LB_GETCARETINDEX, 0, 0)));
    } else if ((IsCombo() && code == CBN_SELCHANGE) || (!IsCombo() && code == LBN_SELCHANGE)) {
        // With no selection the window gives −1, passed on to Select as it is.
        const auto index = ::SendMessageW(hwnd_, IsCombo() ? CB_GETCURSEL : LB_GETCURSEL, 0, 0);
        list_.Select(static_cast<int>(index));
    }
}

}  // namespace rotapix::ui::win32
