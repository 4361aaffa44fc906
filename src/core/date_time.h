#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace rotapix::core {

struct LocalDateTime {
    int year, month, day, hour, minute, second, millisecond;
};

struct TimeOfDay {
    int hour, minute, second, millisecond;
};

// Names for the ddd/dddd/MMM/MMMM date pictures (UTF-8). English unless the
// platform fills in the user's locale; day names start with Sunday.
struct CalendarNames {
    std::array<std::string, 7> days{{"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"}};
    std::array<std::string, 7> abbreviatedDays{{"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"}};
    std::array<std::string, 12> months{{"January", "February", "March", "April", "May", "June", "July", "August",
                                        "September", "October", "November", "December"}};
    std::array<std::string, 12> abbreviatedMonths{
        {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"}};
};

// The user's regional settings, as Windows locale pictures: shortDate
// "yyyy. MM. dd." / "M/d/yyyy", longTime "H:mm:ss" / "h:mm:ss tt".
struct DateTimeFormats {
    std::string shortDate;
    std::string longTime;
    std::string amDesignator, pmDesignator;
    CalendarNames names{};  // optional in brace initialisation
};

TimeOfDay TimeOf(const LocalDateTime& dateTime);

// Windows date picture: d dd ddd dddd, M MM MMM MMMM, y yy yyyy, g gg (no
// era on our calendar, so dropped); text in single quotes is literal, ''
// is one quote; any other character is copied.
std::string FormatDate(const LocalDateTime& dateTime, std::string_view picture,
                       const CalendarNames& names = CalendarNames{});

// Windows time picture: h hh (12-hour), H HH (24-hour), m mm, s ss, t (first
// character of the AM/PM designator), tt (whole designator); quoting as above.
std::string FormatTime(const TimeOfDay& time, std::string_view picture, std::string_view amDesignator,
                       std::string_view pmDesignator);

// Lenient reading of a time text under the user's settings: hours, then
// optionally minutes and seconds, separated by the separator that follows the
// hours in formats.longTime (':' when none is found). An AM/PM designator,
// the locale's or plain "AM"/"PM" in any letter case, may stand before or
// after the numbers and turns 1..12 into 24-hour time. Blanks are allowed
// around every part. Milliseconds are always 0.
std::optional<TimeOfDay> ParseTime(std::string_view text, const DateTimeFormats& formats);

}  // namespace rotapix::core
