#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/geometry/anchor.h"

namespace rotapix::platform {

struct TaskbarPosition {
    core::geometry::TaskbarEdge edge;
    core::geometry::ScreenRect rect;
};

// What the program asks of the shell besides its windows: the taskbar's
// place, the global hotkey and the executable's own resources.
class ShellIntegration {
public:
    virtual ~ShellIntegration() = default;

    // Nothing when the shell cannot tell.
    virtual std::optional<TaskbarPosition> Taskbar() = 0;

    // A global atom of the name, used as the hotkey's identifier; 0 on failure.
    virtual uint16_t AddGlobalAtom(const std::string& name) = 0;
    virtual void DeleteGlobalAtom(uint16_t atom) = 0;
    // For the main window; modifiers as the system takes them (Alt 1, Ctrl 2,
    // Shift 4). False when another program holds the combination.
    virtual bool RegisterHotkey(int id, unsigned modifiers, unsigned virtualKey) = 0;
    virtual void UnregisterHotkey(int id) = 0;

    // A resource of the executable ("RCDATA" or a custom type); nothing when
    // there is none.
    virtual std::optional<std::string> ReadResource(const std::string& type, const std::string& name) = 0;

    // Opens the file with the shell's default action for its type, in a
    // normally shown window; a failure is the shell's to report.
    virtual void OpenDocument(const std::string& path) = 0;
};

}  // namespace rotapix::platform
