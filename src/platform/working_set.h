#pragma once

#include <cstddef>
#include <cstdint>

namespace rotapix::platform {

// The process's working set, trimmed after memory-hungry steps.
class WorkingSet {
public:
    virtual ~WorkingSet() = default;
    // Lowers the working-set target by `size` bytes and has the system
    // empty the working set; false when the system refused.
    virtual bool FreeRam(size_t size) = 0;
    // The working set's size in bytes now; 0 when it cannot be read.
    virtual uint64_t CurrentSize() = 0;
};

}  // namespace rotapix::platform
