#pragma once

#include <windows.h>

#include "platform/power.h"

namespace rotapix::platform::win32 {

// The monitor's power-setting notifications for one window. The entry
// points are Vista's, looked up at run time; the registration goes with
// the object.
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
    HPOWERNOTIFY registration_ = nullptr;
};

}  // namespace rotapix::platform::win32
