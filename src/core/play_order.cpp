/*
 * Adjusts a freshly shuffled play order, by one random swap drawn from the caller's generator, so
 * that the image shown last does not come next, either at the front or at the lead monitor's
 * place.
 */
#include "core/play_order.h"

#include <utility>

namespace rotapix::core {

void KeepLastShownOffFront(std::vector<std::string>& order, std::string_view lastShown, std::mt19937& generator) {
    if (order.size() < 2 || order.front() != lastShown) return;
    // Draws from 1 to size-1, so the front never swaps with itself and an order of two entries
    // always swaps.
    std::uniform_int_distribution<std::size_t> rest(1, order.size() - 1);
    std::swap(order.front(), order[rest(generator)]);
}

void KeepLastShownOffLeadPlace(std::vector<std::string>& order, std::size_t leadPlace, std::string_view lastShown,
                               const std::function<bool(const std::string&)>& suitsLead, std::mt19937& generator) {
    // Needs at least one place after leadPlace, so later is at least 1 and the range drawn below
    // is not empty.
    if (leadPlace + 1 >= order.size() || order[leadPlace] != lastShown) return;
    const std::size_t later = order.size() - leadPlace - 1;
    const std::size_t start = std::uniform_int_distribution<std::size_t>(0, later - 1)(generator);
    for (std::size_t step = 0; step < later; ++step) {
        // Goes round from start: with 5 entries, leadPlace 1 and start 2, places 4, 2 and 3 are
        // tried in that order.
        const std::size_t place = leadPlace + 1 + (start + step) % later;
        if (!suitsLead(order[place])) continue;
        std::swap(order[leadPlace], order[place]);
        return;
    }
}

}  // namespace rotapix::core
