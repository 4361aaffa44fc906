#pragma once

#include <string>
#include <string_view>

namespace rotapix::core {

std::string_view TrimBlanks(std::string_view text);
bool EqualsIgnoringAsciiCase(std::string_view a, std::string_view b);
std::string ToLowerAscii(std::string_view text);
// Upper case of the Latin, Greek and Cyrillic letters, as the system's
// upper-case edit fields make them; other characters stay as they are.
std::string ToUpperCase(std::string_view utf8);
// The last part of a Windows or Unix path: the file name without its folder.
std::string FileNameOf(std::string_view path);

// UTF-8 inside, UTF-16 at the Win32 boundary and in UTF-16 file formats.
// Invalid sequences become U+FFFD instead of failing.
std::u16string Utf8ToUtf16(std::string_view utf8);
std::string Utf16ToUtf8(std::u16string_view utf16);

}  // namespace rotapix::core
