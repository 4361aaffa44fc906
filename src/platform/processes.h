#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/geometry/anchor.h"

namespace rotapix::platform {

// The window in front and the process that owns it.
struct ForegroundWindow {
    core::geometry::ScreenRect bounds;  // in screen coordinates
    uint32_t processId = 0;
};

// The running programs, as the pause rules look at them.
class Processes {
public:
    virtual ~Processes() = default;

    // Nothing when no window is in front.
    virtual std::optional<ForegroundWindow> Foreground() = 0;
    // The file path of the process's program; empty when the process cannot
    // be opened (one running with higher rights, one that has ended).
    virtual std::string ProgramPath(uint32_t processId) = 0;
    // The executable file name of every running process, as the system
    // gives it.
    virtual std::vector<std::string> RunningProgramNames() = 0;
};

}  // namespace rotapix::platform
