/*
 * Converts between UTF-8 and the system ANSI code page by way of UTF-16, first asking Win32 for
 * the converted length, then converting into a buffer of exactly that size.
 */
#include "win32/wide.h"

#include <windows.h>

namespace rotapix::win32 {

std::string AnsiToUtf8(std::string_view ansi) {
    // Empty input returns at once, as the length query reports 0 for it just as for failure.
    if (ansi.empty()) return {};
    const int length = ::MultiByteToWideChar(CP_ACP, 0, ansi.data(), static_cast<int>(ansi.size()), nullptr, 0);
    std::wstring wide(static_cast<size_t>(length), L'\0');
    ::MultiByteToWideChar(CP_ACP, 0, ansi.data(), static_cast<int>(ansi.size()), wide.data(), length);
    return Narrow(wide);
}

std::string Utf8ToAnsi(std::string_view utf8) {
    if (utf8.empty()) return {};
    const std::wstring wide = Wide(utf8);
    const int length =
        ::WideCharToMultiByte(CP_ACP, 0, wide.data(), static_cast<int>(wide.size()), nullptr, 0, nullptr, nullptr);
    std::string ansi(static_cast<size_t>(length), '\0');
    ::WideCharToMultiByte(CP_ACP, 0, wide.data(), static_cast<int>(wide.size()), ansi.data(), length, nullptr, nullptr);
    return ansi;
}

}  // namespace rotapix::win32
