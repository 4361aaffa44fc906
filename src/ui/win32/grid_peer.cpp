/*
 * Presents a Grid model as a report-mode list view whose first grid row supplies the column
 * headers and whose later rows become list items, one index lower. Rebuild sets headers and items,
 * SyncStates applies check boxes and the focused row from the model, and UpdateText keeps a
 * tab-separated text copy of the grid through SetText. User changes come back through OnNotify:
 * item-state changes become focus and check-box changes on the model, and the Delete key deletes a
 * row. syncing_ marks the peer's own updates so the list view's notifications about them are not
 * fed back to the model.
 */
#include "ui/win32/grid_peer.h"

#include <commctrl.h>

#include "win32/wide.h"

namespace rotapix::ui::win32 {

using rotapix::win32::Wide;

namespace {

UINT StateImage(const Grid& grid, int row) {
    // With LVS_EX_CHECKBOXES, state image 0 shows no box, 1 an unchecked box and 2 a checked one;
    // only rows whose first cell has a check box show one.
    if (!grid.HasCheckBox(0, row)) return INDEXTOSTATEIMAGEMASK(0);
    return INDEXTOSTATEIMAGEMASK(grid.Checked(0, row) ? 2 : 1);
}

}  // namespace

void GridPeer::Create(HWND parent) {
    Adopt(CreateChild(WC_LISTVIEWW, WS_TABSTOP | LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS | LVS_NOSORTHEADER,
                      WS_EX_CLIENTEDGE, parent, ScaledBounds()));
    ::SendMessageW(hwnd_, LVM_SETEXTENDEDLISTVIEWSTYLE, 0,
                   LVS_EX_FULLROWSELECT | LVS_EX_CHECKBOXES | LVS_EX_GRIDLINES | LVS_EX_DOUBLEBUFFER);
    // Columns start with empty headers and default widths; Rebuild later sets the header texts and
    // widths.
    for (int column = 0; column < Grid::kColumns; ++column) {
        LVCOLUMNW info{};
        info.mask = LVCF_WIDTH | LVCF_TEXT;
        info.cx = context_.Scale(Grid::kColumnWidths[column]);
        info.pszText = const_cast<wchar_t*>(L"");
        ::SendMessageW(hwnd_, LVM_INSERTCOLUMNW, column, reinterpret_cast<LPARAM>(&info));
    }
}

void GridPeer::Sync(Aspect aspect) {
    switch (aspect) {
        case Aspect::Items: Rebuild(); break;
        case Aspect::Value: SyncStates(); break;
        case Aspect::Caption: UpdateText(); break;
        default: NativePeer::Sync(aspect);
    }
}

void GridPeer::Rebuild() {
    syncing_ = true;
    const auto widths = grid_.Content().columnWidths;
    for (int column = 0; column < Grid::kColumns; ++column) {
        const std::wstring text = Wide(grid_.CellText(column, 0));
        LVCOLUMNW info{};
        info.mask = LVCF_TEXT | LVCF_WIDTH;
        info.pszText = const_cast<wchar_t*>(text.c_str());
        // Widths from the grid content override the defaults column by column; columns past the
        // end of that list keep Grid::kColumnWidths.
        info.cx = context_.Scale(column < static_cast<int>(widths.size()) ? widths[static_cast<size_t>(column)]
                                                                          : Grid::kColumnWidths[column]);
        ::SendMessageW(hwnd_, LVM_SETCOLUMNW, column, reinterpret_cast<LPARAM>(&info));
    }
    ::SendMessageW(hwnd_, WM_SETREDRAW, FALSE, 0);
    ::SendMessageW(hwnd_, LVM_DELETEALLITEMS, 0, 0);
    for (int row = 1; row < grid_.RowCount(); ++row) {
        const std::wstring first = Wide(grid_.CellText(0, row));
        LVITEMW item{};
        item.mask = LVIF_TEXT;
        // Grid row 1 becomes list item 0, because grid row 0 is the header.
        item.iItem = row - 1;
        item.pszText = const_cast<wchar_t*>(first.c_str());
        ::SendMessageW(hwnd_, LVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&item));
        for (int column = 1; column < Grid::kColumns; ++column) {
            const std::wstring text = Wide(grid_.CellText(column, row));
            LVITEMW cell{};
            cell.iSubItem = column;
            cell.pszText = const_cast<wchar_t*>(text.c_str());
            ::SendMessageW(hwnd_, LVM_SETITEMTEXTW, row - 1, reinterpret_cast<LPARAM>(&cell));
        }
    }
    ::SendMessageW(hwnd_, WM_SETREDRAW, TRUE, 0);
    syncing_ = false;
    // Inserted items carry no state yet, so check boxes and selection are applied afterwards.
    SyncStates();
    ::InvalidateRect(hwnd_, nullptr, TRUE);
}

