#pragma once

#include <windows.h>

#include <map>
#include <set>

#include "platform/shell_integration.h"

namespace rotapix::platform::win32 {

// The shell's taskbar position, global atoms, the main window's hotkey and
// the executable's resources. Atoms and hotkeys still held at destruction
// are given back, so a global atom never outlives the program.
class Win32ShellIntegration : public ShellIntegration {
public:
    Win32ShellIntegration() = default;
    ~Win32ShellIntegration() override;
    Win32ShellIntegration(const Win32ShellIntegration&) = delete;
    Win32ShellIntegration& operator=(const Win32ShellIntegration&) = delete;

    // The main window is made after the platform: hotkeys wait for it.
    void SetHotkeyWindow(HWND window) { hotkeyWindow_ = window; }

    std::optional<TaskbarPosition> Taskbar() override;
    uint16_t AddGlobalAtom(const std::string& name) override;
    void DeleteGlobalAtom(uint16_t atom) override;
    bool RegisterHotkey(int id, unsigned modifiers, unsigned virtualKey) override;
    void UnregisterHotkey(int id) override;
    std::optional<std::string> ReadResource(const std::string& type, const std::string& name) override;
    void OpenDocument(const std::string& path) override;

private:
    HWND hotkeyWindow_ = nullptr;
    std::map<ATOM, int> atoms_;  // atom -> references we hold
    std::set<int> hotkeys_;
};

}  // namespace rotapix::platform::win32
