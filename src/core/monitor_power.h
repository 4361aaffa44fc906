#pragma once

#include <optional>
#include <string_view>

namespace rotapix::core {

// What the system says of the monitor in a power-setting notification.
enum class MonitorPower { Off, On, Dimmed };

// The monitor's state in a power-setting notification, from the setting's
// GUID (its 16 bytes as they lie in memory) and the notification's data:
// GUID_MONITOR_POWER_ON (Vista and later) or GUID_CONSOLE_DISPLAY_STATE
// (Windows 8 and later), a 32-bit 0 for off, 1 for on, 2 for dimmed.
// Nothing for another setting, or data too short or of another value.
std::optional<MonitorPower> MonitorPowerIn(std::string_view settingGuid, std::string_view data);

}  // namespace rotapix::core
