// "rotapix.lst" reader: what it returns writes and reads back unchanged.
#include <cstdint>
#include <string_view>

#include "core/listfile/program_list_file.h"

using namespace rotapix::core::listfile;

// Any bytes go to ReadProgramList; a trap marks a broken rule.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto names = ReadProgramList(std::string_view(reinterpret_cast<const char*>(data), size));
    // Each name returned must be non-empty and contain no CR or LF.
    for (const auto& name : names)
        if (name.empty() || name.find_first_of("\r\n") != std::string::npos) __builtin_trap();
    // Writing the names and reading them back must give the same list in the same order.
    if (ReadProgramList(WriteProgramList(names)) != names) __builtin_trap();
    return 0;
}
