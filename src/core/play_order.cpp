#include "core/play_order.h"

#include <utility>

namespace rotapix::core {

void KeepLastShownOffFront(std::vector<std::string>& order, std::string_view lastShown, std::mt19937& generator) {
    if (order.size() < 2 || order.front() != lastShown) return;
    std::uniform_int_distribution<std::size_t> rest(1, order.size() - 1);
    std::swap(order.front(), order[rest(generator)]);
}

}  // namespace rotapix::core
