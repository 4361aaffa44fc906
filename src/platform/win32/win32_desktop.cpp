#include "platform/win32/win32_desktop.h"

#include <windows.h>

#include "win32/wide.h"

namespace rotapix::platform::win32 {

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

}  // namespace rotapix::platform::win32
