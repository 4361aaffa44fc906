/*
 * Turns a folder table into a sequence of component-stream records and back. Writing emits the
 * table record, then one cell record per cell in row order, and follows each check-box cell with
 * its attribute and graphic records. Reading is done by TableParser. It checks the leading table
 * record and sizes the cell grid from RowCount, within a bound set by the bytes left. It then
 * fills cells from records that may come in any order, marking each one as seen. On any failure it
 * keeps only the leading rows whose three cells were all read, and it reports the table as
 * damaged.
 */
#include "core/listfile/folder_table_file.h"

#include <charconv>

namespace rotapix::core::listfile {
namespace {

constexpr std::string_view kTableClass = "TGridPropIO";
constexpr std::string_view kCellClass = "TGridCellIO";
constexpr std::string_view kAttributeClass = "TGridCellPropIO";
constexpr std::string_view kGraphicClass = "TGridGraphicIO";
constexpr std::string_view kCheckBoxType = "ctCheckBox";
// The shortest cell record: signature, class name, empty object name, "Col"
// and "Row" as one-byte integers, "HasProp" and the two end markers. A row
// count needs room for three of them a row; a larger one is no count the
// file can honour.
constexpr size_t kMinCellRecordBytes = 4 + 12 + 1 + 6 + 6 + 9 + 2;

// {64, 120} becomes "64,120". An empty list gives an empty text, which RecordWriter::Text leaves
// out entirely.
std::string Join(const std::vector<int>& numbers) {
    std::string text;
    for (size_t i = 0; i < numbers.size(); ++i) text += (i ? "," : "") + std::to_string(numbers[i]);
    return text;
}

// Widths and heights are only looks: a list that does not parse is dropped.
std::vector<int> Split(std::string_view text) {
    std::vector<int> numbers;
    // An empty piece, or one with characters after the number, empties the whole list: "64,x" and
    // ",5" both give none. A trailing comma just ends the loop, so "64," gives {64}.
    while (!text.empty()) {
        const size_t comma = text.find(',');
        const std::string_view piece = text.substr(0, comma);
        int value = 0;
        const auto parsed = std::from_chars(piece.data(), piece.data() + piece.size(), value);
        if (parsed.ec != std::errc() || parsed.ptr != piece.data() + piece.size()) return {};
        numbers.push_back(value);
        if (comma == std::string_view::npos) break;
        text.remove_prefix(comma + 1);
    }
    return numbers;
}

// The display attributes of a check-box cell; only the check box and its
// state are read back.
void WriteCheckBoxRecords(RecordWriter& out, bool checked) {
    // The attribute record comes first, and its HasGraphic set to true tells ReadCell that a
    // graphic record follows. The other values are fixed constants that the reader ignores.
    out.Begin(kAttributeClass);
    out.Boolean("CellProperties.IsBaseCell", true);
    out.Integer("CellProperties.CellSpanX", 0);
    out.Integer("CellProperties.CellSpanY", 0);
    out.Identifier("CellProperties.Alignment", "taLeftJustify");
    out.Identifier("CellProperties.BorderColor", "clSilver");
    out.Integer("CellProperties.BorderWidth", 1);
    out.Identifier("CellProperties.BrushColor", "clWindow");
    out.Identifier("CellProperties.BrushColorTo", "clWindow");
    out.Identifier("CellProperties.BrushStyle", "bsSolid");
    out.Integer("CellProperties.CellObject", 0);
    out.Identifier("CellProperties.FontColor", "clWindowText");
    out.Text("CellProperties.FontName", "Tahoma");
    out.Integer("CellProperties.FontSize", 8);
    out.Set("CellProperties.FontStyle", {});
    out.Identifier("CellProperties.Editor", "edNormal");
    out.Identifier("CellProperties.GradientDirection", "gdVertical");
    out.Boolean("CellProperties.ReadOnly", false);
    out.Identifier("CellProperties.VAlignment", "vtaCenter");
    out.Boolean("CellProperties.WordWrap", false);
    out.Integer("CellProperties.NodeLevel", 0);
    out.Boolean("HasGraphic", true);
    out.End();

    // "CellGraphic.CellValue" (0.0) and "CellGraphic.CellText" (empty) are
    // left out, as the writing rules leave out zero numbers and empty texts.
    out.Begin(kGraphicClass);
    out.Identifier("CellGraphic.CellType", kCheckBoxType);
    out.Identifier("CellGraphic.CellVAlign", "vaCenter");
    out.Identifier("CellGraphic.CellHAlign", "haBeforeText");
    out.Integer("CellGraphic.CellIndex", 0);
    out.Boolean("CellGraphic.CellTransparent", true);
    out.Boolean("CellGraphic.CellCreated", false);
    out.Boolean("CellGraphic.CellBoolean", checked);
    // The state goes out both as a boolean and as an identifier; ReadCell looks only at
    // CellBoolean.
    out.Identifier("CellGraphic.CellCheckBoxState", checked ? "cbChecked" : "cbUnchecked");
    out.Integer("CellGraphic.CellAngle", 0);
    out.Integer("CellGraphic.CellErrFrom", 0);
    out.Integer("CellGraphic.CellErrLen", 0);
    out.End();
}

bool IntegerOf(const Record& record, std::string_view name, int32_t& value) {
    const PropertyValue* found = record.Find(name);
    // A missing property, or one with a non-integer tag, reports false and leaves value untouched.
    if (!found || !found->IsInteger()) return false;
    value = found->integer;
    return true;
}

bool TrueOf(const Record& record, std::string_view name) {
    const PropertyValue* found = record.Find(name);
    // Only a True tag counts; a missing property or any other tag reads as false.
    return found && found->tag == ValueTag::True;
}

class TableParser {
public:
    TableParser(std::string_view bytes, const SingleByteDecoder& decode) : bytes_(bytes), reader_(bytes, decode) {}

