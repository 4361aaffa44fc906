#include "core/imaging/decode.h"

namespace rotapix::core::imaging {

DecodedImage DecodeImage(std::string_view bytes, const DecodeOptions& options) {
    if (IsJpeg(bytes)) return DecodeJpeg(bytes, options);
    if (IsBmp(bytes)) return DecodeBmp(bytes);
    throw ImageError(bytes.empty() ? "The image file is empty" : "Unknown image format");
}

DecodeOptions WallpaperDecodeOptions(int placement_style, Size monitor) {
    DecodeOptions options;
    switch (placement_style) {
        case 3: options.shrink_target = Size{0, monitor.height}; break;
        case 4: options.shrink_target = Size{monitor.width, 0}; break;
        case 5: options.shrink_target = monitor; break;
        default: break;
    }
    return options;
}

}  // namespace rotapix::core::imaging
