/*
 * Reads the user's date, time, day and month names and number separators from the Windows locale,
 * converted by Narrow. It also exposes the system's default language and code-page conversions
 * between the ANSI page and UTF-8. A locale value that cannot be read comes back empty. Only the
 * short date and long time then get fixed defaults.
 */
#include "platform/win32/win32_locale.h"

#include <windows.h>

#include "win32/wide.h"

namespace rotapix::platform::win32 {
namespace {

std::string LocaleText(LCTYPE type) {
    wchar_t buffer[128] = {};
    // A value longer than 127 characters, or one the system cannot supply, comes back as an empty
    // string.
    if (!::GetLocaleInfoW(LOCALE_USER_DEFAULT, type, buffer, 128)) return {};
    return rotapix::win32::Narrow(buffer);
}

}  // namespace

core::DateTimeFormats Win32Locale::Formats() {
    core::DateTimeFormats formats;
    formats.shortDate = LocaleText(LOCALE_SSHORTDATE);
    formats.longTime = LocaleText(LOCALE_STIMEFORMAT);
    formats.amDesignator = LocaleText(LOCALE_S1159);
    formats.pmDesignator = LocaleText(LOCALE_S2359);
    // The system counts days from Monday, the pictures from Sunday.
    for (int day = 0; day < 7; ++day) {
        // For example, day 0 gives index 6, LOCALE_SDAYNAME7 (Sunday), and day 1 gives index 0,
        // Monday.
        const int index = (day + 6) % 7;
        formats.names.days[day] = LocaleText(LOCALE_SDAYNAME1 + index);
        formats.names.abbreviatedDays[day] = LocaleText(LOCALE_SABBREVDAYNAME1 + index);
    }
    for (int month = 0; month < 12; ++month) {
        formats.names.months[month] = LocaleText(LOCALE_SMONTHNAME1 + month);
        formats.names.abbreviatedMonths[month] = LocaleText(LOCALE_SABBREVMONTHNAME1 + month);
    }
    if (formats.shortDate.empty()) formats.shortDate = "yyyy-MM-dd";
    if (formats.longTime.empty()) formats.longTime = "HH:mm:ss";
    return formats;
}

// The system default, not the current user's choice, unlike the formats above.
unsigned short Win32Locale::SystemLanguage() {
    return ::GetSystemDefaultLangID();
}

std::string Win32Locale::AnsiToUtf8(const std::string& ansi) {
    return rotapix::win32::AnsiToUtf8(ansi);
}

std::string Win32Locale::Utf8ToAnsi(const std::string& utf8) {
    return rotapix::win32::Utf8ToAnsi(utf8);
}

std::string Win32Locale::ThousandSeparator() {
    return LocaleText(LOCALE_STHOUSAND);
}

std::string Win32Locale::DecimalSeparator() {
    return LocaleText(LOCALE_SDECIMAL);
}

}  // namespace rotapix::platform::win32
