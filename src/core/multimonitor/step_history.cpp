/*
 * Removes and returns the most recent recorded step, or nothing when the history is empty.
 */
#include "core/multimonitor/step_history.h"

namespace rotapix::core::multimonitor {

std::optional<StepPlan> StepHistory::TakeBack() {
    if (steps_.empty()) return std::nullopt;
    StepPlan newest = std::move(steps_.back());
    steps_.pop_back();
    return newest;
}

}  // namespace rotapix::core::multimonitor
