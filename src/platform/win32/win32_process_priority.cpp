/*
 * Changes the running process's priority class, casting each PriorityClass value unchanged to the
 * Windows constant.
 */
#include "platform/win32/win32_process_priority.h"

#include <windows.h>

namespace rotapix::platform::win32 {

void Win32ProcessPriority::SetPriorityClass(PriorityClass priority) {
    ::SetPriorityClass(::GetCurrentProcess(), static_cast<DWORD>(priority));
}

}  // namespace rotapix::platform::win32
