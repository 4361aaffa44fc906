/*
 * Answers display queries from the Win32 monitor and display-device calls, and reads or writes the
 * window manager's colourisation through two entries the constructor binds. MonitorDisplayName
 * gathers the raw records of one adapter and its monitors and leaves the naming to core::geometry.
 * ReadColourisation needs both entries, WriteColourisation only the write one, and
 * IsCompositionEnabled loads the library again for its single call.
 */
#include "platform/win32/win32_display.h"

#include <cstring>

#include "win32/handles.h"
#include "win32/proc_address.h"
#include "win32/system_version.h"
#include "win32/wide.h"

namespace rotapix::platform::win32 {

using rotapix::win32::ProcAddress;

namespace {

// Runs once per monitor, with data being the vector passed in. A monitor whose info cannot be read
// is left out, and TRUE keeps the walk going.
BOOL CALLBACK CollectMonitor(HMONITOR monitor, HDC, LPRECT, LPARAM data) {
    MONITORINFOEXW info{};
    info.cbSize = sizeof info;
    if (::GetMonitorInfoW(monitor, &info)) {
        core::geometry::MonitorInfo entry;
        entry.left = info.rcMonitor.left;
        entry.top = info.rcMonitor.top;
        // rcMonitor's right edge is exclusive: left 1920 and right 3840 give a width of 1920.
        entry.width = info.rcMonitor.right - info.rcMonitor.left;
        entry.height = info.rcMonitor.bottom - info.rcMonitor.top;
        entry.primary = (info.dwFlags & MONITORINFOF_PRIMARY) != 0;
        entry.deviceName = rotapix::win32::Narrow(info.szDevice);
        reinterpret_cast<std::vector<core::geometry::MonitorInfo>*>(data)->push_back(entry);
    }
    return TRUE;
}

// The short (168-byte) ANSI device record: size, name, description, flags.
bool DeviceRecord(const char* device, DWORD index, uint8_t (&record)[core::geometry::kDisplayDeviceRecordSize]) {
    std::memset(record, 0, sizeof record);
    auto* display = reinterpret_cast<DISPLAY_DEVICEA*>(record);
    // cb is the short record size, not sizeof(DISPLAY_DEVICEA), so the call is asked only for what
    // the buffer holds.
    display->cb = core::geometry::kDisplayDeviceRecordSize;
    return ::EnumDisplayDevicesA(device, index, display, 0) != 0;
}

using IsCompositionEnabledEntry = HRESULT(WINAPI*)(BOOL*);

}  // namespace

// Without the library both entries stay null, so reads return nullopt and writes do nothing.
Win32Display::Win32Display() : dwmapi_(::LoadLibraryW(L"dwmapi.dll")) {
    if (!dwmapi_) return;
    read_ = ProcAddress<ReadParams>(dwmapi_.get(), MAKEINTRESOURCEA(127));
    write_ = ProcAddress<WriteParams>(dwmapi_.get(), MAKEINTRESOURCEA(131));
}

std::vector<core::geometry::MonitorInfo> Win32Display::Monitors() {
    std::vector<core::geometry::MonitorInfo> monitors;
    ::EnumDisplayMonitors(nullptr, nullptr, &CollectMonitor, reinterpret_cast<LPARAM>(&monitors));
    return monitors;
}

std::string Win32Display::MonitorDisplayName(int index) {
    uint8_t record[core::geometry::kDisplayDeviceRecordSize];
    // A null device enumerates adapters, so index picks one; its name then enumerates its monitors
    // until the call fails.
    if (index < 0 || !DeviceRecord(nullptr, static_cast<DWORD>(index), record))
        return core::geometry::MonitorDisplayName(nullptr, {});
    const core::geometry::DisplayDeviceRecord adapter = core::geometry::ParseDisplayDeviceRecord(record);
    std::vector<core::geometry::DisplayDeviceRecord> monitors;
    for (DWORD monitor = 0; DeviceRecord(adapter.deviceName.c_str(), monitor, record); ++monitor)
        monitors.push_back(core::geometry::ParseDisplayDeviceRecord(record));
    // The names stay in the system code page until here.
    return rotapix::win32::AnsiToUtf8(core::geometry::MonitorDisplayName(&adapter, monitors));
}

core::geometry::PixelSize Win32Display::PrimaryScreenSize() {
    return {::GetSystemMetrics(SM_CXSCREEN), ::GetSystemMetrics(SM_CYSCREEN)};
}

bool Win32Display::IsVistaOrLater() {
    return rotapix::win32::IsVistaOrLater();
}

bool Win32Display::IsCompositionEnabled() {
    if (!IsVistaOrLater()) return false;
    // This load is freed on return, apart from dwmapi_.
    const rotapix::win32::UniqueModule library(::LoadLibraryW(L"dwmapi.dll"));
    if (!library) return false;
    BOOL enabled = FALSE;
    const auto entry = ProcAddress<IsCompositionEnabledEntry>(library.get(), "DwmIsCompositionEnabled");
    // A missing entry or a failed call counts as composition off.
    return entry && SUCCEEDED(entry(&enabled)) && enabled;
}

std::optional<core::geometry::ColourisationParams> Win32Display::ReadColourisation() {
    // The write entry is also required here, so returned values can be written back.
    if (!read_ || !write_) return std::nullopt;
    uint32_t record[7] = {};
    // The record starts zeroed, so fields the call leaves untouched read as 0.
    read_(record);
    return core::geometry::ColourisationParams{record[0], record[1], record[2], record[3],
                                               record[4], record[5], record[6]};
}

void Win32Display::WriteColourisation(const core::geometry::ColourisationParams& p) {
    if (!write_) return;
    uint32_t record[7] = {p.colour,      p.afterglowColour,          p.intensity,  p.afterglowBalance,
                          p.blurBalance, p.glassReflectionIntensity, p.passThrough};
    write_(record, 0);
}

}  // namespace rotapix::platform::win32
