/*
 * Checks picture-driven formatting of dates and times, and reading a time back from text.
 * FormatDate and FormatTime expand letter runs in a picture and copy quoted and other text
 * unchanged. ParseTime reads a time against a DateTimeFormats set made of a date picture, a
 * long-time picture and the two designators. The round-trip test ties the two together: what
 * FormatTime makes from a set's long-time picture and designators must parse back to the same
 * time.
 */
#include "core/date_time.h"

#include <gtest/gtest.h>

namespace rotapix::core {
namespace {

// Three sample sets: a 24-hour one with Hungarian designators, a 12-hour one with AM and PM, and
// one that separates time parts with dots and has no designators.
DateTimeFormats Hungarian() {
    return {"yyyy. MM. dd.", "H:mm:ss", "de.", "du."};
}
DateTimeFormats UnitedStates() {
    return {"M/d/yyyy", "h:mm:ss tt", "AM", "PM"};
}
DateTimeFormats Dotted() {
    return {"dd.MM.yyyy", "HH.mm.ss", "", ""};
}

struct DateCase {
    LocalDateTime date;
    const char* picture;
    const char* expected;
};

TEST(FormatDateTest, Pictures) {
    const LocalDateTime march5{2024, 3, 5, 13, 7, 9, 0};
    const LocalDateTime dec31{2023, 12, 31, 0, 0, 0, 0};
    // One letter drops leading zeros and two letters pad to two digits. Three or four letters of d
    // or M give the short or full English name. A single y gives 4 for 2024, and yy gives 07 for
    // 2007. gg gives nothing here, so only its blank remains. Text in single quotes is copied, and
    // a doubled quote inside gives one quote.
    const DateCase cases[] = {
        {march5, "yyyy. MM. dd.", "2024. 03. 05."},
        {march5, "M/d/yyyy", "3/5/2024"},
        {dec31, "M/d/yyyy", "12/31/2023"},
        {march5, "dd.MM.yy", "05.03.24"},
        {march5, "y", "4"},
        {LocalDateTime{2007, 1, 1, 0, 0, 0, 0}, "yy", "07"},
        {march5, "dddd, MMMM d, yyyy", "Tuesday, March 5, 2024"},
        {dec31, "ddd d MMM", "Sun 31 Dec"},
        {march5, "gg yyyy", " 2024"},
        {march5, "'Date:' d", "Date: 5"},
        {march5, "'d''M' d", "d'M 5"},
        {march5, "d-m-H", "5-m-H"},  // time letters mean nothing in a date
    };
    for (const DateCase& c : cases) {
        // The picture goes into the failure message, so a broken case names itself.
        EXPECT_EQ(FormatDate(c.date, c.picture), c.expected) << c.picture;
    }
}

TEST(FormatDateTest, UsesGivenNames) {
    // Both arrays are zero-based: months[2] is March, and days[2] is Tuesday, counting from
    // Sunday. 5 March 2024 is a Tuesday.
    CalendarNames names;
    names.months[2] = "március";
    names.days[2] = "kedd";
    EXPECT_EQ(FormatDate({2024, 3, 5, 0, 0, 0, 0}, "yyyy. MMMM d., dddd", names), "2024. március 5., kedd");
}

struct TimeCase {
    TimeOfDay time;
    const char* picture;
    const char* expected;
};

TEST(FormatTimeTest, Pictures) {
    // h is the 12-hour clock, where hours 0 and 12 both show as 12; H and HH are the 24-hour
    // clock. tt writes the whole designator and t writes its first character. Milliseconds never
    // appear.
    const TimeCase cases[] = {
        {{0, 5, 0, 0}, "h:mm:ss tt", "12:05:00 AM"},
        {{12, 0, 0, 0}, "h:mm:ss tt", "12:00:00 PM"},
        {{13, 7, 9, 0}, "h:mm:ss tt", "1:07:09 PM"},
        {{9, 3, 0, 0}, "hh:mm t", "09:03 A"},
        {{0, 5, 0, 0}, "H:mm:ss", "0:05:00"},
        {{7, 8, 9, 0}, "HH:mm:ss", "07:08:09"},
        {{23, 59, 59, 999}, "HH.mm.ss", "23.59.59"},
        {{7, 8, 9, 0}, "H'h'mm", "7h08"},
        {{7, 8, 9, 0}, "H:m:s", "7:8:9"},
    };
    for (const TimeCase& c : cases) {
        EXPECT_EQ(FormatTime(c.time, c.picture, "AM", "PM"), c.expected) << c.picture;
    }
}

TEST(FormatTimeTest, DesignatorsComeFromTheLocale) {
    EXPECT_EQ(FormatTime({15, 30, 0, 0}, "tt h:mm", "de.", "du."), "du. 3:30");
    // t takes the first character of "du.", which is "d".
    EXPECT_EQ(FormatTime({15, 30, 0, 0}, "t h:mm", "de.", "du."), "d 3:30");
    // One character, not one byte, of a non-ASCII designator.
    EXPECT_EQ(FormatTime({3, 30, 0, 0}, "t", "午前", "午後"), "午");
}

struct ParseCase {
    const char* text;
    DateTimeFormats formats;
    std::optional<TimeOfDay> expected;
};

// gtest finds this overload when printing a parameter, so a failing case shows its input text
// rather than raw bytes.
void PrintTo(const ParseCase& c, std::ostream* os) {
    *os << '"' << c.text << '"';
}

class ParseTimeTest : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ParseTimeTest, Reads) {
    const ParseCase& c = GetParam();
    const std::optional<TimeOfDay> parsed = ParseTime(c.text, c.formats);
    // Presence is asserted first, so a parse that wrongly succeeds or fails stops before an empty
    // optional is dereferenced.
    ASSERT_EQ(parsed.has_value(), c.expected.has_value());
    if (parsed) {
        EXPECT_EQ(parsed->hour, c.expected->hour);
        EXPECT_EQ(parsed->minute, c.expected->minute);
        EXPECT_EQ(parsed->second, c.expected->second);
        // ParseTime leaves milliseconds at zero.
        EXPECT_EQ(parsed->millisecond, 0);
    }
}

// Blanks around the text and around separators are skipped, and minutes and seconds may be left
// out. A designator may come before or after the time, in any letter case, and English am/pm is
// accepted even when the set's designators differ. With a designator, 12 maps to 0 or 12 and 1 PM
// maps to 13; without one, a 24-hour value is kept.
INSTANTIATE_TEST_SUITE_P(Valid, ParseTimeTest,
                         ::testing::Values(ParseCase{"0:05:00", Hungarian(), TimeOfDay{0, 5, 0, 0}},
                                           ParseCase{"23:59:59", Hungarian(), TimeOfDay{23, 59, 59, 0}},
                                           ParseCase{"  7:08  ", Hungarian(), TimeOfDay{7, 8, 0, 0}},
                                           ParseCase{"7", Hungarian(), TimeOfDay{7, 0, 0, 0}},
                                           ParseCase{"07 : 08 : 09", Hungarian(), TimeOfDay{7, 8, 9, 0}},
                                           ParseCase{"1:05 du.", Hungarian(), TimeOfDay{13, 5, 0, 0}},
                                           ParseCase{"DE. 12:30", Hungarian(), TimeOfDay{0, 30, 0, 0}},
                                           ParseCase{"1:05 pm", Hungarian(), TimeOfDay{13, 5, 0, 0}},
                                           ParseCase{"12:05:00 AM", UnitedStates(), TimeOfDay{0, 5, 0, 0}},
                                           ParseCase{"12:05:00 PM", UnitedStates(), TimeOfDay{12, 5, 0, 0}},
                                           ParseCase{"11:59:59PM", UnitedStates(), TimeOfDay{23, 59, 59, 0}},
                                           ParseCase{"pm 1:05", UnitedStates(), TimeOfDay{13, 5, 0, 0}},
                                           ParseCase{"13:05", UnitedStates(), TimeOfDay{13, 5, 0, 0}},
                                           ParseCase{"12.05.00", Dotted(), TimeOfDay{12, 5, 0, 0}}));

// Each of these is refused: empty or blank text, hours past 23, minutes or seconds past 59, huge
// numbers, a fourth part, an empty part next to a separator, a sign, trailing letters, parts split
// only by a blank, a designator missing its dot, 13 or 0 with a designator, and two designators.
// The separator also follows the set: dots pass only with Dotted, and colons fail there.
INSTANTIATE_TEST_SUITE_P(
    Invalid, ParseTimeTest,
    ::testing::Values(
        ParseCase{"", Hungarian(), std::nullopt}, ParseCase{"   ", Hungarian(), std::nullopt},
        ParseCase{"abc", Hungarian(), std::nullopt}, ParseCase{"24:00:00", Hungarian(), std::nullopt},
        ParseCase{"12:60", Hungarian(), std::nullopt}, ParseCase{"12:00:60", Hungarian(), std::nullopt},
        ParseCase{"99999999999:00", Hungarian(), std::nullopt}, ParseCase{"1:2:3:4", Hungarian(), std::nullopt},
        ParseCase{"12:", Hungarian(), std::nullopt}, ParseCase{":05", Hungarian(), std::nullopt},
        ParseCase{"-1:00", Hungarian(), std::nullopt}, ParseCase{"12:05x", Hungarian(), std::nullopt},
        ParseCase{"12 05", Hungarian(), std::nullopt}, ParseCase{"1:05 de", Hungarian(), std::nullopt},
        ParseCase{"13:00 PM", UnitedStates(), std::nullopt}, ParseCase{"0:30 AM", UnitedStates(), std::nullopt},
        ParseCase{"AM 1:00 PM", UnitedStates(), std::nullopt}, ParseCase{"12.05.00", UnitedStates(), std::nullopt},
        ParseCase{"12:05:00 PM", Dotted(), std::nullopt}, ParseCase{"0:05:00", Dotted(), std::nullopt}));

TEST(ParseTimeRoundTripTest, FormattedLongTimeReadsBack) {
    for (const DateTimeFormats& formats : {Hungarian(), UnitedStates(), Dotted()}) {
        for (const TimeOfDay& time :
             {TimeOfDay{0, 5, 0, 0}, TimeOfDay{12, 0, 0, 0}, TimeOfDay{13, 7, 9, 0}, TimeOfDay{23, 59, 59, 0}}) {
            // The text is built from the set's own long-time picture and designators, so every set
            // must read its own output.
            const std::string text = FormatTime(time, formats.longTime, formats.amDesignator, formats.pmDesignator);
            const std::optional<TimeOfDay> parsed = ParseTime(text, formats);
            ASSERT_TRUE(parsed.has_value()) << text;
            EXPECT_EQ(parsed->hour, time.hour) << text;
            EXPECT_EQ(parsed->minute, time.minute) << text;
            EXPECT_EQ(parsed->second, time.second) << text;
        }
    }
    // H gives an unpadded zero hour.
    EXPECT_EQ(FormatTime({0, 5, 0, 0}, "H:mm:ss", "de.", "du."), "0:05:00");
}

}  // namespace
}  // namespace rotapix::core
