/*
 * Path and text helpers for folder lists, volume roots, file masks and progress captions.
 * Comparisons fold ASCII letter case only. The folder tests rely on both folders ending with "\",
 * as WithTrailingBackslash makes them.
 */
#include "core/folder_paths.h"

#include "core/text.h"

namespace rotapix::core {

std::string WithTrailingBackslash(std::string folder) {
    // An empty folder becomes "\".
    if (folder.empty() || folder.back() != '\\') folder += '\\';
    return folder;
}

bool IsInFolder(std::string_view path, std::string_view folder) {
    // A pure prefix test. The folder's trailing "\" is what keeps "C:\Pic\" from matching
    // "C:\Pictures\".
    return path.size() >= folder.size() && EqualsIgnoringAsciiCase(path.substr(0, folder.size()), folder);
}

bool FoldersOverlap(std::string_view listed, std::string_view candidate) {
    // The shorter path is tested as the folder holding the longer one: listed "C:\A\B\" against
    // candidate "C:\A\" tests IsInFolder("C:\A\B\", "C:\A\"), which is true.
    return candidate.size() < listed.size() ? IsInFolder(listed, candidate) : IsInFolder(candidate, listed);
}

namespace {

bool StartsWith(std::string_view text, std::string_view start) {
    return text.substr(0, start.size()) == start;
}

// The path up to "server\share\" that begins at `start`; empty without one.
std::string ShareRoot(std::string_view path, size_t start) {
    // Both the server and the share names must be non-empty. From "\\srv\pics\x" at start 2,
    // server is 5 and share is 10, giving "\\srv\pics\". "\\srv\" alone gives empty.
    const size_t server = path.find('\\', start);
    if (server == std::string_view::npos || server == start) return {};
    const size_t share = path.find('\\', server + 1);
    if (share == std::string_view::npos || share == server + 1) return {};
    return std::string(path.substr(0, share + 1));
}

// The path up to "X:\" that begins at `start`; empty without one.
std::string DriveRoot(std::string_view path, size_t start) {
    const std::string_view drive = path.substr(start, 3);
    const bool letter =
        drive.size() == 3 && ((drive[0] >= 'A' && drive[0] <= 'Z') || (drive[0] >= 'a' && drive[0] <= 'z'));
    return letter && drive[1] == ':' && drive[2] == '\\' ? std::string(path.substr(0, start + 3)) : std::string();
}

}  // namespace

std::string VolumeRootOf(std::string_view path) {
    constexpr std::string_view kLong = "\\\\?\\", kLongShare = "\\\\?\\UNC\\", kShare = "\\\\";
    // The long share prefix is tested before the long prefix it begins with. Both long forms start
    // with "\\", so they are tested before the plain share form.
    if (StartsWith(path, kLongShare)) return ShareRoot(path, kLongShare.size());
    if (StartsWith(path, kLong)) return DriveRoot(path, kLong.size());
    if (StartsWith(path, kShare)) return ShareRoot(path, kShare.size());
    return DriveRoot(path, 0);
}

bool IsJpgName(std::string_view name) {
    return name.size() >= 4 && EqualsIgnoringAsciiCase(name.substr(name.size() - 4), ".jpg");
}

std::string LiteralValueText(std::string_view text) {
    std::string out;
    for (const char c : text) {
        out += c;
        // "50%" becomes "50%%".
        if (c == '%') out += '%';
    }
    return out;
}

}  // namespace rotapix::core
