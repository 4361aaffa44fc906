/*
 * Writes program names as CR LF lines and reads them back, accepting any of the three line endings
 * and dropping empty lines.
 */
#include "core/listfile/program_list_file.h"

namespace rotapix::core::listfile {

std::string WriteProgramList(const std::vector<std::string>& names) {
    std::string text;
    for (const std::string& name : names) {
        text += name;
        text += "\r\n";
    }
    return text;
}

std::vector<std::string> ReadProgramList(std::string_view bytes) {
    std::vector<std::string> names;
    while (!bytes.empty()) {
        const size_t end = bytes.find_first_of("\r\n");
        const std::string_view line = bytes.substr(0, end);
        if (!line.empty()) names.emplace_back(line);
        if (end == std::string_view::npos) break;
        // A CR followed by LF is one break of two bytes; a lone CR or LF is one byte. So "a\r\rb"
        // leaves an empty line between, which is skipped, giving {"a", "b"}.
        const bool crLf = bytes[end] == '\r' && end + 1 < bytes.size() && bytes[end + 1] == '\n';
        bytes.remove_prefix(end + (crLf ? 2 : 1));
    }
    return names;
}

}  // namespace rotapix::core::listfile
