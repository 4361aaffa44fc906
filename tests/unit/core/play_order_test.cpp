/*
 * Checks the two play-order helpers that keep the image shown last from being shown again first:
 * KeepLastShownOffFront guards the front of the whole order, and KeepLastShownOffLeadPlace guards
 * the lead monitor's place in an order that mixes image shapes. Each check passes a seeded
 * std::mt19937, so the repeated draws are reproducible. The checks assert fixed outcomes, and over
 * 200 draws they also assert that every allowed image can land in the guarded place.
 */
#include "core/play_order.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace rotapix::core {
namespace {

TEST(PlayOrderTest, TheImageShownLastLeavesTheFrontForAnyOtherPlace) {
    std::mt19937 generator(7);
    std::vector<std::string> one{"0"};
    KeepLastShownOffFront(one, "0", generator);
    EXPECT_EQ(one, std::vector<std::string>{"0"}) << "a single image stays";
    // An order whose front is already another image comes back unchanged, so the helper moves
    // nothing unless the last-shown image is in front.
    std::vector<std::string> other{"2", "0", "1"};
    KeepLastShownOffFront(other, "0", generator);
    EXPECT_EQ(other, (std::vector<std::string>{"2", "0", "1"})) << "begins with another image";

    std::set<std::string> fronts;
    // With "3" in front, each of 200 draws must move it away while keeping the same four entries;
    // collecting the fronts shows that any of the other three may replace it.
    for (int draw = 0; draw < 200; ++draw) {
        std::vector<std::string> order{"3", "0", "1", "2"};
        KeepLastShownOffFront(order, "3", generator);
        EXPECT_NE(order.front(), "3");
        EXPECT_TRUE(
            std::is_permutation(order.begin(), order.end(), std::vector<std::string>{"0", "1", "2", "3"}.begin()));
        fronts.insert(order.front());
    }
    EXPECT_EQ(fronts, (std::set<std::string>{"0", "1", "2"})) << "any other image may come first";
}

// With an image for every monitor the lead's first image may stand behind
// images of another shape; "w" entries suit the lead, "t" ones do not.
TEST(PlayOrderTest, TheLeadsFirstImageIsNotTheOneShownLast) {
    const auto suitsLead = [](const std::string& entry) { return entry[0] == 'w'; };
    std::mt19937 generator(7);
    struct Case {
        const char* name;
        std::vector<std::string> order;
        std::size_t leadPlace;
        std::vector<std::string> expected;
    } cases[] = {
        {"only one later image suits", {"t1", "w0", "t2", "w3"}, 1, {"t1", "w3", "t2", "w0"}},
        {"no later image suits", {"t1", "w0", "t2"}, 1, {"t1", "w0", "t2"}},
        {"the lead's place is the last", {"t1", "t2", "w0"}, 2, {"t1", "t2", "w0"}},
        {"another image at the lead's place", {"t1", "w3", "w0"}, 1, {"t1", "w3", "w0"}},
    };
    // A swap happens only when the last-shown image sits at the lead's place and a later entry
    // suits the lead: in the first case "w0" at place 1 trades with "w3", the only later "w"
    // entry. With no later "w" entry, with the lead's place last, or with another image there,
    // nothing moves.
    for (const Case& c : cases) {
        std::vector<std::string> order = c.order;
        KeepLastShownOffLeadPlace(order, c.leadPlace, "w0", suitsLead, generator);
        EXPECT_EQ(order, c.expected) << c.name;
    }

    std::set<std::string> firsts;
    for (int draw = 0; draw < 200; ++draw) {
        // Only the lead's place changes: the "t" entries at places 0 and 3 stay, and over the
        // draws place 1 takes each of the three later "w" entries.
        std::vector<std::string> order{"t1", "w0", "w2", "t3", "w4", "w5"};
        KeepLastShownOffLeadPlace(order, 1, "w0", suitsLead, generator);
        EXPECT_EQ(order[0], "t1");
        EXPECT_EQ(order[3], "t3");
        firsts.insert(order[1]);
    }
    EXPECT_EQ(firsts, (std::set<std::string>{"w2", "w4", "w5"})) << "any later image of the lead's shape";
}

}  // namespace
}  // namespace rotapix::core
