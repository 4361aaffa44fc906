#pragma once

#include <windows.h>
#include <commctrl.h>

#include "ui/grid.h"
#include "ui/win32/peer.h"

namespace rotapix::ui::win32 {

// The folder table as a report list view: the grid's row 0 is the column
// header, each further row an item with whole-row selection, and the cells
// of column 0 show their check box (no box where the cell has none). The
// window text is the table as lines of tab-separated cells, a check box
// written "[x]" or "[ ]", so a test driver can read what it shows.
class GridPeer : public NativePeer {
public:
    GridPeer(Grid& grid, NativeContext& context) : NativePeer(grid, context), grid_(grid) {}
    void Create(HWND parent) override;
    bool OnNotify(NMHDR* header, LRESULT& result) override;

protected:
    void Sync(Aspect aspect) override;

private:
    void Rebuild();
    void SyncStates();
    void UpdateText();
    void OnItemChanged(const NMLISTVIEW& change);

    Grid& grid_;
    bool syncing_ = false;
};

}  // namespace rotapix::ui::win32
