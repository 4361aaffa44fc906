#pragma once

#include <string>

#include "core/date_time.h"

namespace rotapix::platform {

// The user's regional settings and the system's language.
class Locale {
public:
    virtual ~Locale() = default;

    virtual core::DateTimeFormats Formats() = 0;
    // The system's default language identifier (1038 is Hungarian).
    virtual unsigned short SystemLanguage() = 0;
    // Files the system writes in its ANSI code page (the settings file).
    virtual std::string AnsiToUtf8(const std::string& ansi) = 0;
    virtual std::string Utf8ToAnsi(const std::string& utf8) = 0;
    // What separates groups of three digits in the user's numbers.
    virtual std::string ThousandSeparator() = 0;
    // What separates the whole part of the user's numbers from the fraction.
    virtual std::string DecimalSeparator() = 0;
};

}  // namespace rotapix::platform
