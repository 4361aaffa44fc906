#pragma once

#include <optional>
#include <vector>

#include "platform/system_monitor.h"

namespace rotapix::platform::fake {

class FakeSystemMonitor : public SystemMonitor {
public:
    bool SampleProcessors() override {
        ++samples;
        return samplerWorks;
    }
    int ProcessorCounters() override { return static_cast<int>(busy.size()); }
    // at() throws std::out_of_range for a counter outside busy.
    double BusyFraction(int counter) override { return busy.at(static_cast<size_t>(counter)); }
    std::optional<MemoryStatus> ReadMemoryStatus() override { return memory; }

    bool samplerWorks = true;
    int samples = 0;
    // One fraction per counter, the total last.
    std::vector<double> busy{0.25, 0.5};
    std::optional<MemoryStatus> memory = MemoryStatus{};
};

}  // namespace rotapix::platform::fake
