#pragma once

#include <string>

#include "platform/file_system.h"

namespace rotapix::library {

// The JPEG test on a file: reads only as much of it as the header needs.
// A file that cannot be read fails, and so does a file of zero bytes.
bool JpegFileTest(platform::FileSystem& files, const std::string& path);

}  // namespace rotapix::library
