/*
 * Reads, writes and deletes string values under the current-user or local-machine hive. Each
 * method opens its key afresh through Open, which strips leading backslashes and converts names to
 * UTF-16. The key handle closes when its owner leaves scope. Only REG_SZ and REG_EXPAND_SZ values
 * are read, and writes always store REG_SZ.
 */
#include "platform/win32/win32_registry.h"

#include <windows.h>

#include "win32/handles.h"
#include "win32/wide.h"

namespace rotapix::platform::win32 {

using rotapix::win32::UniqueKey;
using rotapix::win32::Wide;

namespace {

// Any hive other than CurrentUser maps to HKEY_LOCAL_MACHINE.
HKEY Root(Hive hive) {
    return hive == Hive::CurrentUser ? HKEY_CURRENT_USER : HKEY_LOCAL_MACHINE;
}

// Keys are written with a leading "\" the way the settings name them; the
// system wants them without.
std::wstring SubKey(const std::string& key) {
    // For example "\\Software\\App" becomes "Software\\App"; every leading backslash goes, not
    // only the first.
    std::wstring wide = Wide(key);
    while (!wide.empty() && wide.front() == L'\\') wide.erase(0, 1);
    return wide;
}

// With create set, missing keys along the path are made. On any failure the returned key is empty,
// so callers test it before use.
UniqueKey Open(Hive hive, const std::string& key, REGSAM access, bool create) {
    HKEY handle = nullptr;
    const LONG status =
        create ? ::RegCreateKeyExW(Root(hive), SubKey(key).c_str(), 0, nullptr, 0, access, nullptr, &handle, nullptr)
               : ::RegOpenKeyExW(Root(hive), SubKey(key).c_str(), 0, access, &handle);
    return UniqueKey(status == ERROR_SUCCESS ? handle : nullptr);
}

}  // namespace

std::optional<std::string> Win32Registry::ReadString(Hive hive, const std::string& key, const std::string& name) {
    const UniqueKey handle = Open(hive, key, KEY_QUERY_VALUE, false);
    if (!handle) return std::nullopt;
    const std::wstring value = Wide(name);
    DWORD type = 0, size = 0;
    if (::RegQueryValueExW(handle.get(), value.c_str(), nullptr, &type, nullptr, &size) != ERROR_SUCCESS ||
        (type != REG_SZ && type != REG_EXPAND_SZ))
        return std::nullopt;
    // One extra character leaves room for a terminator the stored data may lack. For example,
    // "abc" stored with its terminator reports 8 bytes, giving 5 characters here; the second read
    // reports 8, the string is cut to 4 and the trailing null is popped, leaving "abc".
    // REG_EXPAND_SZ data comes back unexpanded.
    std::wstring data(size / sizeof(wchar_t) + 1, L'\0');
    size = static_cast<DWORD>(data.size() * sizeof(wchar_t));
    if (::RegQueryValueExW(handle.get(), value.c_str(), nullptr, &type, reinterpret_cast<BYTE*>(data.data()), &size) !=
        ERROR_SUCCESS)
        return std::nullopt;
    data.resize(size / sizeof(wchar_t));
    while (!data.empty() && data.back() == L'\0') data.pop_back();
    return rotapix::win32::Narrow(data);
}

bool Win32Registry::WriteString(Hive hive, const std::string& key, const std::string& name, const std::string& value) {
    const UniqueKey handle = Open(hive, key, KEY_SET_VALUE, true);
    if (!handle) return false;
    const std::wstring data = Wide(value);
    return ::RegSetValueExW(handle.get(), Wide(name).c_str(), 0, REG_SZ, reinterpret_cast<const BYTE*>(data.c_str()),
                            static_cast<DWORD>((data.size() + 1) * sizeof(wchar_t))) == ERROR_SUCCESS;
}

bool Win32Registry::DeleteValue(Hive hive, const std::string& key, const std::string& name) {
    const UniqueKey handle = Open(hive, key, KEY_SET_VALUE, false);
    return handle && ::RegDeleteValueW(handle.get(), Wide(name).c_str()) == ERROR_SUCCESS;
}

}  // namespace rotapix::platform::win32
