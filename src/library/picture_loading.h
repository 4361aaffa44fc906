#pragma once

#include <string>

#include "library/image_outcome.h"
#include "platform/file_system.h"
#include "ui/picture.h"

namespace rotapix::library {

// Shows the image file in the picture control, reduced to fit the control's
// pixels on the screen as it is decoded, so only the control's pixels are held whatever the file's
// size; the control keeps the file's own size. Unless Done, the control
// shows what it showed before.
ImageOutcome LoadPicture(ui::Picture& picture, platform::FileSystem& files, const std::string& path);
// The same after the JPEG test, as for an image of the list: a file that
// fails it is Broken, one that cannot be read now Kept.
ImageOutcome TestAndLoadPicture(ui::Picture& picture, platform::FileSystem& files, const std::string& path);

}  // namespace rotapix::library
