#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace rotapix::core::listfile {

// "rotapix.lst": the names of the programs that pause the countdown, one per
// line, each line ended by CR LF, in the system code page (the caller
// converts).
std::string WriteProgramList(const std::vector<std::string>& names);

// Lines ended by CR LF, LF or CR alone, the last one with or without its
// end, as a text editor would leave them. Empty lines name no program and
// are left out.
std::vector<std::string> ReadProgramList(std::string_view bytes);

}  // namespace rotapix::core::listfile
