#pragma once

#include <windows.h>

#include <optional>
#include <string>

namespace rotapix::e2e {

bool FileExists(const std::wstring& path);

// The file's bytes; nothing if it cannot be read.
std::optional<std::string> ReadFileBytes(const std::wstring& path);
// A text file in the ANSI code page (the settings file), as UTF-8.
std::optional<std::string> ReadAnsiText(const std::wstring& path);

// A value of an INI file read the way the program reads it
// (GetPrivateProfileStringW); nothing if the key is missing.
std::optional<std::string> IniValue(const std::wstring& path, const std::string& section, const std::string& key);

std::optional<std::string> RegistryString(HKEY root, const std::string& key, const std::string& value);
std::optional<DWORD> RegistryDword(HKEY root, const std::string& key, const std::string& value);

}  // namespace rotapix::e2e
