#pragma once

#include <optional>
#include <string>

#include "core/geometry/preview.h"
#include "core/imaging/image.h"
#include "library/image_outcome.h"
#include "platform/file_system.h"
#include "ui/picture.h"

namespace rotapix::library {

struct NextImagePreviewControls {
    ui::Picture& KovImage1;
    ui::Control& Label9;
};

// The next image's box on the images page (`KovImage1`, with the file's
// name in `Label9`): the selection shows the image it chose there, the list
// view the item selected, and the taskbar's thumbnail is taken from it.
class NextImagePreview {
public:
    NextImagePreview(const NextImagePreviewControls& controls, platform::FileSystem& files)
        : controls_(controls), files_(files) {}

    void ShowName(const std::string& path);
    // The picture after the JPEG test, as for an image of the list. Unless
    // Done, the box shows what it showed before.
    ImageOutcome ShowPicture(const std::string& path);
    // The picture without the test.
    ImageOutcome LoadPicture(const std::string& path);

    // The picture's own size (0 x 0 while the box is empty).
    core::imaging::Size PictureSize() const { return controls_.KovImage1.PictureSize(); }
    // The part of the box the picture covers, in the pixels of the screen
    // the box is drawn on; nothing while it holds no picture.
    std::optional<core::geometry::ScreenRect> ShownPictureRect() const;

private:
    NextImagePreviewControls controls_;
    platform::FileSystem& files_;
};

}  // namespace rotapix::library
