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
    std::vector<std::string> other{"2", "0", "1"};
    KeepLastShownOffFront(other, "0", generator);
    EXPECT_EQ(other, (std::vector<std::string>{"2", "0", "1"})) << "begins with another image";

    std::set<std::string> fronts;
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

}  // namespace
}  // namespace rotapix::core
