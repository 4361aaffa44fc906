#pragma once

#include <windows.h>

#include <vector>

#include "platform/system_monitor.h"

namespace rotapix::platform::win32 {

// Processor times per processor from the kernel, their sum as the last
// counter; memory from GlobalMemoryStatusEx.
class Win32SystemMonitor : public SystemMonitor {
public:
    Win32SystemMonitor();

    bool SampleProcessors() override;
    int ProcessorCounters() override;
    double BusyFraction(int counter) override;
    std::optional<MemoryStatus> ReadMemoryStatus() override;

private:
    struct Times {
        unsigned long long idle = 0, total = 0;
    };
    using QueryEntry = LONG(WINAPI*)(int, void*, ULONG, ULONG*);

    QueryEntry query_ = nullptr;
    int processors_ = 0;
    // The last two samples, one entry per counter.
    std::vector<Times> previous_, current_;
};

}  // namespace rotapix::platform::win32
