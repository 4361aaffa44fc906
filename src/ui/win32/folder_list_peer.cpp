/*
 * A list box peer for a FolderList: Sync rebuilds the entries from the model's items and levels
 * and applies its selection, and OnCommand reports the user's selection and double clicks back to
 * the model.
 */
#include "ui/win32/folder_list_peer.h"

#include "win32/wide.h"

namespace rotapix::ui::win32 {
namespace {
constexpr int kIndent = 3;  // blanks a level
}

void FolderListPeer::Create(HWND parent) {
    Adopt(CreateChild(L"LISTBOX", WS_TABSTOP | WS_VSCROLL | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT, WS_EX_CLIENTEDGE, parent,
                      ScaledBounds()));
}

void FolderListPeer::Sync(Aspect aspect) {
    switch (aspect) {
        case Aspect::Items: {
            ::SendMessageW(hwnd_, WM_SETREDRAW, FALSE, 0);
            ::SendMessageW(hwnd_, LB_RESETCONTENT, 0, 0);
            const auto& items = list_.Items();
            const auto& levels = list_.Levels();
            for (size_t i = 0; i < items.size(); ++i) {
                // Each level adds three leading spaces, so an item at level 2 gets six; items past
                // the end of the levels list get none.
                const std::wstring text =
                    std::wstring(i < levels.size() ? static_cast<size_t>(levels[i]) * kIndent : 0, L' ') +
                    rotapix::win32::Wide(items[i]);
                ::SendMessageW(hwnd_, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
            }
            ::SendMessageW(hwnd_, WM_SETREDRAW, TRUE, 0);
            ::InvalidateRect(hwnd_, nullptr, TRUE);
        }
            // After a rebuild the selection is applied too, since LB_RESETCONTENT clears it.
            [[fallthrough]];
        case Aspect::Value: ::SendMessageW(hwnd_, LB_SETCURSEL, static_cast<WPARAM>(list_.ItemIndex()), 0); break;
        default: NativePeer::Sync(aspect);
    }
}

void FolderListPeer::OnCommand(HWND, WORD code) {
    // The selection is read for both notifications; LB_GETCURSEL gives -1 when no entry is
    // selected, and that is passed on as it is.
    const auto index = static_cast<int>(::SendMessageW(hwnd_, LB_GETCURSEL, 0, 0));
    if (code == LBN_DBLCLK) list_.UserOpen(index);
    if (code == LBN_SELCHANGE) list_.SetItemIndex(index);
}

}  // namespace rotapix::ui::win32
