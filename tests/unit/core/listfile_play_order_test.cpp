/*
 * Checks the play order file format. WritePlayOrder ends every entry with CR LF. ReadPlayOrder
 * returns the entries up to the first line it refuses and reports through its out flag whether it
 * stopped early. The table shows what it refuses: non-digits, empty lines, a sign or a blank,
 * values above 2147483647, a stray CR, a NUL, and a last line with no line end.
 */
#include <gtest/gtest.h>

#include "core/listfile/play_order_file.h"

namespace rotapix::core::listfile {
namespace {

TEST(PlayOrderFile, WritesCrLfAfterEachLineAndReadsItBack) {
    const std::vector<std::string> order = {"3", "0", "2", "1"};
    const std::string bytes = WritePlayOrder(order);
    EXPECT_EQ(bytes, "3\r\n0\r\n2\r\n1\r\n");
    // The flag starts as true, so the check shows that ReadPlayOrder clears it on good input
    // rather than leaving it unchanged.
    bool damaged = true;
    EXPECT_EQ(ReadPlayOrder(bytes, &damaged), order);
    EXPECT_FALSE(damaged);
    EXPECT_EQ(WritePlayOrder({}), "");
}

TEST(PlayOrderFile, StopsAtTheFirstLineThatCannotBeTrusted) {
    struct Case {
        std::string_view bytes;
        std::vector<std::string> entries;
        bool damaged;
    } cases[] = {
        {"", {}, false},
        {"1\n0\n", {"1", "0"}, false},
        {"1\r\n0\n", {"1", "0"}, false},
        {"2147483647\r\n", {"2147483647"}, false},
        {"1\r\nx\r\n2\r\n", {"1"}, true},
        {"1\r\n2", {"1"}, true},  // cut inside the last line
        {"1\r\n\r\n2\r\n", {"1"}, true},
        {"-1\r\n", {}, true},
        {" 1\r\n", {}, true},
        {"2147483648\r\n", {}, true},
        {"1\r\r\n", {}, true},
        {std::string_view("1\0\r\n", 4), {}, true},
    };
    for (const Case& c : cases) {
        // The flag starts opposite to the expected value, so a reader that never writes it fails
        // the check either way.
        bool damaged = !c.damaged;
        EXPECT_EQ(ReadPlayOrder(c.bytes, &damaged), c.entries) << c.bytes;
        EXPECT_EQ(damaged, c.damaged) << c.bytes;
    }
}

}  // namespace
}  // namespace rotapix::core::listfile
