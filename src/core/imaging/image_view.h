#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/imaging/average_colour.h"
#include "core/imaging/decode.h"

namespace rotapix::core::imaging {

// What an image view holds (the hidden source and destination views of the
// renderer): one image or none. The platform layer reads the files; these
// operations take and give bytes.
struct ImageView {
    Image image;       // empty: the view holds no image
    Size source_size;  // the loaded file's own size (larger after DCT scaling)
};

// Decodes by content (JPEG or BMP). `options` may let a JPEG decode smaller
// when it is going to be shrunk anyway (WallpaperDecodeOptions); without them
// the view holds the whole image at full size. On error the view is unchanged.
void LoadViewImage(ImageView& view, std::string_view bytes, const DecodeOptions& options = {});
void ClearViewImage(ImageView& view);
void CopyViewImage(ImageView& target, const ImageView& source);
Size ViewImageSize(const ImageView& view);
// `filter` is the index of the filter choice (0 to 13). No change when the
// size is already equal; a size below 1 becomes 1.
void ResampleViewImage(ImageView& view, int width, int height, int filter);
// The file's bytes in the format the path's extension names (".bmp" in any
// letter case, the only one written).
std::string SaveViewImage(const ImageView& view, std::string_view path);
Rgb AverageViewColour(const ImageView& view);

// The picture of an image control: shown shrunk into the control, so it may
// hold the image reduced to the control's box, but its size is always the
// file's image size.
struct Picture {
    Image image;
    Size size;
};

// `shown_within`: the control's box, if the picture is only ever shown
// reduced into it; the image is then DecodeForBox's. Raises ImageError on an
// unreadable file (the picture is then unchanged).
void LoadPicture(Picture& picture, std::string_view bytes, std::optional<Size> shown_within = std::nullopt);
Size PictureSize(const Picture& picture);

}  // namespace rotapix::core::imaging
