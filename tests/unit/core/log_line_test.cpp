/*
 * Checks FormatLogLine, which joins a timestamp, a set of locale formats and a body into date, a
 * space, time, " - " and the body. The time is left out only when every field, milliseconds
 * included, is zero. A 12-hour pattern adds the morning or afternoon marker it is given.
 */
#include "core/log_line.h"

#include <gtest/gtest.h>

namespace rotapix::core {
namespace {

// Each DateTimeFormats holds a date pattern, a time pattern and the morning and afternoon markers.
// The Hungarian H keeps 13:07 as it is, while the US h with tt turns it into 1:07 PM.
const DateTimeFormats kHungarian{"yyyy. MM. dd.", "H:mm:ss", "de.", "du."};
const DateTimeFormats kUnitedStates{"M/d/yyyy", "h:mm:ss tt", "AM", "PM"};

TEST(LogLineTest, DateTimeSeparatorAndBody) {
    EXPECT_EQ(FormatLogLine({2024, 3, 5, 13, 7, 9, 250}, kHungarian, "Időzítőt elindította: Timer1"),
              "2024. 03. 05. 13:07:09 - Időzítőt elindította: Timer1");
    EXPECT_EQ(FormatLogLine({2024, 3, 5, 13, 7, 9, 250}, kUnitedStates, "Timer is started: Timer1"),
              "3/5/2024 1:07:09 PM - Timer is started: Timer1");
}

TEST(LogLineTest, ExactMidnightShowsTheDateAlone) {
    EXPECT_EQ(FormatLogLine({2024, 3, 5, 0, 0, 0, 0}, kHungarian, "x"), "2024. 03. 05. - x");
    EXPECT_EQ(FormatLogLine({2024, 3, 5, 0, 0, 0, 0}, kUnitedStates, "x"), "3/5/2024 - x");
    EXPECT_EQ(FormatLogLine({2024, 3, 5, 0, 0, 1, 0}, kHungarian, "x"), "2024. 03. 05. 0:00:01 - x");
    // In the 12-hour pattern hour 0 is written as 12, followed by the morning marker.
    EXPECT_EQ(FormatLogLine({2024, 3, 5, 0, 0, 1, 0}, kUnitedStates, "x"), "3/5/2024 12:00:01 AM - x");
    // Half a second past midnight is no longer exactly midnight.
    EXPECT_EQ(FormatLogLine({2024, 3, 5, 0, 0, 0, 500}, kHungarian, "x"), "2024. 03. 05. 0:00:00 - x");
}

TEST(LogLineTest, EmptyBodyEndsAfterSeparator) {
    EXPECT_EQ(FormatLogLine({2024, 3, 5, 8, 0, 0, 0}, kHungarian, ""), "2024. 03. 05. 8:00:00 - ");
}

}  // namespace
}  // namespace rotapix::core
