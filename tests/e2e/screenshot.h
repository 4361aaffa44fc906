#pragma once

#include <windows.h>

#include <string>

namespace rotapix::e2e {

// Saves the whole screen, or only the window's rectangle when one is given,
// as a 24-bit BMP file; returns an error text, empty on success.
std::string SaveScreenshot(const std::wstring& path, HWND window = nullptr);

// Deletes the BMP files of `folder` whose names start with `prefix`, so that a
// run leaves only its own screenshots.
void DeleteScreenshots(const std::wstring& folder, const std::wstring& prefix);

}  // namespace rotapix::e2e
