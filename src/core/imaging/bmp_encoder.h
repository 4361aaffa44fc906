#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

#include "core/imaging/image.h"

namespace rotapix::core::imaging {

// Takes a file's bytes in order, a piece at a time; returns false when it
// cannot take them (the write failed), which stops the writer.
using ByteSink = std::function<bool(const uint8_t* data, size_t size)>;

// The size of the file WriteBmp24 makes for an image of this size.
uint64_t Bmp24FileSize(Size size);

// A 24-bit bottom-up BMP with the classic 40-byte info header and no
// compression: the one form every Windows version takes as wallpaper. Grey
// images are written as 24-bit grey. The headers go to the sink first, then
// the rows (a Bgr24 image's rows are already laid out as BMP rows) in pieces
// of whole rows up to 256 KiB, so no copy of the file is ever built and a
// file sink makes few system calls. False when the sink stopped it.
bool WriteBmp24(const Image& image, const ByteSink& sink);

// The same file's bytes as one string.
std::string EncodeBmp24(const Image& image);

}  // namespace rotapix::core::imaging
