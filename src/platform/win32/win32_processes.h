#pragma once

#include <windows.h>

#include "platform/processes.h"

namespace rotapix::platform::win32 {

// The foreground window, the program of a process and the process list,
// through the process-status and tool-help functions of every NT system.
class Win32Processes : public Processes {
public:
    Win32Processes();

    std::optional<ForegroundWindow> Foreground() override;
    std::string ProgramPath(uint32_t processId) override;
    std::vector<std::string> RunningProgramNames() override;

private:
    using QueryImageNameEntry = BOOL(WINAPI*)(HANDLE, DWORD, LPWSTR, PDWORD);
    QueryImageNameEntry queryImageName_ = nullptr;  // Vista and later
};

}  // namespace rotapix::platform::win32
