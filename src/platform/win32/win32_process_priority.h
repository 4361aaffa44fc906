/*
 * Declares the Windows ProcessPriority, which sets the running process's priority class.
 */
#pragma once

#include "platform/process_priority.h"

namespace rotapix::platform::win32 {

class Win32ProcessPriority : public ProcessPriority {
public:
    void SetPriorityClass(PriorityClass priority) override;
};

}  // namespace rotapix::platform::win32
