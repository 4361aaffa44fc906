/*
 * Loads an image file into a picture control and turns each way it can fail into an ImageOutcome.
 * The tested form runs the JPEG header test before the whole file is read.
 */
#include "library/picture_loading.h"

#include "core/imaging/box_decode.h"
#include "library/jpeg_file_check.h"
#include "ui/form.h"

namespace rotapix::library {

ImageOutcome LoadPicture(ui::Picture& picture, platform::FileSystem& files, const std::string& path) {
    const platform::FileRead read = files.Read(path);
    // A missing file gives Broken and an unavailable one Kept, before any decode is tried.
    if (read.outcome != platform::ReadOutcome::Ok) return OutcomeAfter(read.outcome);
    try {
        const ui::Rect box = ui::ScaledBounds(picture);
        core::imaging::DecodedImage decoded = core::imaging::DecodeForBox(read.bytes, {box.width, box.height});
        picture.SetPicture(std::move(decoded.image), decoded.source_size);
        return ImageOutcome::Done;
    } catch (const core::imaging::ImageError& error) {
        // Only an undecodable image is Broken; other image errors keep the item.
        return OutcomeAfter(error.kind());
    }
}

ImageOutcome TestAndLoadPicture(ui::Picture& picture, platform::FileSystem& files, const std::string& path) {
    switch (TestJpegFile(files, path)) {
        case JpegFileVerdict::Pass: return LoadPicture(picture, files, path);
        case JpegFileVerdict::Fail: return ImageOutcome::Broken;
        case JpegFileVerdict::Unavailable: break;
    }
    return ImageOutcome::Kept;
}

}  // namespace rotapix::library
