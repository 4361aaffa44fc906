#pragma once

#include <windows.h>

#include "platform/working_set.h"

namespace rotapix::platform::win32 {

// Reads the process's working-set bounds once; the target starts at the
// maximum and each trim lowers it by the size given.
class Win32WorkingSet : public WorkingSet {
public:
    Win32WorkingSet();
    bool FreeRam(size_t size) override;
    uint64_t CurrentSize() override;

private:
    bool SetWorkingSet(SIZE_T size);

    SIZE_T minimum_ = 0;
    SIZE_T maximum_ = 0;
    SIZE_T target_ = 0;
};

}  // namespace rotapix::platform::win32
