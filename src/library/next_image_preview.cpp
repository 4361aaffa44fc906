/*
 * Shows a file's name and picture in the next image's box, with or without the JPEG test first. It
 * also works out where in the box the picture is drawn, from the box's scaled bounds and the
 * picture's own size.
 */
#include "library/next_image_preview.h"

#include "core/text.h"
#include "library/picture_loading.h"
#include "ui/form.h"

namespace rotapix::library {

void NextImagePreview::ShowName(const std::string& path) {
    controls_.Label9.SetCaption(core::FileNameOf(path));
}

ImageOutcome NextImagePreview::ShowPicture(const std::string& path) {
    return TestAndLoadPicture(controls_.KovImage1, files_, path);
}

ImageOutcome NextImagePreview::LoadPicture(const std::string& path) {
    return library::LoadPicture(controls_.KovImage1, files_, path);
}

std::optional<core::geometry::ScreenRect> NextImagePreview::ShownPictureRect() const {
    const ui::Rect box = ui::ScaledBounds(controls_.KovImage1);
    const core::imaging::Size picture = controls_.KovImage1.PictureSize();
    return core::geometry::ShownPictureRect({box.width, box.height}, {picture.width, picture.height});
}

}  // namespace rotapix::library
