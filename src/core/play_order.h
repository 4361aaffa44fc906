#pragma once

#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace rotapix::core {

// A shuffled order made anew must not begin with the image shown last, or
// the user would see it twice in a row across the new cycle. When `order`
// (decimal texts of image positions) begins with `lastShown`, its first
// entry is exchanged with one drawn uniformly from the rest; an order of
// fewer than two entries, or one that begins with another image, stays.
void KeepLastShownOffFront(std::vector<std::string>& order, std::string_view lastShown, std::mt19937& generator);

}  // namespace rotapix::core