    TableReadResult Run() {
        // An empty or foreign file stops here with no rows. A file with the right head but a
        // broken table record is Damaged with zero rows instead.
        if (!StartsWithTableRecord()) return {TableReadStatus::NotATable, "", {}};
        if (!ReadTableRecord()) return Damaged(0);
        // Fewer than two bytes left cannot start another record, so a stray trailing byte ends the
        // reading instead of failing it.
        while (reader_.Remaining() >= 2)
            if (!ReadCell()) return Damaged(TrustedRows());
        // Every record may have read cleanly and still leave gaps, and any row short of three
        // cells makes the file damaged.
        if (TrustedRows() < result_.table.Rows()) {
            result_.reason = "cells are missing";
            return Damaged(TrustedRows());
        }
        return std::move(result_);
    }

private:
    bool StartsWithTableRecord() const {
        const std::string head =
            "TPF0" + std::string(1, static_cast<char>(kTableClass.size())) + std::string(kTableClass);
        // A file shorter than the head gives a shorter view, which never compares equal.
        return bytes_.substr(0, head.size()) == head;
    }

    bool Fail(const char* why) {
        if (result_.reason.empty()) result_.reason = why;
        return false;
    }

    bool NextRecord(Record& record, std::string_view className) {
        // The reader's reason is copied into the result, and only if no reason is set yet.
        if (!reader_.Next(record)) return Fail(reader_.Error().c_str());
        if (record.className != className) return Fail("a record of another kind stands in the table");
        return true;
    }

    bool ReadTableRecord() {
        Record record;
        if (!NextRecord(record, kTableClass)) return false;
        int32_t columns = 0, rows = 0;
        if (!IntegerOf(record, "ColCount", columns) || columns != TableContent::kColumns)
            return Fail("the table does not have three columns");
        // rows < 1 is tested first, so rows - 1 is never negative when widened. Each row after the
        // header needs at least 3 × 40 = 120 bytes of cell records. With 1200 bytes left, counts
        // up to 11 pass and 12 fails, which bounds the cells allocated below.
        if (!IntegerOf(record, "RowCount", rows) || rows < 1 ||
            static_cast<uint64_t>(rows - 1) > reader_.Remaining() / (TableContent::kColumns * kMinCellRecordBytes))
            return Fail("the row count is out of range");
        TableContent& table = result_.table;
        // Widths and heights are taken only from text values; otherwise they stay empty.
        if (const PropertyValue* widths = record.Find("ColWidths"); widths && widths->IsText())
            table.columnWidths = Split(widths->text);
        if (const PropertyValue* heights = record.Find("RowHeights"); heights && heights->IsText())
            table.rowHeights = Split(heights->text);
        // Every cell starts empty and unseen, and ReadCell fills them in whatever order the
        // records come.
        table.cells.assign(static_cast<size_t>(rows) * TableContent::kColumns, TableCell{});
        seen_.assign(table.cells.size(), false);
        return true;
    }

