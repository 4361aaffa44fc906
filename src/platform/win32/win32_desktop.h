#pragma once

#include "platform/desktop.h"

namespace rotapix::platform::win32 {

// The per-monitor calls make the shell's desktop wallpaper object anew each
// time: whether it can be made is the test for Windows 8 and later, and a
// restarted shell never leaves a stale one behind.
class Win32Desktop : public Desktop {
public:
    std::string WindowsDirectory() override;
    void SetWallpaper(const std::string& bitmapPath) override;
    std::vector<WallpaperMonitor> WallpaperMonitors() override;
    bool SetMonitorWallpapers(const std::vector<MonitorWallpaperFile>& files, WallpaperPosition position) override;
    void SetTiledWallpaper(const std::string& bitmapPath) override;
};

}  // namespace rotapix::platform::win32
