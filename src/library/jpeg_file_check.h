#pragma once

#include <string>

#include "core/listfile/jpeg_check.h"
#include "platform/file_system.h"

namespace rotapix::library {

// What the JPEG test says of a file on disk.
enum class JpegFileVerdict {
    Pass,
    Fail,         // missing, empty, or no JPEG header we can read
    Unavailable,  // there, but it cannot be read now (locked, share offline)
};

// The JPEG test on a file: reads only as much of it as the header needs.
// `size`, when given, gets the size the header names once the file passes.
JpegFileVerdict TestJpegFile(platform::FileSystem& files, const std::string& path,
                             core::listfile::JpegHeaderSize* size = nullptr);
// True only for a file that passes.
inline bool PassesJpegCheck(platform::FileSystem& files, const std::string& path) {
    return TestJpegFile(files, path) == JpegFileVerdict::Pass;
}

}  // namespace rotapix::library
