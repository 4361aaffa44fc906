#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/listfile/component_stream.h"

namespace rotapix::core::listfile {

// One cell of the folder table: its text and, in column 0 of a folder row,
// the check box that says whether the folder is watched.
struct TableCell {
    std::string text;
    bool hasCheckBox = false;
    bool checked = false;

    friend bool operator==(const TableCell& a, const TableCell& b) {
        return a.text == b.text && a.hasCheckBox == b.hasCheckBox && a.checked == b.checked;
    }
};

// The folder table as "listak.bin" holds it: row 0 is the header.
struct TableContent {
    static constexpr int kColumns = 3;

    std::vector<int> columnWidths;
    std::vector<int> rowHeights;
    std::vector<TableCell> cells;  // row by row, kColumns to a row

    int Rows() const { return static_cast<int>(cells.size()) / kColumns; }
    TableCell& At(int column, int row) { return cells[static_cast<size_t>(row * kColumns + column)]; }
    const TableCell& At(int column, int row) const { return cells[static_cast<size_t>(row * kColumns + column)]; }
};

// "listak.bin": a table record, then a cell record for every cell, row by
// row; a cell with a check box is followed by its attribute and graphic
// records. `windowId` is the table window's handle, meaningless on reading.
std::string WriteFolderTableFile(const TableContent& table, int32_t windowId);

enum class TableReadStatus {
    Ok,
    NotATable,  // the file does not begin with a table record: nothing was read
    Damaged,    // the table holds the leading rows that could be trusted
};

struct TableReadResult {
    TableReadStatus status = TableReadStatus::Ok;
    std::string reason;  // why the file counts as damaged
    TableContent table;  // no rows when not even the table record could be read
};

// Never reads past the bytes and never allocates more than they can fill.
TableReadResult ReadFolderTableFile(std::string_view bytes, const SingleByteDecoder& decode = Latin1ToUtf8);

}  // namespace rotapix::core::listfile
