#pragma once

#include <string>
#include <string_view>

namespace rotapix::core {

// A folder path as the folder table and the scan keep it: ending with "\".
std::string WithTrailingBackslash(std::string folder);

// Whether two folders, both ending with "\", are the same folder or one
// lies inside the other; letter case aside. A mere shared beginning of
// names ("C:\Pic\" and "C:\Pictures\") is no overlap.
bool FoldersOverlap(std::string_view listed, std::string_view candidate);

// Whether a path lies in the folder (ending with "\"), letter case aside.
bool IsInFolder(std::string_view path, std::string_view folder);

// The root a path lives under: "C:\" for a path on a drive,
// "\\server\share\" for one on a network share (with the "\\?\" and
// "\\?\UNC\" forms kept as written); empty when the path names neither.
std::string VolumeRootOf(std::string_view path);

// A file name the mask "*.jpg" takes: the extension ".jpg" in any letter
// case. Longer extensions that only begin with "jpg" are not taken.
bool IsJpgName(std::string_view name);

// A caption shown as a progress bar's value text shows as it is written:
// every "%" is doubled, so none reads as a placeholder.
std::string LiteralValueText(std::string_view text);

}  // namespace rotapix::core
