#pragma once

#include <cstddef>
#include <functional>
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

// With an image for every monitor the lead monitor takes the first image of
// its shape in the new order, at `leadPlace`, which need not be the front.
// When that is `lastShown`, it changes places with the first image that
// `suitsLead` from a place drawn uniformly after it (the places after it
// taken round), so the lead shows it later in the cycle; with no such image
// the order stays.
void KeepLastShownOffLeadPlace(std::vector<std::string>& order, std::size_t leadPlace, std::string_view lastShown,
                               const std::function<bool(const std::string&)>& suitsLead, std::mt19937& generator);

}  // namespace rotapix::core
