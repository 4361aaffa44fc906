#pragma once

#include <windows.h>

#include <optional>

#include "core/monitor_power.h"
#include "platform/power.h"

namespace rotapix::platform::win32 {

// The monitor's power-setting notifications for one window: the monitor's
// power (Vista and later) and the display's state (Windows 8 and later,
// which tells a dimmed display too). The entry points are Vista's, looked
// up at run time; the registrations go with the object.
class Win32PowerNotifications : public PowerNotifications {
public:
    Win32PowerNotifications();
    ~Win32PowerNotifications() override;
    Win32PowerNotifications(const Win32PowerNotifications&) = delete;
    Win32PowerNotifications& operator=(const Win32PowerNotifications&) = delete;

    // The window that receives WM_POWERBROADCAST, once it exists.
    void SetWindow(HWND window) { window_ = window; }

    void WatchMonitorPower() override;
    void StopWatchingMonitorPower() override;

private:
    using RegisterEntry = HPOWERNOTIFY(WINAPI*)(HANDLE, LPCGUID, DWORD);
    using UnregisterEntry = BOOL(WINAPI*)(HPOWERNOTIFY);
    RegisterEntry register_ = nullptr;
    UnregisterEntry unregister_ = nullptr;
    HWND window_ = nullptr;
    HPOWERNOTIFY registrations_[2] = {};
};

// The monitor's state in a WM_POWERBROADCAST of the main window; nothing for
// any other event or setting.
std::optional<core::MonitorPower> MonitorPowerOf(WPARAM event, LPARAM data);

}  // namespace rotapix::platform::win32
