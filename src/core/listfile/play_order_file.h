#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace rotapix::core::listfile {

// "listakep.bin": one decimal position per line, each line ended by CR LF.
std::string WritePlayOrder(const std::vector<std::string>& entries);

// Reads the lines up to the first one that is not a decimal number; LF alone
// ends a line too. A bad line or a last line without its line break (a cut
// file) sets *damaged and ends the reading: the entries before it are
// returned. The shuffle is rebuilt anyway when the count is not the item
// count, so a shortened order is safe.
std::vector<std::string> ReadPlayOrder(std::string_view bytes, bool* damaged);

}  // namespace rotapix::core::listfile