void GridPeer::SyncStates() {
    syncing_ = true;
    for (int row = 1; row < grid_.RowCount(); ++row) {
        LVITEMW item{};
        item.stateMask = LVIS_STATEIMAGEMASK | LVIS_SELECTED | LVIS_FOCUSED;
        // Only the model's focused row ends up selected and focused; every other row loses both,
        // and each row's state image is set from the model.
        item.state = StateImage(grid_, row) | (row == grid_.FocusedRow() ? LVIS_SELECTED | LVIS_FOCUSED : 0);
        ::SendMessageW(hwnd_, LVM_SETITEMSTATE, row - 1, reinterpret_cast<LPARAM>(&item));
    }
    syncing_ = false;
    UpdateText();
}

void GridPeer::UpdateText() {
    std::string text;
    for (int row = 0; row < grid_.RowCount(); ++row) {
        if (row) text += "\r\n";
        // Each line has [x] or [ ] in place of a first-cell check box, then tab-separated cells;
        // the header row is included as the first line.
        text += grid_.HasCheckBox(0, row) ? (grid_.Checked(0, row) ? "[x]" : "[ ]") : grid_.CellText(0, row);
        for (int column = 1; column < Grid::kColumns; ++column) text += "\t" + grid_.CellText(column, row);
    }
    SetText(text);
}

// The list view toggles a box on a click or the space bar, and reports it
// as a change of the item's state image.
void GridPeer::OnItemChanged(const NMLISTVIEW& change) {
    // Changes made while syncing_ is set, notifications not about an item, and changes other than
    // state are ignored.
    if (syncing_ || change.iItem < 0 || !(change.uChanged & LVIF_STATE)) return;
    const int row = change.iItem + 1;
    if ((change.uNewState & LVIS_SELECTED) && !(change.uOldState & LVIS_SELECTED)) grid_.SetFocusedRow(row);
    // Only a change of the state image means a box was toggled; a selection change alone stops
    // here.
    if (!((change.uOldState ^ change.uNewState) & LVIS_STATEIMAGEMASK)) return;
    const bool checked = (change.uNewState & LVIS_STATEIMAGEMASK) == INDEXTOSTATEIMAGEMASK(2);
    // A toggle on a row without a box, or to the state the model already holds, is undone by
    // reapplying the model's states.
    if (grid_.HasCheckBox(0, row) && checked != grid_.Checked(0, row))
        grid_.UserToggleCheckBox(0, row);
    else
        SyncStates();  // a row without a box keeps none
}

bool GridPeer::OnNotify(NMHDR* header, LRESULT& result) {
    // result is 0 for both handled codes; other codes return false so the caller handles them.
    result = 0;
    switch (header->code) {
        case LVN_ITEMCHANGED: OnItemChanged(*reinterpret_cast<NMLISTVIEW*>(header)); return true;
        case LVN_KEYDOWN: {
            const auto& key = *reinterpret_cast<NMLVKEYDOWN*>(header);
            // Delete asks the model to delete a row unless Alt is down, which the high bit of
            // GetKeyState reports.
            if (key.wVKey == VK_DELETE && !(::GetKeyState(VK_MENU) & 0x8000)) grid_.UserDeleteRow();
            return true;
        }
        default: return false;
    }
}

}  // namespace rotapix::ui::win32
