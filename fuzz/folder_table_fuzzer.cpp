// "listak.bin" reader. Besides the sanitizers: whatever the reader trusted
// writes and reads back unchanged, and a damaged file always says why.
#include <cstdint>
#include <string_view>

#include "core/listfile/folder_table_file.h"

using namespace rotapix::core::listfile;

namespace {

void Require(bool condition) {
    if (!condition) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const TableReadResult read = ReadFolderTableFile(std::string_view(reinterpret_cast<const char*>(data), size));
    Require(read.status != TableReadStatus::Damaged || !read.reason.empty());
    Require(read.table.cells.size() % TableContent::kColumns == 0);
    if (read.table.Rows() == 0) return 0;

    const TableReadResult again = ReadFolderTableFile(WriteFolderTableFile(read.table, 0));
    Require(again.status == TableReadStatus::Ok);
    Require(again.table.cells == read.table.cells);
    Require(again.table.columnWidths == read.table.columnWidths && again.table.rowHeights == read.table.rowHeights);
    return 0;
}
