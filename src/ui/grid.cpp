/*
 * Keeps a table's cells, column widths, row heights and focused row in a TableContent, and reports
 * changes to the native peer. SetRowCount, SetContent and the constructor keep at least two rows
 * and then call FitLooks, so widths and heights match the cells. The User methods change state
 * like their code counterparts and then run onCheckBoxChange or onAutoDeleteRow.
 */
#include "ui/grid.h"

#include <algorithm>

namespace rotapix::ui {
namespace {
// A lasting empty string, so CellText can return a reference for cells outside the grid.
const std::string kNoText;
}

Grid::Grid(std::string name, ControlKind kind) : Control(std::move(name), kind) {
    SetRowCount(2);
}

// Widths that are not three, and heights that are not one a row, give way
// to the design's.
void Grid::FitLooks() {
    if (content_.columnWidths.size() != kColumns)
        content_.columnWidths.assign(std::begin(kColumnWidths), std::end(kColumnWidths));
    const auto rows = static_cast<size_t>(RowCount());
    if (content_.rowHeights.size() != rows) {
        content_.rowHeights.resize(rows, kRowHeight);
        // Heights already present are kept; new rows get kRowHeight, and row 0 is always reset to
        // kHeaderHeight.
        content_.rowHeights[0] = kHeaderHeight;
    }
}

void Grid::SetRowCount(int rows) {
    rows = std::max(rows, 2);
    content_.cells.resize(static_cast<size_t>(rows) * kColumns);
    // Shrinking moves the focus to the new last row; SetContent instead drops it to -1.
    if (focusedRow_ >= rows) focusedRow_ = rows - 1;
    FitLooks();
    Notify(Aspect::Items);
}

void Grid::AddRow() {
    SetRowCount(RowCount() + 1);
}

const std::string& Grid::CellText(int column, int row) const {
    return Inside(column, row) ? content_.At(column, row).text : kNoText;
}

void Grid::SetCellText(int column, int row, const std::string& text) {
    if (!Inside(column, row) || content_.At(column, row).text == text) return;
    content_.At(column, row).text = text;
    Notify(Aspect::Items);
}

bool Grid::HasCheckBox(int column, int row) const {
    return Inside(column, row) && content_.At(column, row).hasCheckBox;
}

void Grid::AddCheckBox(int column, int row, bool checked) {
    if (!Inside(column, row)) return;
    content_.At(column, row).hasCheckBox = true;
    content_.At(column, row).checked = checked;
    Notify(Aspect::Items);
}

bool Grid::Checked(int column, int row) const {
    return HasCheckBox(column, row) && content_.At(column, row).checked;
}

void Grid::SetChecked(int column, int row, bool checked) {
    if (!HasCheckBox(column, row) || content_.At(column, row).checked == checked) return;
    content_.At(column, row).checked = checked;
    Notify(Aspect::Value);
}

void Grid::ClearCells() {
    std::fill(content_.cells.begin(), content_.cells.end(), Cell{});
    Notify(Aspect::Items);
}

void Grid::SetFocusedRow(int row) {
    if (row < -1 || row >= RowCount()) row = -1;
    if (row == focusedRow_) return;
    focusedRow_ = row;
    Notify(Aspect::Value);
}

void Grid::SetContent(core::listfile::TableContent content) {
    content_ = std::move(content);
    if (RowCount() < 2) content_.cells.resize(2 * kColumns);
    if (focusedRow_ >= RowCount()) focusedRow_ = -1;
    FitLooks();
    Notify(Aspect::Items);
}

void Grid::UserToggleCheckBox(int column, int row) {
    if (!HasCheckBox(column, row)) return;
    SetChecked(column, row, !Checked(column, row));
    // The handler runs after the new state is stored and notified.
    if (onCheckBoxChange) onCheckBoxChange(column, row);
}

void Grid::UserDeleteRow() {
    const int row = focusedRow_;
    // Row 0, the header row, and no focus (-1) leave the grid as it is.
    if (row < 1 || row >= RowCount()) return;
    // With two rows the second is emptied rather than removed, keeping the two-row minimum.
    if (RowCount() > 2) {
        const auto first = content_.cells.begin() + static_cast<std::ptrdiff_t>(row) * kColumns;
        content_.cells.erase(first, first + kColumns);
        content_.rowHeights.erase(content_.rowHeights.begin() + row);
        if (focusedRow_ >= RowCount()) focusedRow_ = RowCount() - 1;
    } else {
        for (int column = 0; column < kColumns; ++column) content_.At(column, row) = Cell{};
    }
    Notify(Aspect::Items);
    if (onAutoDeleteRow) onAutoDeleteRow(*this);
}

}  // namespace rotapix::ui
