#pragma once

#include <optional>
#include <vector>

#include "core/multimonitor/shape_choice.h"

namespace rotapix::core::multimonitor {

// The steps taken in the current play cycle, newest last: what each monitor
// got at each step and where the cursors stood before it. "Previous" takes
// the newest step back for all monitors together: planning again from its
// `before` cursors gives each monitor the same image again, as going back
// one place in the order does for a single monitor.
class StepHistory {
public:
    void Record(const StepPlan& step) { steps_.push_back(step); }
    // The newest step, removed; nothing at the start of a cycle.
    std::optional<StepPlan> TakeBack();
    // A new cycle begins: nothing to go back to.
    void Clear() { steps_.clear(); }
    bool Empty() const { return steps_.empty(); }
    const std::vector<StepPlan>& Steps() const { return steps_; }

private:
    std::vector<StepPlan> steps_;
};

}  // namespace rotapix::core::multimonitor
