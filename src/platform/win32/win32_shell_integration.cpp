/*
 * Taskbar position, global atoms, hotkeys, resources and document opening through the shell and
 * user calls. Atoms are counted per reference added and hotkey ids kept in a set, so the
 * destructor can give back what is still held.
 */
#include "platform/win32/win32_shell_integration.h"

#include <shellapi.h>

#include "win32/wide.h"

namespace rotapix::platform::win32 {

using rotapix::win32::Wide;

Win32ShellIntegration::~Win32ShellIntegration() {
    // The window usually goes first and takes its hotkeys with it.
    if (hotkeyWindow_ && ::IsWindow(hotkeyWindow_))
        for (int id : hotkeys_) ::UnregisterHotKey(hotkeyWindow_, id);
    // The system counts references to a global atom, so each reference added here is deleted once.
    for (const auto& [atom, references] : atoms_)
        for (int i = 0; i < references; ++i) ::GlobalDeleteAtom(atom);
}

std::optional<TaskbarPosition> Win32ShellIntegration::Taskbar() {
    APPBARDATA data{};
    data.cbSize = sizeof data;
    if (!::SHAppBarMessage(ABM_GETTASKBARPOS, &data)) return std::nullopt;
    // Only ABE_LEFT through ABE_BOTTOM are cast to TaskbarEdge; a larger edge gives nothing.
    if (data.uEdge > ABE_BOTTOM) return std::nullopt;
    return TaskbarPosition{static_cast<core::geometry::TaskbarEdge>(data.uEdge),
                           core::geometry::ScreenRect{data.rc.left, data.rc.top, data.rc.right, data.rc.bottom}};
}

uint16_t Win32ShellIntegration::AddGlobalAtom(const std::string& name) {
    const ATOM atom = ::GlobalAddAtomW(Wide(name).c_str());
    // Adding a name already present returns the same atom. A zero return is a failure and is not
    // counted.
    if (atom) ++atoms_[atom];
    return atom;
}

void Win32ShellIntegration::DeleteGlobalAtom(uint16_t atom) {
    ::GlobalDeleteAtom(atom);
    // The system reference is dropped even for an atom this object never added; the count changes
    // only for atoms it holds.
    const auto held = atoms_.find(atom);
    if (held != atoms_.end() && --held->second == 0) atoms_.erase(held);
}

bool Win32ShellIntegration::RegisterHotkey(int id, unsigned modifiers, unsigned virtualKey) {
    // Before SetHotkeyWindow, no hotkey registers.
    if (!hotkeyWindow_ || !::RegisterHotKey(hotkeyWindow_, id, modifiers, virtualKey)) return false;
    hotkeys_.insert(id);
    return true;
}

void Win32ShellIntegration::UnregisterHotkey(int id) {
    if (hotkeyWindow_) ::UnregisterHotKey(hotkeyWindow_, id);
    hotkeys_.erase(id);
}

std::optional<std::string> Win32ShellIntegration::ReadResource(const std::string& type, const std::string& name) {
    HMODULE module = ::GetModuleHandleW(nullptr);
    const std::wstring wideType = Wide(type), wideName = Wide(name);
    // "RCDATA" selects the predefined integer type; any other type is looked up by its name.
    const wchar_t* resourceType = type == "RCDATA" ? RT_RCDATA : wideType.c_str();
    HRSRC info = ::FindResourceW(module, wideName.c_str(), resourceType);
    if (!info) return std::nullopt;
    HGLOBAL loaded = ::LoadResource(module, info);
    const void* bytes = loaded ? ::LockResource(loaded) : nullptr;
    if (!bytes) return std::nullopt;
    return std::string(static_cast<const char*>(bytes), ::SizeofResource(module, info));
}

void Win32ShellIntegration::OpenDocument(const std::string& path) {
    ::ShellExecuteW(nullptr, nullptr, Wide(path).c_str(), nullptr, nullptr, SW_SHOWNORMAL);
}

}  // namespace rotapix::platform::win32
