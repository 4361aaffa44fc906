/*
 * A request below 1 becomes the core count, or 1 when hardware_concurrency reports 0.
 */
#include "core/imaging/workers.h"

#include <thread>

namespace rotapix::core::imaging {

int WorkerCount(int requested) {
    if (requested >= 1) return requested;
    const unsigned cores = std::thread::hardware_concurrency();
    return cores == 0 ? 1 : static_cast<int>(cores);
}

}  // namespace rotapix::core::imaging
