#pragma once

namespace rotapix::platform {

// The system's notifications of the monitor switched on and off, delivered
// to the main window as power-setting changes (Vista and later).
class PowerNotifications {
public:
    virtual ~PowerNotifications() = default;

    // Registers the main window, replacing an earlier registration; the
    // system then reports the current state at once. Nothing happens where
    // the system has no such notifications.
    virtual void WatchMonitorPower() = 0;
    virtual void StopWatchingMonitorPower() = 0;
};

}  // namespace rotapix::platform
