#include "platform/win32/win32_power.h"

#include <string_view>

#include "win32/proc_address.h"

namespace rotapix::platform::win32 {

using rotapix::win32::ProcAddress;

namespace {
// GUID_MONITOR_POWER_ON and GUID_CONSOLE_DISPLAY_STATE: the data says
// whether the monitor is on (or dimmed).
constexpr GUID kMonitorPowerOn{0x02731015, 0x4510, 0x4526, {0x99, 0xE6, 0xE5, 0xA1, 0x7E, 0xBD, 0x1A, 0xEA}};
constexpr GUID kConsoleDisplayState{0x6FE69556, 0x704A, 0x47A0, {0x8F, 0x24, 0xC2, 0x8D, 0x93, 0x6F, 0xDA, 0x47}};
constexpr DWORD kWindowHandleDelivery = 0;      // DEVICE_NOTIFY_WINDOW_HANDLE
constexpr WPARAM kPowerSettingChange = 0x8013;  // PBT_POWERSETTINGCHANGE
}  // namespace

Win32PowerNotifications::Win32PowerNotifications() {
    HMODULE user32 = ::GetModuleHandleW(L"user32.dll");
    register_ = ProcAddress<RegisterEntry>(user32, "RegisterPowerSettingNotification");
    unregister_ = ProcAddress<UnregisterEntry>(user32, "UnregisterPowerSettingNotification");
}

Win32PowerNotifications::~Win32PowerNotifications() {
    StopWatchingMonitorPower();
}

// Before Windows 8 the display's state is refused or never reported; the
// monitor's power is reported on every system that has these calls.
void Win32PowerNotifications::WatchMonitorPower() {
    StopWatchingMonitorPower();
    if (!register_ || !unregister_ || !window_) return;
    registrations_[0] = register_(window_, &kMonitorPowerOn, kWindowHandleDelivery);
    registrations_[1] = register_(window_, &kConsoleDisplayState, kWindowHandleDelivery);
}

void Win32PowerNotifications::StopWatchingMonitorPower() {
    for (HPOWERNOTIFY& registration : registrations_) {
        if (registration) unregister_(registration);
        registration = nullptr;
    }
}

std::optional<core::MonitorPower> MonitorPowerOf(WPARAM event, LPARAM data) {
    if (event != kPowerSettingChange || !data) return std::nullopt;
    const auto* setting = reinterpret_cast<const POWERBROADCAST_SETTING*>(data);
    return core::MonitorPowerIn(
        std::string_view(reinterpret_cast<const char*>(&setting->PowerSetting), sizeof setting->PowerSetting),
        std::string_view(reinterpret_cast<const char*>(setting->Data), setting->DataLength));
}

}  // namespace rotapix::platform::win32
