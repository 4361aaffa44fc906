#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace rotapix::core::geometry {

// One entry of the system's monitor list, in that list's order.
struct MonitorInfo {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    bool primary = false;
    std::string deviceName;
};

// Item of the monitor choice `org4`: "2 - Generic PnP Monitor - 1280 x 1024",
// numbered from 1.
std::string MonitorItemText(std::size_t position, const std::string& displayName, const MonitorInfo& monitor);

// Item index for the stored "Monitor" value: at or beyond the end selects the
// last item, a negative value (or an empty list) selects none (−1).
int ClampMonitorIndex(int stored, int count);

// Left edge of the transition overlay: the widths of the monitors listed
// before the selected one, summed from the desktop's left edge whatever the
// real arrangement. 0 for the first monitor or no selection.
int OverlayLeft(const std::vector<MonitorInfo>& monitors, int selected);

// The ANSI display-device record (DISPLAY_DEVICEA without its last two
// fields): size, device name of 32 bytes, description of 128 bytes and state
// flags, little-endian. Texts are in the system's ANSI code page.
inline constexpr std::size_t kDisplayDeviceRecordSize = 168;
inline constexpr std::uint32_t kMirroringDriverFlag = 8;  // DISPLAY_DEVICE_MIRRORING_DRIVER

struct DisplayDeviceRecord {
    std::string deviceName;
    std::string deviceString;
    std::uint32_t stateFlags = 0;
};

// Reads exactly kDisplayDeviceRecordSize bytes; a text without a terminating
// zero ends at its field's end.
DisplayDeviceRecord ParseDisplayDeviceRecord(const std::uint8_t* record);

// Display name of the monitor on display device `adapter` (nullptr when the
// system has no such device), given that device's monitor records in order:
// the first description that is not blank, trimmed. Empty when there is none
// or when the adapter is nothing but a mirroring driver.
std::string MonitorDisplayName(const DisplayDeviceRecord* adapter, const std::vector<DisplayDeviceRecord>& monitors);

}  // namespace rotapix::core::geometry
