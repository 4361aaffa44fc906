#pragma once

#include <string>

#include "platform/file_system.h"
#include "ui/picture.h"

namespace rotapix::library {

// Shows the image file in the picture control, decoded no larger than the
// control needs; the control keeps the file's own size. Throws AppError when
// the file cannot be read or decoded.
void LoadPicture(ui::Picture& picture, platform::FileSystem& files, const std::string& path);

}  // namespace rotapix::library
