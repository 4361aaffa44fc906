#pragma once

#include <string>

namespace rotapix::e2e {

// Saves the whole screen as a 24-bit BMP file; returns an error text, empty on success.
std::string SaveScreenshot(const std::wstring& path);

}  // namespace rotapix::e2e
