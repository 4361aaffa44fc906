/*
 * Formats dates and times from Windows locale pictures and reads back a time typed by the user.
 * ExpandPicture walks a picture, handles quoting, and hands each run of a code letter to a lambda
 * supplied by FormatDate or FormatTime. ParseTime takes its separator from the long-time picture
 * through TimeSeparator. It then drives a TimeScanner, which moves forward through the text; only
 * a failed Separator steps back.
 */
#include "core/date_time.h"

#include <algorithm>

#include "core/text.h"

namespace rotapix::core {
namespace {

// Pads on the left with zeros but never shortens: Padded(7, 2) is "07", while Padded(2024, 2)
// stays "2024".
std::string Padded(int value, std::size_t width) {
    std::string digits = std::to_string(value);
    if (digits.size() < width) digits.insert(0, width - digits.size(), '0');
    return digits;
}

bool IsAsciiLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// Length of the UTF-8 sequence that this byte starts, clipped to what is left.
std::size_t CodePointLength(std::string_view text, std::size_t at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    // A lead byte of 0xF0 or above starts four bytes, 0xE0 three, 0xC0 two. Anything else,
    // continuation bytes included, counts as one. Clipping keeps a later substr inside a truncated
    // sequence.
    const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    return std::min(length, text.size() - at);
}

// 0 = Sunday, proleptic Gregorian calendar.
int DayOfWeek(int year, int month, int day) {
    static constexpr int kMonthOffsets[] = {0, 3, 2, 5, 0, 3, 5, 1, 4, 6, 2, 4};
    // January and February count as months of the previous year, so a leap day falls at that
    // year's end. For 2024-01-01 the year becomes 2023: 2023 + 505 - 20 + 5 + 0 + 1 = 2514, and
    // 2514 % 7 = 1, which is Monday.
    if (month < 3) --year;
    const int days = year + year / 4 - year / 100 + year / 400 + kMonthOffsets[month - 1] + day;
    // Adding 7 before the second modulo keeps the result in 0..6 when days is negative.
    return (days % 7 + 7) % 7;
}

const std::string& DayName(int weekday, std::size_t run, const CalendarNames& names) {
    // A run of three gives the abbreviation; four or more give the full name.
    return run == 3 ? names.abbreviatedDays[weekday] : names.days[weekday];
}

// Walks a Windows picture: quoted text and characters that are no code are
// copied, every run of one code letter is replaced by field(letter, length).
template <typename Field>
std::string ExpandPicture(std::string_view picture, std::string_view codes, Field field) {
    std::string out;
    bool quoted = false;
    std::size_t i = 0;
    while (i < picture.size()) {
        const char c = picture[i];
        // A single quote toggles literal mode. A doubled quote emits one quote, inside or outside
        // quoted text, without toggling.
        if (c == '\'') {
            const bool doubled = i + 1 < picture.size() && picture[i + 1] == '\'';
            if (doubled) {
                out += '\'';
            } else {
                quoted = !quoted;
            }
            i += doubled ? 2 : 1;
        } else if (!quoted && codes.find(c) != std::string_view::npos) {
            // The whole run of the same letter becomes one field, so "dddd" calls field('d', 4).
            // Code letters inside quotes never reach this branch.
            std::size_t run = 1;
            while (i + run < picture.size() && picture[i + run] == c) ++run;
            out += field(c, run);
            i += run;
        } else {
            out += c;
            ++i;
        }
    }
    return out;
}

// The separator that follows the hours of a time picture (':' in "H:mm:ss").
std::string TimeSeparator(std::string_view picture) {
    // Looks from the end of the hour run up to the first 'm'. The first character that is neither
    // a letter nor a quote is the separator, taken as a whole UTF-8 sequence. "H:mm:ss" gives ":",
    // "H.mm" gives ".", and "Hmm" finds nothing and falls back to ":".
    std::size_t i = picture.find_first_of("hH");
    if (i == std::string_view::npos) return ":";
    for (i = picture.find_first_not_of("hH", i); i < picture.size() && picture[i] != 'm'; ++i) {
        if (!IsAsciiLetter(picture[i]) && picture[i] != '\'') {
            return std::string(picture.substr(i, CodePointLength(picture, i)));
        }
    }
    return ":";
}

class TimeScanner {
public:
    explicit TimeScanner(std::string_view text) : text_(text) {}

    bool AtEnd() {
        SkipBlanks();
        return pos_ == text_.size();
    }

    // A run of digits. Huge values saturate so that range checks reject them.
    std::optional<int> Number() {
        SkipBlanks();
        const std::size_t start = pos_;
        int value = 0;
        while (pos_ < text_.size() && text_[pos_] >= '0' && text_[pos_] <= '9') {
            // Capping at 100000 keeps value * 10 + 9 well inside int, however many digits follow.
            value = std::min(value * 10 + (text_[pos_] - '0'), kSaturated);
            ++pos_;
        }
        if (pos_ == start) return std::nullopt;
        return value;
    }

    // Tried right here first, so that a blank separator is not skipped over.
    bool Separator(std::string_view separator) {
        // A blank separator would be consumed by SkipBlanks, so the exact position is tried first.
        // After that, blanks are skipped so that "10 : 30" still reads with ":". On failure the
        // position is restored.
        if (TakeIfMatches(separator)) return true;
        const std::size_t saved = pos_;
        SkipBlanks();
        if (TakeIfMatches(separator)) return true;
        pos_ = saved;
        return false;
    }

