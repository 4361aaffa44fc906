// The image readers and the wallpaper change on any bytes: no crash, no
// over-read, no error but ImageError, and every result of the size asked
// for. The first byte picks the placement style, the filter and the number
// of workers; the rest is the file.
#include <cstdint>
#include <string_view>

#include "core/imaging/box_decode.h"
#include "core/imaging/image_reader.h"
#include "core/imaging/wallpaper_change.h"

using namespace rotapix::core::imaging;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    const uint8_t choice = data[0];
    const std::string_view bytes(reinterpret_cast<const char*>(data + 1), size - 1);
    try {
        // Larger or longer images are legal but only cost time: every DCT
        // scale, the pipeline's row blocks and its two bands are reached below.
        const Size source = OpenImage(bytes)->SourceSize();
        if (source.width > 512 || source.height > 512 || source.width * source.height > 1 << 12) return 0;
    } catch (const ImageError&) {
        return 0;
    }

    try {
        const DecodedImage box = DecodeForBox(bytes, {40, 30});
        if (box.image.width > 40 || box.image.height > 30 || box.image.Empty()) __builtin_trap();
    } catch (const ImageError&) {
    }
    try {
        WallpaperRequest request;
        request.placement_style = choice % 6;
        request.filter = choice / 6 % 15;  // 14: an unknown filter
        request.monitor = {64, 48};
        request.workers = 1 + (choice >> 7);
        uint64_t written = 0;
        const WallpaperRender render = RenderWallpaper(bytes, request, [&](const uint8_t*, size_t piece) {
            written += piece;
            return true;
        });
        if (written != Bmp24FileSize(render.image.Dimensions())) __builtin_trap();
        const Image preview = WallpaperPreview(bytes, render, {20, 20});
        if (preview.width > 20 || preview.height > 20) __builtin_trap();
    } catch (const ImageError&) {
    }
    return 0;
}
