#pragma once

#include <string>
#include <string_view>

#include "platform/file_system.h"
#include "ui/picture.h"

namespace rotapix::library {

// Shows the image file in the picture control, decoded no larger than the
// control needs; the control keeps the file's own size. False when the file
// cannot be read or decoded: the control then shows what it showed before.
bool TryLoadPicture(ui::Picture& picture, platform::FileSystem& files, const std::string& path);
// The same for a file already read; throws AppError naming `path` when it
// cannot be decoded.
void LoadPicture(ui::Picture& picture, std::string_view bytes, const std::string& path);

}  // namespace rotapix::library