    // A cell counts once its record and the attribute and graphic records
    // that follow it are read whole.
    bool ReadCell() {
        Record record;
        if (!NextRecord(record, kCellClass)) return false;
        int32_t column = 0, row = 0;
        // Col and Row must be integers inside the grid sized from RowCount, which keeps the
        // indexes below in range.
        if (!IntegerOf(record, "Col", column) || !IntegerOf(record, "Row", row) || column < 0 ||
            column >= TableContent::kColumns || row < 0 || row >= result_.table.Rows())
            return Fail("a cell lies outside the table");
        TableCell cell;
        // With no Cell property, or a non-text one, the text stays empty, which matches how the
        // writer leaves out empty texts.
        if (const PropertyValue* text = record.Find("Cell"); text && text->IsText()) cell.text = text->text;
        // HasProp and HasGraphic decide how many records belong to this cell; if one of those
        // records is missing, the read fails instead of skipping the cell.
        if (TrueOf(record, "HasProp")) {
            Record attributes;
            if (!NextRecord(attributes, kAttributeClass)) return false;
            if (TrueOf(attributes, "HasGraphic")) {
                Record graphic;
                if (!NextRecord(graphic, kGraphicClass)) return false;
                const PropertyValue* type = graphic.Find("CellGraphic.CellType");
                // A graphic of another type leaves the cell without a check box, and checked is
                // then false whatever CellBoolean says.
                cell.hasCheckBox = type && type->tag == ValueTag::Ident && type->text == kCheckBoxType;
                cell.checked = cell.hasCheckBox && TrueOf(graphic, "CellGraphic.CellBoolean");
            }
        }
        // A second record for the same cell overwrites the first.
        result_.table.At(column, row) = std::move(cell);
        seen_[static_cast<size_t>(row * TableContent::kColumns + column)] = true;
        return true;
    }

    // The leading rows whose every cell was read.
    int TrustedRows() const {
        int rows = 0;
        // Counts from row 0 and stops at the first row with an unseen cell. With rows 0 and 1
        // complete, row 2 lacking column 1 and row 3 complete, the result is 2.
        while (rows < result_.table.Rows() && seen_[static_cast<size_t>(rows * TableContent::kColumns)] &&
               seen_[static_cast<size_t>(rows * TableContent::kColumns + 1)] &&
               seen_[static_cast<size_t>(rows * TableContent::kColumns + 2)])
            ++rows;
        return rows;
    }

    TableReadResult Damaged(int trustedRows) {
        result_.status = TableReadStatus::Damaged;
        if (result_.reason.empty()) result_.reason = "the file is damaged";
        // trustedRows never exceeds the rows allocated, so the resize only trims. Column widths
        // are kept as read.
        result_.table.cells.resize(static_cast<size_t>(trustedRows) * TableContent::kColumns);
        if (result_.table.rowHeights.size() > static_cast<size_t>(trustedRows))
            result_.table.rowHeights.resize(static_cast<size_t>(trustedRows));
        return std::move(result_);
    }

    std::string_view bytes_;
    RecordReader reader_;
    TableReadResult result_;
    std::vector<bool> seen_;
};

}  // namespace

std::string WriteFolderTableFile(const TableContent& table, int32_t windowId) {
    std::string bytes;
    RecordWriter out(bytes);
    out.Begin(kTableClass);
    out.Integer("ColCount", TableContent::kColumns);
    // RowCount counts every row, the header included.
    out.Integer("RowCount", table.Rows());
    out.Text("ColWidths", Join(table.columnWidths));
    out.Text("RowHeights", Join(table.rowHeights));
    out.Boolean("FullGrid", true);
    out.Integer("ID", windowId);
    out.End();
    // Every cell is written, empty ones too, so each row reaches the reader with all three cells.
    // A cell with empty text carries just Col, Row and HasProp.
    for (int row = 0; row < table.Rows(); ++row) {
        for (int column = 0; column < TableContent::kColumns; ++column) {
            const TableCell& cell = table.At(column, row);
            out.Begin(kCellClass);
            out.Integer("Col", column);
            out.Integer("Row", row);
            out.Text("Cell", cell.text);
            // HasProp is written as false for plain cells, so the reader expects no attribute
            // record after them.
            out.Boolean("HasProp", cell.hasCheckBox);
            out.End();
            if (cell.hasCheckBox) WriteCheckBoxRecords(out, cell.checked);
        }
    }
    return bytes;
}

TableReadResult ReadFolderTableFile(std::string_view bytes, const SingleByteDecoder& decode) {
    return TableParser(bytes, decode).Run();
}

}  // namespace rotapix::core::listfile
