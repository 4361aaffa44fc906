/*
 * Samples per-processor idle and total times from NtQuerySystemInformation and appends a counter
 * summing all processors. Each counter's busy fraction comes from the change between the last two
 * samples. Memory comes from GlobalMemoryStatusEx. SampleProcessors must run twice before any
 * fraction can be nonzero.
 */
#include "platform/win32/win32_system_monitor.h"

#include <winternl.h>

#include "win32/proc_address.h"

namespace rotapix::platform::win32 {
namespace {
constexpr int kProcessorPerformanceInformation = 8;

unsigned long long Value(const LARGE_INTEGER& value) {
    return static_cast<unsigned long long>(value.QuadPart);
}
}  // namespace

Win32SystemMonitor::Win32SystemMonitor() {
    if (HMODULE ntdll = ::GetModuleHandleW(L"ntdll.dll"))
        query_ = rotapix::win32::ProcAddress<QueryEntry>(ntdll, "NtQuerySystemInformation");
    SYSTEM_INFO info{};
    ::GetSystemInfo(&info);
    processors_ = static_cast<int>(info.dwNumberOfProcessors);
}

bool Win32SystemMonitor::SampleProcessors() {
    if (!query_ || processors_ <= 0) return false;
    std::vector<SYSTEM_PROCESSOR_PERFORMANCE_INFORMATION> times(static_cast<size_t>(processors_));
    ULONG returned = 0;
    const ULONG size = static_cast<ULONG>(times.size() * sizeof times[0]);
    // A negative status is an error. The kernel may fill fewer entries than asked, so the vector
    // is cut to what was returned.
    if (query_(kProcessorPerformanceInformation, times.data(), size, &returned) < 0) return false;
    times.resize(returned / sizeof times[0]);
    if (times.empty()) return false;

    // Kernel time includes the idle time.
    std::vector<Times> sample(times.size() + 1);
    for (size_t i = 0; i < times.size(); ++i) {
        sample[i] = {Value(times[i].IdleTime), Value(times[i].KernelTime) + Value(times[i].UserTime)};
        sample.back().idle += sample[i].idle;
        sample.back().total += sample[i].total;
    }
    // On the first sample, or when the number of counters changes, previous_ becomes a copy of the
    // new sample, so every fraction reads 0 until the next call.
    previous_ = current_.size() == sample.size() ? std::move(current_) : sample;
    current_ = std::move(sample);
    return true;
}

int Win32SystemMonitor::ProcessorCounters() {
    return static_cast<int>(current_.size());
}

double Win32SystemMonitor::BusyFraction(int counter) {
    if (counter < 0 || counter >= ProcessorCounters()) return 0;
    const Times& now = current_[static_cast<size_t>(counter)];
    const Times& before = previous_[static_cast<size_t>(counter)];
    if (now.total <= before.total) return 0;
    // Example: before, idle 100 and total 400; now, idle 250 and total 600. That gives total 200,
    // idle 150 and busy (200 − 150) / 200 = 0.25.
    const double total = static_cast<double>(now.total - before.total);
    const double idle = now.idle > before.idle ? static_cast<double>(now.idle - before.idle) : 0.0;
    return idle >= total ? 0.0 : (total - idle) / total;
}

std::optional<MemoryStatus> Win32SystemMonitor::ReadMemoryStatus() {
    MEMORYSTATUSEX status{};
    // GlobalMemoryStatusEx requires dwLength set to the structure's size.
    status.dwLength = sizeof status;
    if (!::GlobalMemoryStatusEx(&status)) return std::nullopt;
    return MemoryStatus{status.ullTotalPhys,
                        status.ullAvailPhys,
                        status.ullTotalPageFile,
                        status.ullAvailPageFile,
                        status.ullTotalVirtual,
                        status.ullAvailVirtual,
                        static_cast<unsigned>(status.dwMemoryLoad)};
}

}  // namespace rotapix::platform::win32
