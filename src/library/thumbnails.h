#pragma once

#include <string>

#include "core/imaging/image.h"
#include "core/listfile/list_model.h"
#include "platform/file_system.h"
#include "ui/thumbnail_store.h"

namespace rotapix::library {

// An image as the thumbnail view stores it: rows bottom-up, 24-bit colour or
// 8-bit grey, with the source image's size.
core::listfile::Thumbnail ToStoredThumbnail(const core::imaging::Image& image, core::imaging::Size sourceSize);

// The thumbnail of an image file. A file that is gone or cannot be decoded
// comes back as CannotDecode (its item then leaves the list); one that
// cannot be read now, that memory ran out for or that the decoder refuses
// as too large, as TryLater. Runs on the thumbnail view's loader threads: it
// keeps no state of its own.
ui::ThumbnailAttempt MakeThumbnailOfFile(platform::FileSystem& files, const std::string& path);

}  // namespace rotapix::library
