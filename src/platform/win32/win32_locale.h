/*
 * Declares the Windows side of the platform's Locale: date and time formats, the system language,
 * conversion between ANSI and UTF-8 text, and number separators.
 */
#pragma once

#include "platform/locale.h"

namespace rotapix::platform::win32 {

class Win32Locale : public Locale {
public:
    core::DateTimeFormats Formats() override;
    unsigned short SystemLanguage() override;
    std::string AnsiToUtf8(const std::string& ansi) override;
    std::string Utf8ToAnsi(const std::string& utf8) override;
    std::string ThousandSeparator() override;
    std::string DecimalSeparator() override;
};

}  // namespace rotapix::platform::win32
