#include "platform/win32/win32_power.h"

#include "platform/win32/proc_address.h"

namespace rotapix::platform::win32 {
namespace {
// GUID_MONITOR_POWER_ON: the data says whether the monitor is on.
constexpr GUID kMonitorPowerOn{0x02731015, 0x4510, 0x4526, {0x99, 0xE6, 0xE5, 0xA1, 0x7E, 0xBD, 0x1A, 0xEA}};
constexpr DWORD kWindowHandleDelivery = 0;  // DEVICE_NOTIFY_WINDOW_HANDLE
}  // namespace

Win32PowerNotifications::Win32PowerNotifications() {
    HMODULE user32 = ::GetModuleHandleW(L"user32.dll");
    register_ = ProcAddress<RegisterEntry>(user32, "RegisterPowerSettingNotification");
    unregister_ = ProcAddress<UnregisterEntry>(user32, "UnregisterPowerSettingNotification");
}

Win32PowerNotifications::~Win32PowerNotifications() {
    StopWatchingMonitorPower();
}

void Win32PowerNotifications::WatchMonitorPower() {
    StopWatchingMonitorPower();
    if (register_ && unregister_ && window_)
        registration_ = register_(window_, &kMonitorPowerOn, kWindowHandleDelivery);
}

void Win32PowerNotifications::StopWatchingMonitorPower() {
    if (registration_) unregister_(registration_);
    registration_ = nullptr;
}

}  // namespace rotapix::platform::win32
