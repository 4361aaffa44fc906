/*
 * Turns a progress bar's value into text. FormatValueText scans the pattern once, copying ordinary
 * characters, turning %% into % and handing each %[width][.precision]f or d placeholder to
 * snprintf with the value. ProgressPercent gives that value from a bar's range.
 * FormatGroupedNumber puts a rounded whole number into a run of '#' and ','.
 */
#include "core/value_text.h"

#include <cmath>
#include <cstdio>

namespace rotapix::core {

std::string FormatValueText(std::string_view pattern, double value) {
    std::string out;
    for (size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] != '%') {
            out += pattern[i];
            continue;
        }
        // Checked first, so "%%" is never read as a placeholder.
        if (i + 1 < pattern.size() && pattern[i + 1] == '%') {
            out += '%';
            ++i;
            continue;
        }
        // %[width][.precision](f|d)
        size_t j = i + 1;
        int width = 0, precision = -1;
        // A width stops growing once it reaches 100: "%1000f" reads 1, 10, 100, then finds the
        // digit '0' where f or d should be, and is shown as plain text. The precision works the
        // same way at 20.
        while (j < pattern.size() && pattern[j] >= '0' && pattern[j] <= '9' && width < 100)
            width = width * 10 + (pattern[j++] - '0');
        if (j < pattern.size() && pattern[j] == '.') {
            // A bare "." means precision 0, as in printf: "%.f" shows no decimals.
            precision = 0;
            ++j;
            while (j < pattern.size() && pattern[j] >= '0' && pattern[j] <= '9' && precision < 20)
                precision = precision * 10 + (pattern[j++] - '0');
        }
        if (j < pattern.size() && (pattern[j] == 'f' || pattern[j] == 'd')) {
            char buffer[160];
            if (pattern[j] == 'f')
                std::snprintf(buffer, sizeof buffer, "%*.*f", width, precision < 0 ? 6 : precision, value);
            else
                std::snprintf(buffer, sizeof buffer, "%*lld", width, static_cast<long long>(std::llround(value)));
            out += buffer;
            // i moves to the type letter; the loop's ++i passes it.
            i = j;
            continue;
        }
        // Not a placeholder: only the '%' is written here and the characters after it are copied
        // on later passes, so "100% holiday" stays unchanged.
        out += '%';
    }
    return out;
}

double ProgressPercent(int minimum, int maximum, int position) {
    // For example, min 0, max 9 and position 4 give 44.44.
    if (maximum <= minimum) return maximum;
    return (static_cast<double>(position) - minimum) * 100.0 / (static_cast<double>(maximum) - minimum);
}

std::string FormatGroupedNumber(std::string_view pattern, double value, std::string_view separator) {
    // The first run of '#' and ',' is where the number goes.
    const size_t begin = pattern.find_first_of("#,");
    if (begin == std::string_view::npos) return std::string(pattern);
    size_t end = pattern.find_first_not_of("#,", begin);
    if (end == std::string_view::npos) end = pattern.size();
    const bool grouped = pattern.substr(begin, end - begin).find(',') != std::string_view::npos;

    const long long whole = std::llround(value);
    // Digits of the absolute value; the sign is put back in front.
    const std::string digits = whole == 0 ? std::string() : std::to_string(whole < 0 ? -whole : whole);
    std::string number = whole < 0 ? "-" : "";
    for (size_t i = 0; i < digits.size(); ++i) {
        // A separator goes before each digit that starts a group of three counted from the right:
        // 1234567 gives "1,234,567".
        if (grouped && i > 0 && (digits.size() - i) % 3 == 0) number += separator;
        number += digits[i];
    }
    return std::string(pattern.substr(0, begin)) + number + std::string(pattern.substr(end));
}

}  // namespace rotapix::core
