/*
 * Trims the process's working set. The constructor records the system's bounds, SetWorkingSet
 * narrows both bounds to one size, and FreeRam lowers the stored target before having the system
 * empty the working set.
 */
#include "platform/win32/win32_working_set.h"

// The psapi.dll entry: the kernel32 one of Windows 7 is absent on XP.
#define PSAPI_VERSION 1
#include <psapi.h>

namespace rotapix::platform::win32 {

Win32WorkingSet::Win32WorkingSet() {
    ::GetProcessWorkingSetSize(::GetCurrentProcess(), &minimum_, &maximum_);
    target_ = maximum_;
}

bool Win32WorkingSet::SetWorkingSet(SIZE_T size) {
    // Asking for the recorded maximum restores the original minimum and maximum pair instead of
    // pinning both bounds to one value.
    const bool ok = size == maximum_ ? ::SetProcessWorkingSetSize(::GetCurrentProcess(), minimum_, maximum_)
                                     : ::SetProcessWorkingSetSize(::GetCurrentProcess(), size, size);
    if (ok) target_ = size;
    return ok;
}

bool Win32WorkingSet::FreeRam(size_t size) {
    // A target no larger than size is kept as it is, so the unsigned subtraction cannot wrap: a
    // target of 100 MB less 30 MB gives 70 MB.
    SetWorkingSet(target_ > size ? target_ - size : target_);
    // Both bounds set to (SIZE_T)-1 empties the working set, and FreeRam reports this call's
    // result, not the lowering's.
    return ::SetProcessWorkingSetSize(::GetCurrentProcess(), static_cast<SIZE_T>(-1), static_cast<SIZE_T>(-1));
}

uint64_t Win32WorkingSet::CurrentSize() {
    PROCESS_MEMORY_COUNTERS counters{};
    counters.cb = sizeof counters;
    if (!::GetProcessMemoryInfo(::GetCurrentProcess(), &counters, sizeof counters)) return 0;
    return counters.WorkingSetSize;
}

}  // namespace rotapix::platform::win32
