#pragma once

#include <string>
#include <string_view>

#include "core/text.h"

namespace rotapix::win32 {

// UTF-8 inside, UTF-16 at the Win32 boundary (wchar_t is 16 bits there).
inline std::wstring Wide(std::string_view utf8) {
    const std::u16string text = core::Utf8ToUtf16(utf8);
    return std::wstring(text.begin(), text.end());
}

inline std::string Narrow(std::wstring_view wide) {
    return core::Utf16ToUtf8(std::u16string(wide.begin(), wide.end()));
}

// Texts in the system's ANSI code page (profile files, device names).
std::string AnsiToUtf8(std::string_view ansi);
std::string Utf8ToAnsi(std::string_view utf8);

}  // namespace rotapix::win32
