#pragma once

#include <cstdint>
#include <optional>

namespace rotapix::platform {

// The system's memory in bytes, and its load in percent.
struct MemoryStatus {
    uint64_t totalPhysical = 0, availablePhysical = 0;
    uint64_t totalPageFile = 0, availablePageFile = 0;
    uint64_t totalVirtual = 0, availableVirtual = 0;
    unsigned memoryLoad = 0;
};

// The processor and memory readings of the resource panel.
class SystemMonitor {
public:
    virtual ~SystemMonitor() = default;

    // Takes a sample of the processor time counters; false when they
    // cannot be read.
    virtual bool SampleProcessors() = 0;
    // The number of processor counters; the last is the total of all
    // processors. None where the system keeps no processor times.
    virtual int ProcessorCounters() = 0;
    // How busy the counter was between the last two samples, 0 to 1; 0
    // when no time passed between them.
    virtual double BusyFraction(int counter) = 0;

    virtual std::optional<MemoryStatus> ReadMemoryStatus() = 0;
};

}  // namespace rotapix::platform
