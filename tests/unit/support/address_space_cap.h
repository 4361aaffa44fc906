#pragma once

#include <sys/resource.h>

namespace rotapix {

// Whether a cap on the address space holds in this process. qemu-user, which
// runs the i386 tests on machines that refuse 32-bit code, keeps such caps
// to itself, so a test that runs out of memory under one cannot run there.
inline bool AddressSpaceCapHolds() {
    rlimit saved{};
    if (getrlimit(RLIMIT_AS, &saved) != 0) return false;
    rlimit probe = saved;
    probe.rlim_cur = saved.rlim_cur == 1u << 30 ? 1u << 29 : 1u << 30;
    if (probe.rlim_cur > saved.rlim_max || setrlimit(RLIMIT_AS, &probe) != 0) return false;
    rlimit seen{};
    const bool holds = getrlimit(RLIMIT_AS, &seen) == 0 && seen.rlim_cur == probe.rlim_cur;
    setrlimit(RLIMIT_AS, &saved);
    return holds;
}

inline constexpr const char* kNoAddressSpaceCap = "the address space cannot be capped here (qemu-user)";

}  // namespace rotapix
