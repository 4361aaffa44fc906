#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/listfile/folder_table_file.h"
#include "ui/control.h"

namespace rotapix::ui {

// The folder table's grid: three columns, row 0 the header, whole rows
// selected and no cell editing. Cells of column 0 may carry a check box;
// setting its state from code runs nothing, the user's click runs
// onCheckBoxChange. The grid never has fewer than the header and one row.
class Grid : public Control {
public:
    using Cell = core::listfile::TableCell;
    static constexpr int kColumns = core::listfile::TableContent::kColumns;
    static constexpr int kHeaderHeight = 22;
    static constexpr int kRowHeight = 20;
    static constexpr int kColumnWidths[kColumns] = {26, 303, 60};

    Grid(std::string name, ControlKind kind);

    int RowCount() const { return content_.Rows(); }
    // Rows beyond the count go, new ones are empty; never below two.
    void SetRowCount(int rows);
    void AddRow();

    // Empty outside the grid.
    const std::string& CellText(int column, int row) const;
    void SetCellText(int column, int row, const std::string& text);
    bool HasCheckBox(int column, int row) const;
    void AddCheckBox(int column, int row, bool checked);
    bool Checked(int column, int row) const;
    void SetChecked(int column, int row, bool checked);
    // Every cell empty and without check box, the header's too.
    void ClearCells();

    // The row the user selected (whole-row selection), -1 for none.
    int FocusedRow() const { return focusedRow_; }
    void SetFocusedRow(int row);

    // The whole table with its column widths and row heights, as its file
    // keeps it, and back (a table of fewer than two rows gets an empty one).
    core::listfile::TableContent Content() const { return content_; }
    void SetContent(core::listfile::TableContent content);

    // The user's click on a check box: toggles it and runs onCheckBoxChange.
    void UserToggleCheckBox(int column, int row);
    // The Delete key: the focused row goes, or is emptied when it is the only
    // one below the header; then onAutoDeleteRow runs. Nothing on the header.
    void UserDeleteRow();

    std::function<void(int column, int row)> onCheckBoxChange;
    Handler onAutoDeleteRow;

private:
    bool Inside(int column, int row) const { return column >= 0 && column < kColumns && row >= 0 && row < RowCount(); }
    void FitLooks();

    core::listfile::TableContent content_;
    int focusedRow_ = -1;
};

}  // namespace rotapix::ui
