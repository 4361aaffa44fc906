#pragma once

#include <windows.h>

#include "platform/display.h"
#include "win32/handles.h"

namespace rotapix::platform::win32 {

// Binds the desktop window manager's colourisation entries once, by
// ordinal (127 read, 131 write), and keeps "dwmapi.dll" loaded; everything
// is looked up at run time so the program still starts on Windows XP.
class Win32Display : public Display {
public:
    Win32Display();
    Win32Display(const Win32Display&) = delete;
    Win32Display& operator=(const Win32Display&) = delete;

    std::vector<core::geometry::MonitorInfo> Monitors() override;
    std::string MonitorDisplayName(int index) override;
    core::geometry::PixelSize PrimaryScreenSize() override;
    bool IsVistaOrLater() override;
    bool IsCompositionEnabled() override;
    std::optional<core::geometry::ColourisationParams> ReadColourisation() override;
    void WriteColourisation(const core::geometry::ColourisationParams& params) override;

private:
    using ReadParams = HRESULT(WINAPI*)(void* params);
    using WriteParams = HRESULT(WINAPI*)(void* params, UINT unknown);

    rotapix::win32::UniqueModule dwmapi_;
    ReadParams read_ = nullptr;
    WriteParams write_ = nullptr;
};

}  // namespace rotapix::platform::win32
