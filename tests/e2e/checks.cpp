/*
 * Reads what the program under test left behind (files, INI values and registry values) so
 * scenarios can check them, and each reader returns nothing when the thing cannot be read.
 * ReadAnsiText builds on ReadFileBytes and converts ANSI code page bytes through UTF-16 to UTF-8.
 * IniValue and the registry readers widen their UTF-8 names with Widen and narrow what they read
 * the same way.
 */
#include "checks.h"

#include "text.h"
#include "win32.h"

namespace rotapix::e2e {
namespace {

// Returned for a missing key; no settings value looks like it.
constexpr wchar_t kMissing[] = L"\x01missing\x01";

}  // namespace

bool FileExists(const std::wstring& path) {
    const DWORD attributes = GetFileAttributesW(path.c_str());
    // A directory at the path counts as no file.
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

std::optional<std::string> ReadFileBytes(const std::wstring& path) {
    // Sharing read, write and delete lets the file be read while another process still holds it
    // open that way.
    HANDLE raw = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                             nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (raw == INVALID_HANDLE_VALUE) return std::nullopt;
    UniqueHandle file(raw);
    std::string bytes;
    char buffer[65536];
    DWORD got = 0;
    while (ReadFile(file.get(), buffer, sizeof buffer, &got, nullptr) && got > 0) bytes.append(buffer, got);
    return bytes;
}

std::optional<std::string> ReadAnsiText(const std::wstring& path) {
    std::optional<std::string> bytes = ReadFileBytes(path);
    // An unreadable file stays nothing and an empty one stays empty, so the conversion below is
    // never asked for zero characters.
    if (!bytes || bytes->empty()) return bytes;
    const int size = static_cast<int>(bytes->size());
    // This call has no buffer and returns the UTF-16 length; the next call fills a string of
    // exactly that size.
    const int n = MultiByteToWideChar(CP_ACP, 0, bytes->data(), size, nullptr, 0);
    std::wstring wide(static_cast<size_t>(n), L'\0');
    MultiByteToWideChar(CP_ACP, 0, bytes->data(), size, wide.data(), n);
    return Narrow(wide);
}

std::optional<std::string> IniValue(const std::wstring& path, const std::string& section, const std::string& key) {
    wchar_t value[2048] = {};
    // kMissing is the default, so an absent key comes back as it, while an empty value stays an
    // empty string; values are cut to the 2048-character buffer.
    GetPrivateProfileStringW(Widen(section).c_str(), Widen(key).c_str(), kMissing, value, 2048, path.c_str());
    if (std::wstring(value) == kMissing) return std::nullopt;
    return Narrow(value);
}

std::optional<std::string> RegistryString(HKEY root, const std::string& key, const std::string& value) {
    wchar_t data[2048] = {};
    // The size is one character short, so the last wchar_t of the zeroed buffer stays a
    // terminator.
    DWORD size = sizeof data - sizeof(wchar_t);
    // RRF_NOEXPAND returns REG_EXPAND_SZ values as stored, with no variables expanded; a value
    // that is absent, of another type or too long gives nothing.
    if (RegGetValueW(root, Widen(key).c_str(), Widen(value).c_str(),
                     RRF_RT_REG_SZ | RRF_RT_REG_EXPAND_SZ | RRF_NOEXPAND, nullptr, data, &size) != ERROR_SUCCESS)
        return std::nullopt;
    return Narrow(data);
}

std::optional<DWORD> RegistryDword(HKEY root, const std::string& key, const std::string& value) {
    DWORD data = 0;
    DWORD size = sizeof data;
    // Only a REG_DWORD value is accepted.
    if (RegGetValueW(root, Widen(key).c_str(), Widen(value).c_str(), RRF_RT_REG_DWORD, nullptr, &data, &size) !=
        ERROR_SUCCESS)
        return std::nullopt;
    return data;
}

}  // namespace rotapix::e2e
