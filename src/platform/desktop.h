#pragma once

#include <string>
#include <vector>

#include "core/geometry/monitors.h"

namespace rotapix::platform {

// A monitor as the wallpaper sees it.
struct WallpaperMonitor {
    core::geometry::MonitorInfo monitor;  // its rectangle in virtual-screen coordinates, in the system's monitor order
    // The shell's name for it, through which it takes a wallpaper of its
    // own; empty where the system has no desktop wallpaper interface
    // (before Windows 8).
    std::string devicePath;
    // The file it shows now, as the shell reports it; empty when unknown.
    std::string wallpaper;
};

// How the shell places a monitor's own wallpaper file on it.
enum class WallpaperPosition { Center, Tile, Stretch };

// One monitor's own wallpaper file.
struct MonitorWallpaperFile {
    std::string devicePath;
    std::string bitmapPath;
};

// The system's own places and the wallpaper calls.
class Desktop {
public:
    virtual ~Desktop() = default;

    // The Windows directory with a trailing "\"; empty when the system
    // cannot tell.
    virtual std::string WindowsDirectory() = 0;
    // Makes the bitmap the wallpaper, stored in the user's profile and
    // announced to every window. The system's answer is not examined.
    virtual void SetWallpaper(const std::string& bitmapPath) = 0;

    // The monitors in the system's order, each with its device path where
    // the shell's desktop wallpaper interface can be made (asked anew at
    // every call, never judged by the system's version).
    virtual std::vector<WallpaperMonitor> WallpaperMonitors() = 0;
    // Gives each monitor its own file, all placed alike. False when the
    // desktop wallpaper interface is not there or refused a file.
    virtual bool SetMonitorWallpapers(const std::vector<MonitorWallpaperFile>& files, WallpaperPosition position) = 0;
    // Makes the bitmap the wallpaper tiled from the primary monitor's
    // top-left: "TileWallpaper" "1" and "WallpaperStyle" "0" under
    // "\Control Panel\Desktop", then the wallpaper call.
    virtual void SetTiledWallpaper(const std::string& bitmapPath) = 0;
};

}  // namespace rotapix::platform
