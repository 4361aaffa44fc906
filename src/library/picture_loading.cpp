#include "library/picture_loading.h"

#include "core/imaging/box_decode.h"
#include "library/jpeg_file_test.h"
#include "ui/form.h"

namespace rotapix::library {

ImageUse LoadPicture(ui::Picture& picture, platform::FileSystem& files, const std::string& path) {
    const platform::FileRead read = files.Read(path);
    if (read.outcome != platform::ReadOutcome::Ok) return UseAfter(read.outcome);
    try {
        const ui::Rect box = ui::ScaledBounds(picture);
        core::imaging::DecodedImage decoded = core::imaging::DecodeForBox(read.bytes, {box.width, box.height});
        picture.SetPicture(std::move(decoded.image), decoded.source_size);
        return ImageUse::Done;
    } catch (const core::imaging::ImageError& error) {
        return UseAfter(error.kind());
    }
}

ImageUse TestAndLoadPicture(ui::Picture& picture, platform::FileSystem& files, const std::string& path) {
    switch (TestJpegFile(files, path)) {
        case JpegFileVerdict::Pass: return LoadPicture(picture, files, path);
        case JpegFileVerdict::Fail: return ImageUse::Broken;
        case JpegFileVerdict::Unavailable: break;
    }
    return ImageUse::Kept;
}

}  // namespace rotapix::library