    // The base hour (0 for AM, 12 for PM) of the longest designator found here.
    std::optional<int> Designator(const DateTimeFormats& formats) {
        SkipBlanks();
        const struct {
            std::string_view text;
            int baseHour;
        } candidates[] = {{formats.amDesignator, 0}, {"AM", 0}, {formats.pmDesignator, 12}, {"PM", 12}};
        std::optional<int> baseHour;
        std::size_t longest = 0;
        for (const auto& candidate : candidates) {
            if (candidate.text.size() > longest && Matches(candidate.text)) {
                longest = candidate.text.size();
                baseHour = candidate.baseHour;
            }
        }
        pos_ += longest;
        return baseHour;
    }

private:
    static constexpr int kSaturated = 100000;

    void SkipBlanks() {
        while (pos_ < text_.size() && (text_[pos_] == ' ' || text_[pos_] == '\t')) ++pos_;
    }

    bool Matches(std::string_view literal) const {
        // Checking the remaining length first keeps substr from comparing a shorter tail.
        if (literal.empty() || text_.size() - pos_ < literal.size()) return false;
        return EqualsIgnoringAsciiCase(text_.substr(pos_, literal.size()), literal);
    }

    bool TakeIfMatches(std::string_view literal) {
        if (!Matches(literal)) return false;
        pos_ += literal.size();
        return true;
    }

    std::string_view text_;
    std::size_t pos_ = 0;
};

}  // namespace

TimeOfDay TimeOf(const LocalDateTime& dateTime) {
    return {dateTime.hour, dateTime.minute, dateTime.second, dateTime.millisecond};
}

std::string FormatDate(const LocalDateTime& dateTime, std::string_view picture, const CalendarNames& names) {
    // Names are looked up only for months 1 to 12. For any other month the name forms come out
    // empty, while numeric forms are still printed.
    const bool validMonth = dateTime.month >= 1 && dateTime.month <= 12;
    return ExpandPicture(picture, "dMyg", [&](char code, std::size_t run) -> std::string {
        switch (code) {
            case 'd':
                if (run <= 2) return Padded(dateTime.day, run);
                if (!validMonth) return {};
                return DayName(DayOfWeek(dateTime.year, dateTime.month, dateTime.day), run, names);
            case 'M':
                if (run <= 2) return Padded(dateTime.month, run);
                if (!validMonth) return {};
                return run == 3 ? names.abbreviatedMonths[dateTime.month - 1] : names.months[dateTime.month - 1];
            case 'y':
                // y gives the last digit and yy two padded digits (2007 gives "07"). Longer runs
                // give at least four digits.
                if (run == 1) return std::to_string(dateTime.year % 10);
                if (run == 2) return Padded(dateTime.year % 100, 2);
                return Padded(dateTime.year, 4);
            default:  // 'g': the Gregorian calendar carries no era text
                return {};
        }
    });
}

std::string FormatTime(const TimeOfDay& time, std::string_view picture, std::string_view amDesignator,
                       std::string_view pmDesignator) {
    return ExpandPicture(picture, "hHmst", [&](char code, std::size_t run) -> std::string {
        // Width is capped at 2, so "hhh" prints like "hh".
        const std::size_t width = std::min<std::size_t>(run, 2);
        switch (code) {
            case 'h': {
                // Hour 0 shows as 12 (midnight) and 13 as 1.
                const int hour12 = time.hour % 12 == 0 ? 12 : time.hour % 12;
                return Padded(hour12, width);
            }
            case 'H': return Padded(time.hour, width);
            case 'm': return Padded(time.minute, width);
            case 's': return Padded(time.second, width);
            default: {  // 't'
                const std::string_view designator = time.hour < 12 ? amDesignator : pmDesignator;
                // A single 't' keeps only the first code point of the designator. An empty
                // designator stays empty.
                if (run > 1 || designator.empty()) return std::string(designator);
                return std::string(designator.substr(0, CodePointLength(designator, 0)));
            }
        }
    });
}

std::optional<TimeOfDay> ParseTime(std::string_view text, const DateTimeFormats& formats) {
    const std::string separator = TimeSeparator(formats.longTime);
    TimeScanner scanner(text);

    // At most one designator counts: the one before the numbers, otherwise one after them.
    std::optional<int> baseHour = scanner.Designator(formats);
    const std::optional<int> hour = scanner.Number();
    if (!hour) return std::nullopt;
    int minute = 0;
    int second = 0;
    if (scanner.Separator(separator)) {
        const std::optional<int> minutes = scanner.Number();
        // A separator with no digits after it fails, so "10:" is refused.
        if (!minutes) return std::nullopt;
        minute = *minutes;
        if (scanner.Separator(separator)) {
            const std::optional<int> seconds = scanner.Number();
            if (!seconds) return std::nullopt;
            second = *seconds;
        }
    }
    if (!baseHour) baseHour = scanner.Designator(formats);
    if (!scanner.AtEnd()) return std::nullopt;

    int hour24 = *hour;
    if (baseHour) {
        // With a designator the hour must be 1 to 12. 12 AM gives 12 % 12 + 0 = 0, 12 PM gives 12,
        // and 3 PM gives 15.
        if (hour24 < 1 || hour24 > 12) return std::nullopt;
        hour24 = hour24 % 12 + *baseHour;
    }
    // Saturated readings such as 100000 end up refused here.
    if (hour24 > 23 || minute > 59 || second > 59) return std::nullopt;
    return TimeOfDay{hour24, minute, second, 0};
}

}  // namespace rotapix::core
