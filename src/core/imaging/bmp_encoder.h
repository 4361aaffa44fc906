#pragma once

#include <string>

#include "core/imaging/image.h"

namespace rotapix::core::imaging {

// A 24-bit bottom-up BMP with the classic 40-byte info header and no
// compression: the one form every Windows version takes as wallpaper. Grey
// images are written as 24-bit grey. Returns the file's bytes.
std::string EncodeBmp24(const Image& image);

}  // namespace rotapix::core::imaging
