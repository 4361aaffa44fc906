/*
 * Checks the binary record stream and the folder table file built on it. RecordWriter appends
 * records that start with "TPF0" and a class name and hold named, tagged properties. RecordReader
 * walks them back one record per Next call and reports why it stopped. WriteFolderTableFile writes
 * a table record, then one cell record per cell, with each check-box cell followed by its property
 * and graphic records. ReadFolderTableFile rebuilds the table, keeping the whole rows it read
 * before any damage.
 */
#include "core/listfile/folder_table_file.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/listfile/component_stream.h"

namespace rotapix::core::listfile {
namespace {

// A single length byte followed by the text, so it only works for texts under 256 bytes, which is
// all this file passes.
std::string Short(std::string_view text) {
    return std::string(1, static_cast<char>(text.size())) + std::string(text);
}

// One property as the writer should lay it out: name, tag, payload.
std::string Prop(std::string_view name, ValueTag tag, std::string_view payload = {}) {
    // The tag is one byte placed between the name and the payload.
    return Short(name) + std::string(1, static_cast<char>(tag)) + std::string(payload);
}

// Low byte first: 0x1234 gives the bytes 34 12 00 00.
std::string Le32(uint32_t value) {
    std::string out;
    for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<char>(value >> shift));
    return out;
}

// Runs one writer callback on a fresh buffer and returns exactly the bytes it produced.
std::string OneProperty(const std::function<void(RecordWriter&)>& write) {
    std::string bytes;
    RecordWriter out(bytes);
    write(out);
    return bytes;
}

TEST(ComponentStream, IntegersAndTextsTakeTheirShortestForm) {
    struct Case {
        const char* what;
        std::function<void(RecordWriter&)> write;
        std::string expected;
    };
    const std::string kepek = "C:\\K\xC3\xA9pek\\";        // "C:\Képek\" in UTF-8
    const std::string japan = "\xE6\x97\xA5\xE6\x9C\xAC";  // two characters, six UTF-8 bytes
    const std::string longAscii(300, 'a');
    // Integers from -128 to 127 take Int8, 128 needs Int16, and -32769 needs Int32 (0xFFFF7FFF in
    // two's complement). An ASCII path fits a short String. The accented path, 9 characters in 10
    // UTF-8 bytes, goes as Utf8String with a byte count. Two characters in six UTF-8 bytes go as
    // WString with a count of 2 and four bytes of data. 300 ASCII bytes exceed a one-byte length
    // and take LString. An empty text writes nothing at all. A boolean's value is its tag, and a
    // set closes its member names with a zero byte.
    const std::vector<Case> cases = {
        {"127", [](RecordWriter& w) { w.Integer("V", 127); }, Prop("V", ValueTag::Int8, "\x7f")},
        {"-128", [](RecordWriter& w) { w.Integer("V", -128); }, Prop("V", ValueTag::Int8, "\x80")},
        {"128", [](RecordWriter& w) { w.Integer("V", 128); }, Prop("V", ValueTag::Int16, std::string("\x80\x00", 2))},
        {"-32769", [](RecordWriter& w) { w.Integer("V", -32769); }, Prop("V", ValueTag::Int32, Le32(0xFFFF7FFF))},
        {"ASCII path", [](RecordWriter& w) { w.Text("Cell", "C:\\Pics\\"); },
         Prop("Cell", ValueTag::String, Short("C:\\Pics\\"))},
        {"accented path", [&](RecordWriter& w) { w.Text("Cell", kepek); },
         Prop("Cell", ValueTag::Utf8String, Le32(10) + kepek)},
        {"UTF-8 twice as long", [&](RecordWriter& w) { w.Text("Cell", japan); },
         Prop("Cell", ValueTag::WString, Le32(2) + "\xE5\x65\x2C\x67")},
        {"long ASCII", [&](RecordWriter& w) { w.Text("Cell", longAscii); },
         Prop("Cell", ValueTag::LString, Le32(300) + longAscii)},
        {"empty text", [](RecordWriter& w) { w.Text("Cell", ""); }, ""},
        {"booleans", [](RecordWriter& w) { w.Boolean("A", true), w.Boolean("B", false); },
         Prop("A", ValueTag::True) + Prop("B", ValueTag::False)},
        {"identifier", [](RecordWriter& w) { w.Identifier("T", "ctCheckBox"); },
         Prop("T", ValueTag::Ident, Short("ctCheckBox"))},
        {"set", [](RecordWriter& w) { w.Set("S", {"fsBold"}); }, Prop("S", ValueTag::Set, Short("fsBold") + '\0')},
    };
    // The case name goes into the failure message.
    for (const Case& c : cases) EXPECT_EQ(OneProperty(c.write), c.expected) << c.what;
}

TEST(ComponentStream, ReadsEveryTagBackAndStopsAtDamage) {
    std::string bytes;
    RecordWriter out(bytes);
    // Begin starts a record with the signature and class name, and End closes it. Every property
    // written in between belongs to that record.
    out.Begin("TX");
    out.Integer("A", -40000);
    out.Text("B", "K\xC3\xA9pek");
    out.Text("C", "\xE6\x97\xA5");
    out.Set("D", {"x", "y"});
    out.End();
    // Tags the writer never uses, as another writer may: a single-byte text
    // in the code page, a long one, and an extended number.
    bytes += "TPF0" + Short("TY") + '\0' + Prop("E", ValueTag::String, Short("\xE9")) +
             Prop("F", ValueTag::LString, Le32(2) + "ab") + Prop("G", ValueTag::Extended, std::string(10, '\1')) +
             std::string(2, '\0');

    // The hand-written second record shows the layout: TPF0, the class name, a zero byte, the
    // properties, then two zero bytes to close.
    RecordReader reader(bytes);
    Record record;
    ASSERT_TRUE(reader.Next(record));
    EXPECT_EQ(record.className, "TX");
    EXPECT_EQ(record.Find("A")->integer, -40000);
    EXPECT_EQ(record.Find("B")->text, "K\xC3\xA9pek");
    EXPECT_EQ(record.Find("C")->text, "\xE6\x97\xA5");
    EXPECT_EQ(record.Find("D")->members, (std::vector<std::string>{"x", "y"}));
    ASSERT_TRUE(reader.Next(record));
    // The single byte 0xE9 is read as Latin-1 and comes back in its two-byte UTF-8 form.
    EXPECT_EQ(record.Find("E")->text, "\xC3\xA9");  // Latin-1 by default
    EXPECT_EQ(record.Find("F")->text, "ab");
    // The Extended value's ten bytes are consumed and its tag is kept.
    EXPECT_EQ(record.Find("G")->tag, ValueTag::Extended);
    // Both records are consumed exactly, with no byte left over.
    EXPECT_EQ(reader.Remaining(), 0u);

    // Each input breaks one rule and must give this exact reason. A claimed length of 0x7FFFFFFF
    // with three bytes behind it is reported as the file ending early. A WString count of
    // 0xFFFFFFF0 is refused as out of range, even though the file also ends there. A 1 where the
    // closing second zero should be counts as a child object.
    const std::vector<std::pair<std::string, std::string>> broken = {
        {bytes.substr(0, 20), "the file ends early"},
        {"TPF1" + bytes.substr(4), "a record does not begin with TPF0"},
        {"TPF0" + Short("T") + '\0' + Prop("A", static_cast<ValueTag>(1)) + std::string(2, '\0'),
         "a value has an unknown tag"},
        {"TPF0" + Short("T") + '\0' + Prop("A", ValueTag::Utf8String, Le32(0x7FFFFFFF)) + "abc", "the file ends early"},
        {"TPF0" + Short("T") + '\0' + Prop("A", ValueTag::WString, Le32(0xFFFFFFF0)), "a text length is out of range"},
        {"TPF0" + Short("T") + '\0' + '\0' + '\x01', "a record holds a child object"},
    };
    for (const auto& [input, why] : broken) {
        RecordReader damaged(input);
        // Next returns false and Error holds the reason.
        EXPECT_FALSE(damaged.Next(record));
        EXPECT_EQ(damaged.Error(), why);
    }
}

// A three-by-three table: row 0 is the header, and rows 1 and 2 each hold a folder and its count.
// Column 0 holds the check boxes, ticked for the first folder only. At takes the column first, so
// At(2, 0) is the "17" in the header row.
TableContent TwoFolders() {
    TableContent table;
    table.columnWidths = {26, 303, 60};
    table.rowHeights = {22, 20, 20};
    table.cells.resize(9);
    table.At(1, 0).text = "Folder";
    table.At(2, 0).text = "17";
    table.At(0, 1) = {"", true, true};
    table.At(1, 1).text = "C:\\Pics\\";
    table.At(2, 1).text = "12";
    table.At(0, 2) = {"", true, false};
    table.At(1, 2).text = "C:\\K\xC3\xA9pek\\";
    table.At(2, 2).text = "5";
    return table;
}

TEST(FolderTableFile, TwoFoldersAreATableRecordAndNineCellsWithTheirCheckBoxes) {
    const std::string bytes = WriteFolderTableFile(TwoFolders(), 0x1234);

    // Widths and heights are each written as one comma-joined short text. The ID 0x1234 fits Int16
    // and is written low byte first.
    const std::string tableRecord =
        "TPF0" + Short("TGridPropIO") + '\0' + Prop("ColCount", ValueTag::Int8, "\x03") +
        Prop("RowCount", ValueTag::Int8, "\x03") + Prop("ColWidths", ValueTag::String, Short("26,303,60")) +
        Prop("RowHeights", ValueTag::String, Short("22,20,20")) + Prop("FullGrid", ValueTag::True) +
        Prop("ID", ValueTag::Int16, "\x34\x12") + std::string(2, '\0');
    EXPECT_EQ(bytes.substr(0, tableRecord.size()), tableRecord);
    const std::string folderCell = "TPF0" + Short("TGridCellIO") + '\0' + Prop("Col", ValueTag::Int8, "\x01") +
                                   Prop("Row", ValueTag::Int8, "\x01") +
                                   Prop("Cell", ValueTag::String, Short("C:\\Pics\\")) +
                                   Prop("HasProp", ValueTag::False) + std::string(2, '\0');
    EXPECT_NE(bytes.find(folderCell), std::string::npos);
    const std::string zero(1, '\0');
    // Cell (0, 0) has empty text, so it carries no Cell property.
    const std::string emptyCell = "TPF0" + Short("TGridCellIO") + '\0' + Prop("Col", ValueTag::Int8, zero) +
                                  Prop("Row", ValueTag::Int8, zero) + Prop("HasProp", ValueTag::False) +
                                  std::string(2, '\0');
    // Cell records follow the table record directly, starting at column 0, row 0.
    EXPECT_EQ(bytes.substr(tableRecord.size(), emptyCell.size()), emptyCell);

    RecordReader reader(bytes);
    std::vector<std::string> classes;
    std::vector<bool> boxes;
    Record record;
    // Reads records until the reader has fewer than two bytes left.
    while (reader.Remaining() >= 2) {
        ASSERT_TRUE(reader.Next(record)) << reader.Error();
        classes.push_back(record.className);
        const bool isCell = record.className == "TGridCellIO";
        // The header count "17" lies at column 2, row 0.
        if (isCell && record.Find("Row")->integer == 0 && record.Find("Col")->integer == 2) {
            EXPECT_EQ(record.Find("Cell")->text, "17");
        }
        if (isCell && record.Find("Row")->integer == 2 && record.Find("Col")->integer == 1) {
            // The accented folder at column 1, row 2 must be written as Utf8String.
            EXPECT_EQ(record.Find("Cell")->tag, ValueTag::Utf8String);
        }
        if (record.className == "TGridCellPropIO") {
            // The property record of each check-box cell holds 21 properties, the last being
            // HasGraphic.
            EXPECT_EQ(record.properties.size(), 21u);
            EXPECT_EQ(record.properties.back().name, "HasGraphic");
        }
        if (record.className == "TGridGraphicIO") {
            EXPECT_EQ(record.Find("CellGraphic.CellType")->text, "ctCheckBox");
            EXPECT_EQ(record.Find("CellGraphic.CellHAlign")->text, "haBeforeText");
            // The tick is carried by the tag of CellBoolean: True or False.
            boxes.push_back(record.Find("CellGraphic.CellBoolean")->tag == ValueTag::True);
        }
    }
    const std::string cell = "TGridCellIO", props = "TGridCellPropIO", graphic = "TGridGraphicIO";
    // The order is: the table record, the three header cells, then for each folder row the
    // check-box cell, its property and graphic records, and the two other cells.
    EXPECT_EQ(classes, (std::vector<std::string>{"TGridPropIO", cell, cell, cell, cell, props, graphic, cell, cell,
                                                 cell, props, graphic, cell, cell}));
    EXPECT_EQ(boxes, (std::vector<bool>{true, false}));
}

TEST(FolderTableFile, ReadsBackWhatItWrote) {
    const TableContent table = TwoFolders();
    // Widths, heights and every cell must survive a write and a read.
    const TableReadResult read = ReadFolderTableFile(WriteFolderTableFile(table, 7));
    ASSERT_EQ(read.status, TableReadStatus::Ok) << read.reason;
    EXPECT_EQ(read.table.cells, table.cells);
    EXPECT_EQ(read.table.columnWidths, table.columnWidths);
    EXPECT_EQ(read.table.rowHeights, table.rowHeights);
}

TEST(FolderTableFile, ADamagedFileGivesTheRowsReadWholeBeforeTheDamage) {
    const std::string whole = WriteFolderTableFile(TwoFolders(), 0);
    // Cut inside the last row: the header and the first folder row stand.
    const TableReadResult cut = ReadFolderTableFile(whole.substr(0, whole.size() - 40));
    // Dropping the last 40 bytes cuts inside row 2, so only rows 0 and 1 come back, with the tick
    // of row 1 intact.
    EXPECT_EQ(cut.status, TableReadStatus::Damaged);
    EXPECT_EQ(cut.table.Rows(), 2);
    EXPECT_EQ(cut.table.At(1, 1).text, "C:\\Pics\\");
    EXPECT_TRUE(cut.table.At(0, 1).checked);

    // Cut at a record boundary before the last row: cells are missing.
    const std::string firstOfLastRow = "TPF0" + Short("TGridCellIO") + '\0' +
                                       Prop("Col", ValueTag::Int8, std::string(1, '\0')) +
                                       Prop("Row", ValueTag::Int8, "\x02");
    // The column 0, row 2 cell record marks where the last row starts; the file is cut exactly
    // before it.
    const size_t lastRow = whole.find(firstOfLastRow);
    ASSERT_NE(lastRow, std::string::npos);
    const TableReadResult missing = ReadFolderTableFile(whole.substr(0, lastRow));
    EXPECT_EQ(missing.status, TableReadStatus::Damaged);
    // Every record read is whole, so the damage reported is the row 2 cells that never came.
    EXPECT_EQ(missing.reason, "cells are missing");
    EXPECT_EQ(missing.table.Rows(), 2);
}

TEST(FolderTableFile, RefusesWhatIsNoTableOrCannotHoldItsRows) {
    // Empty input and text without the signature are reported as no table at all, which is
    // distinct from a table whose content is damaged.
    EXPECT_EQ(ReadFolderTableFile("").status, TableReadStatus::NotATable);
    EXPECT_EQ(ReadFolderTableFile("MVIEWSNAPSHOT and more").status, TableReadStatus::NotATable);

    const auto table = [](int32_t columns, int32_t rows) {
        std::string bytes;
        RecordWriter out(bytes);
        out.Begin("TGridPropIO");
        out.Integer("ColCount", columns);
        out.Integer("RowCount", rows);
        out.End();
        return bytes;
    };
    // A huge row count is refused before anything is made for it.
    const TableReadResult huge = ReadFolderTableFile(table(3, 0x7FFFFFFF));
    // A row count of 0x7FFFFFFF is refused with no rows built. A count of zero rows is also
    // damage, and a table must have exactly three columns.
    EXPECT_EQ(huge.status, TableReadStatus::Damaged);
    EXPECT_EQ(huge.table.Rows(), 0);
    EXPECT_EQ(ReadFolderTableFile(table(3, 0)).status, TableReadStatus::Damaged);
    EXPECT_EQ(ReadFolderTableFile(table(4, 1)).reason, "the table does not have three columns");

    // A cell outside the table, and a check-box cell without its records.
    std::string outside = table(3, 1);
    // A second writer appends to the same string, after the table record.
    RecordWriter out(outside);
    out.Begin("TGridCellIO");
    out.Integer("Col", 3);
    out.Integer("Row", 0);
    out.Boolean("HasProp", false);
    out.End();
    // Column 3 lies past the last column index, which is 2.
    EXPECT_EQ(ReadFolderTableFile(outside).reason, "a cell lies outside the table");
    std::string orphan = table(3, 1);
    RecordWriter orphanOut(orphan);
    orphanOut.Begin("TGridCellIO");
    orphanOut.Integer("Col", 0);
    orphanOut.Integer("Row", 0);
    // HasProp true promises a property record next, but another cell record follows it instead.
    orphanOut.Boolean("HasProp", true);
    orphanOut.End();
    orphanOut.Begin("TGridCellIO");
    orphanOut.End();
    EXPECT_EQ(ReadFolderTableFile(orphan).reason, "a record of another kind stands in the table");
}

TEST(FolderTableFile, SingleByteTextsAreReadInTheSystemCodePage) {
    std::string bytes;
    RecordWriter out(bytes);
    out.Begin("TGridPropIO");
    out.Integer("ColCount", 3);
    out.Integer("RowCount", 1);
    out.End();
    // The cells are built by hand so that column 1 can be a String holding the single non-ASCII
    // byte 0xE9.
    for (int column = 0; column < 3; ++column) {
        bytes += "TPF0" + Short("TGridCellIO") + '\0' + Prop("Col", ValueTag::Int8, std::string(1, char(column))) +
                 Prop("Row", ValueTag::Int8, std::string(1, '\0')) +
                 (column == 1 ? Prop("Cell", ValueTag::String, Short("K\xE9pek")) : "") +
                 Prop("HasProp", ValueTag::False) + std::string(2, '\0');
    }
    // The function given here turns the String bytes into the cell text, so its fixed output shows
    // that it was used.
    const TableReadResult read = ReadFolderTableFile(bytes, [](std::string_view) { return std::string("decoded"); });
    ASSERT_EQ(read.status, TableReadStatus::Ok) << read.reason;
    EXPECT_EQ(read.table.At(1, 0).text, "decoded");
}

}  // namespace
}  // namespace rotapix::core::listfile
