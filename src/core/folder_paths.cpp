#include "core/folder_paths.h"

#include "core/text.h"

namespace rotapix::core {

std::string WithTrailingBackslash(std::string folder) {
    if (folder.empty() || folder.back() != '\\') folder += '\\';
    return folder;
}

bool IsInFolder(std::string_view path, std::string_view folder) {
    return path.size() >= folder.size() && EqualsIgnoringAsciiCase(path.substr(0, folder.size()), folder);
}

bool FoldersOverlap(std::string_view listed, std::string_view candidate) {
    return candidate.size() < listed.size() ? IsInFolder(listed, candidate) : IsInFolder(candidate, listed);
}

bool IsJpgName(std::string_view name) {
    return name.size() >= 4 && EqualsIgnoringAsciiCase(name.substr(name.size() - 4), ".jpg");
}

std::string LiteralValueText(std::string_view text) {
    std::string out;
    for (const char c : text) {
        out += c;
        if (c == '%') out += '%';
    }
    return out;
}

}  // namespace rotapix::core
