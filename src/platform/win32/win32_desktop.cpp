#include "platform/win32/win32_desktop.h"

#include <windows.h>
#include <objbase.h>

#include "platform/win32/desktop_wallpaper_interface.h"
#include "platform/win32/win32_registry.h"
#include "win32/handles.h"
#include "win32/wide.h"

namespace rotapix::platform::win32 {

using rotapix::win32::ComPtr;
using rotapix::win32::Narrow;
using rotapix::win32::Wide;

namespace {

// COM on this thread for one call; a thread already in another apartment
// keeps it and uses it.
class ComScope {
public:
    ComScope() : started_(SUCCEEDED(::CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED))) {}
    ~ComScope() {
        if (started_) ::CoUninitialize();
    }
    ComScope(const ComScope&) = delete;
    ComScope& operator=(const ComScope&) = delete;

private:
    bool started_;
};

// Null where the system has no such object (before Windows 8).
ComPtr<DesktopWallpaper> MakeDesktopWallpaper() {
    void* object = nullptr;
    if (FAILED(::CoCreateInstance(kDesktopWallpaperClass, nullptr, CLSCTX_ALL, kDesktopWallpaperInterface, &object)))
        return nullptr;
    return ComPtr<DesktopWallpaper>(static_cast<DesktopWallpaper*>(object));
}

// A text the shell allocated, taken over and freed.
std::wstring TakeShellText(LPWSTR text) {
    std::wstring copy = text ? text : L"";
    ::CoTaskMemFree(text);
    return copy;
}

BOOL CALLBACK CollectMonitor(HMONITOR monitor, HDC, LPRECT, LPARAM data) {
    MONITORINFOEXW info{};
    info.cbSize = sizeof info;
    if (::GetMonitorInfoW(monitor, &info)) {
        WallpaperMonitor entry;
        entry.monitor.left = info.rcMonitor.left;
        entry.monitor.top = info.rcMonitor.top;
        entry.monitor.width = info.rcMonitor.right - info.rcMonitor.left;
        entry.monitor.height = info.rcMonitor.bottom - info.rcMonitor.top;
        entry.monitor.primary = (info.dwFlags & MONITORINFOF_PRIMARY) != 0;
        entry.monitor.deviceName = Narrow(info.szDevice);
        reinterpret_cast<std::vector<WallpaperMonitor>*>(data)->push_back(entry);
    }
    return TRUE;
}

// Whether the shell's device path names a monitor attached to the display
// device ("\\.\DISPLAY1"): the device interface names of its monitors are
// the shell's paths.
bool PathOnDevice(const std::wstring& path, const std::string& deviceName) {
    const std::wstring device = Wide(deviceName);
    DISPLAY_DEVICEW monitor{};
    monitor.cb = sizeof monitor;
    for (DWORD i = 0; ::EnumDisplayDevicesW(device.c_str(), i, &monitor, EDD_GET_DEVICE_INTERFACE_NAME); ++i) {
        if (::lstrcmpiW(monitor.DeviceID, path.c_str()) == 0) return true;
        monitor.cb = sizeof monitor;
    }
    return false;
}

bool SameRect(const RECT& rect, const core::geometry::MonitorInfo& monitor) {
    return rect.left == monitor.left && rect.top == monitor.top && rect.right - rect.left == monitor.width &&
           rect.bottom - rect.top == monitor.height;
}

int ShellPosition(WallpaperPosition position) {
    switch (position) {
        case WallpaperPosition::Tile: return kPositionTile;
        case WallpaperPosition::Stretch: return kPositionStretch;
        case WallpaperPosition::Center: break;
    }
    return kPositionCenter;
}

}  // namespace

std::string Win32Desktop::WindowsDirectory() {
    wchar_t buffer[MAX_PATH + 1] = {};
    const UINT length = ::GetWindowsDirectoryW(buffer, MAX_PATH + 1);
    if (length == 0 || length > MAX_PATH) return {};
    return rotapix::win32::Narrow(buffer) + "\\";
}

void Win32Desktop::SetWallpaper(const std::string& bitmapPath) {
    std::wstring path = rotapix::win32::Wide(bitmapPath);
    ::SystemParametersInfoW(SPI_SETDESKWALLPAPER, 0, path.data(), SPIF_UPDATEINIFILE | SPIF_SENDWININICHANGE);
}

// The shell also lists monitors that are not attached (with no rectangle):
// each of ours takes the path on its display device, or else the one with
// its rectangle.
std::vector<WallpaperMonitor> Win32Desktop::WallpaperMonitors() {
    std::vector<WallpaperMonitor> monitors;
    ::EnumDisplayMonitors(nullptr, nullptr, &CollectMonitor, reinterpret_cast<LPARAM>(&monitors));
    const ComScope com;
    const ComPtr<DesktopWallpaper> shell = MakeDesktopWallpaper();
    UINT count = 0;
    if (!shell || FAILED(shell->GetMonitorDevicePathCount(&count))) return monitors;
    for (UINT i = 0; i < count; ++i) {
        LPWSTR text = nullptr;
        if (FAILED(shell->GetMonitorDevicePathAt(i, &text))) continue;
        const std::wstring path = TakeShellText(text);
        RECT rect{};
        const bool attached = shell->GetMonitorRECT(path.c_str(), &rect) == S_OK;
        WallpaperMonitor* match = nullptr;
        for (WallpaperMonitor& m : monitors)
            if (m.devicePath.empty() && PathOnDevice(path, m.monitor.deviceName)) match = &m;
        for (WallpaperMonitor& m : monitors)
            if (!match && attached && m.devicePath.empty() && SameRect(rect, m.monitor)) match = &m;
        if (!match) continue;
        match->devicePath = Narrow(path);
        LPWSTR wallpaper = nullptr;
        if (SUCCEEDED(shell->GetWallpaper(path.c_str(), &wallpaper)))
            match->wallpaper = Narrow(TakeShellText(wallpaper));
    }
    return monitors;
}

bool Win32Desktop::SetMonitorWallpapers(const std::vector<MonitorWallpaperFile>& files, WallpaperPosition position) {
    const ComScope com;
    const ComPtr<DesktopWallpaper> shell = MakeDesktopWallpaper();
    if (!shell) return false;
    // The position is one for all monitors; it goes first so that no monitor
    // shows its new file placed the old way.
    bool accepted = SUCCEEDED(shell->SetPosition(ShellPosition(position)));
    for (const MonitorWallpaperFile& file : files)
        accepted =
            SUCCEEDED(shell->SetWallpaper(Wide(file.devicePath).c_str(), Wide(file.bitmapPath).c_str())) && accepted;
    return accepted;
}

void Win32Desktop::SetTiledWallpaper(const std::string& bitmapPath) {
    Win32Registry registry;
    registry.WriteString(Hive::CurrentUser, "\\Control Panel\\Desktop", "TileWallpaper", "1");
    registry.WriteString(Hive::CurrentUser, "\\Control Panel\\Desktop", "WallpaperStyle", "0");
    SetWallpaper(bitmapPath);
}

}  // namespace rotapix::platform::win32
