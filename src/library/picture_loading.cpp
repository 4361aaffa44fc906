#include "library/picture_loading.h"

#include "core/app_error.h"
#include "core/imaging/decode.h"

namespace rotapix::library {

bool TryLoadPicture(ui::Picture& picture, platform::FileSystem& files, const std::string& path) {
    const auto bytes = files.ReadWholeFile(path);
    if (!bytes) return false;
    try {
        LoadPicture(picture, *bytes, path);
        return true;
    } catch (const core::AppError&) {
        return false;
    }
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
