#include "library/picture_loading.h"

#include "core/imaging/decode.h"
#include "core/app_error.h"

namespace rotapix::library {

void LoadPicture(ui::Picture& picture, platform::FileSystem& files, const std::string& path) {
    const auto bytes = files.ReadWholeFile(path);
    if (!bytes) throw core::AppError("Unable to read " + path);
    LoadPicture(picture, *bytes, path);
}

void LoadPicture(ui::Picture& picture, std::string_view bytes, const std::string& path) {
    try {
        core::imaging::DecodeOptions options;
        options.shrink_target = core::imaging::Size{picture.Bounds().width, picture.Bounds().height};
        core::imaging::DecodedImage decoded = core::imaging::DecodeImage(bytes, options);
        picture.SetPicture(std::move(decoded.image), decoded.source_size);
    } catch (const core::imaging::ImageError& error) {
        throw core::AppError(path + ": " + error.what());
    }
}

}  // namespace rotapix::library
