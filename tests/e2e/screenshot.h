#pragma once

#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

namespace rotapix::e2e {

// Saves the whole screen, or only the window's rectangle when one is given,
// as a 24-bit BMP file; returns an error text, empty on success.
std::string SaveScreenshot(const std::wstring& path, HWND window = nullptr);

// What the screen shows over a window's rectangle, pixel by pixel from the
// top left, as colours the way Windows keeps them (0x00BBGGRR).
struct ScreenPixels {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> colours;
    uint32_t At(int x, int y) const { return colours[static_cast<size_t>(y) * width + x]; }
};
ScreenPixels CapturePixels(HWND window);

// Deletes the BMP files of `folder` whose names start with `prefix`, so that a
// run leaves only its own screenshots.
void DeleteScreenshots(const std::wstring& folder, const std::wstring& prefix);

}  // namespace rotapix::e2e
