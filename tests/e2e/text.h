#pragma once

#include <string>

namespace rotapix::e2e {

// UTF-8 inside, UTF-16 at the Windows calls.
std::wstring Widen(const std::string& utf8);
std::string Narrow(const std::wstring& utf16);

bool StartsWith(const std::string& text, const std::string& prefix);
bool EndsWith(const std::string& text, const std::string& suffix);
bool Contains(const std::string& text, const std::string& part);

// Line `index` of a text whose lines end in "\r\n" or "\n"; empty past the end.
std::string Line(const std::string& text, size_t index);

// The text in double quotes with control characters escaped, for failure messages.
std::string Quote(const std::string& text);

}  // namespace rotapix::e2e
