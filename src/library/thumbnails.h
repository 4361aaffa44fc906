#pragma once

#include <optional>
#include <string_view>

#include "core/imaging/image.h"
#include "core/listfile/list_model.h"

namespace rotapix::library {

// An image as the thumbnail view stores it: rows bottom-up, 24-bit colour or
// 8-bit grey, with the source image's size.
core::listfile::Thumbnail ToStoredThumbnail(const core::imaging::Image& image, core::imaging::Size sourceSize);

// The thumbnail of an encoded image file, or nothing when it cannot be
// decoded (the view then removes the item).
std::optional<core::listfile::Thumbnail> ThumbnailOfFile(std::string_view bytes);

}  // namespace rotapix::library
