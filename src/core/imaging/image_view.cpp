/*
 * Gives the operations on an image view and a picture, taking encoded bytes in and handing them
 * back. Each load decodes into a local result first and moves it in afterwards, so a throw leaves
 * the target unchanged.
 */
#include "core/imaging/image_view.h"

#include <algorithm>
#include <cctype>

#include "core/imaging/bmp_encoder.h"
#include "core/imaging/box_decode.h"
#include "core/imaging/resample.h"

namespace rotapix::core::imaging {
namespace {

bool EndsWithNoCase(std::string_view text, std::string_view suffix) {
    if (text.size() < suffix.size()) return false;
    text = text.substr(text.size() - suffix.size());
    for (size_t i = 0; i < suffix.size(); ++i) {
        // Only the text is lowered, so the suffix must be given in lower case.
        if (std::tolower(static_cast<unsigned char>(text[i])) != suffix[i]) return false;
    }
    return true;
}

}  // namespace

void LoadViewImage(ImageView& view, std::string_view bytes, const DecodeOptions& options) {
    DecodedImage decoded = DecodeImage(bytes, options);
    view.image = std::move(decoded.image);
    view.source_size = decoded.source_size;
}

void ClearViewImage(ImageView& view) {
    view = ImageView{};
}

void CopyViewImage(ImageView& target, const ImageView& source) {
    target = source;
}

Size ViewImageSize(const ImageView& view) {
    return view.image.Dimensions();
}

void ResampleViewImage(ImageView& view, int width, int height, int filter) {
    const std::optional<Filter> chosen = FilterFromIndex(filter);
    if (!chosen) throw ImageError(ImageErrorKind::BadRequest, "Unknown resampling filter " + std::to_string(filter));
    // The filter index is checked even when nothing would change. The comparison uses sizes
    // clamped to 1, so asking for 0 x 0 on a 1 x 1 image returns without resampling.
    if (!view.image.Empty() && view.image.Dimensions() == Size{std::max(width, 1), std::max(height, 1)}) return;
    view.image = Resample(view.image, width, height, *chosen);
}

std::string SaveViewImage(const ImageView& view, std::string_view path) {
    if (!EndsWithNoCase(path, ".bmp")) {
        throw ImageError(ImageErrorKind::BadRequest, "Cannot save an image as " + std::string(path));
    }
    // The path only selects the format; no file is written here, and the caller stores the
    // returned bytes.
    return EncodeBmp24(view.image);
}

Rgb AverageViewColour(const ImageView& view) {
    return AverageColour(view.image);
}

void LoadPicture(Picture& picture, std::string_view bytes, std::optional<Size> shown_within) {
    // The size kept is the file's own size, even when the image was reduced to the box.
    DecodedImage decoded = shown_within ? DecodeForBox(bytes, *shown_within) : DecodeImage(bytes);
    picture.image = std::move(decoded.image);
    picture.size = decoded.source_size;
}

Size PictureSize(const Picture& picture) {
    return picture.size;
}

}  // namespace rotapix::core::imaging
