/*
 * Declares the Windows clock, message dialogs and program information behind the platform
 * interfaces. Each class holds no state and asks the system afresh on every call.
 */
#pragma once

#include <windows.h>

#include "platform/application.h"
#include "platform/clock.h"
#include "platform/dialogs.h"
#include "platform/program_info.h"

namespace rotapix::platform::win32 {

class Win32Clock : public Clock {
public:
    core::LocalDateTime Now() override;
    uint32_t TickCount() override;
    void Pause(unsigned milliseconds) override;
};

// Message boxes owned by the active window of the program.
class Win32Dialogs : public Dialogs {
public:
    MessageResult ShowMessage(const std::string& text, const std::string& caption, MessageIcon icon,
                              MessageButtons buttons) override;
};

// ExecutableFolder and FileVersion both derive from ExecutablePath.
class Win32ProgramInfo : public ProgramInfo {
public:
    std::string ExecutablePath() override;
    std::string ExecutableFolder() override;
    std::string FileVersion() override;
    std::vector<std::string> Arguments() override;
};

}  // namespace rotapix::platform::win32
