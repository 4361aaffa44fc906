#pragma once

#include <optional>
#include <string_view>

#include "core/imaging/bmp_encoder.h"
#include "core/imaging/decode.h"

namespace rotapix::core::imaging {

// What one wallpaper change asks for: the options of the image settings page
// and the chosen monitor.
struct WallpaperRequest {
    int placement_style = 5;  // item of `org2`: 0 to 2 keep the image as decoded, 3 fit height, 4 fit width, 5 cover
    int filter = 10;          // item of `org3`, 0 to 13
    Size monitor;             // the `org4` monitor, in pixels
    int workers = 0;          // threads for the resample; below 1: one per processor core
};

struct WallpaperRender {
    Size source_size;  // the file's own image size
    // The bitmap as written: scaled for styles 3 to 5, as decoded otherwise.
    // The Aero colour is taken from it.
    Image image;
    bool damaged = false;  // the decoder filled in missing or corrupt data
    bool written = false;  // false: the sink refused the bytes part way
    // The style asked for a resample that could not be made (no size to
    // resample to, an unknown filter, a target over the pixel limit, not
    // enough memory for it): the image written is the unscaled full-size
    // decode, and the caller shows its resample warning.
    std::optional<ImageError> resample_error;
};

// One wallpaper change from the file's bytes, in one pass: the target size
// is planned from the header (PlanWallpaperResample with the file's size as
// both source and picture size), a JPEG is decoded at the DCT scale that
// still covers it (DctScaleFor with the filter, which keeps the full size
// for the filters a reduced decode would change), the horizontal pass runs
// on the decoded rows while the decode goes on, both passes use `workers`
// threads, and the BMP rows go straight from the result to `sink`. Besides
// the result only a few blocks of decoded and intermediate rows are held;
// styles 0 to 2 and the fallback after a failed resample hold the decoded
// image, which is then the result.
//
// ImageError when the file cannot be used at all: Undecodable (the file is
// bad), TooLarge (styles 0 to 2, or the fallback after a failed resample,
// need the whole image and it is over the pixel limit), OutOfMemory (try
// again later). A failed resample is not an error; see resample_error.
//
// Usage in the renderer (`ValtClick`): read the file once, then
//   WallpaperRequest request;
//   request.placement_style = org2.ItemIndex();
//   request.filter = org3.ItemIndex();
//   request.monitor = {monitor.width, monitor.height};
//   WallpaperRender render = RenderWallpaper(*bytes, request, sink);  // sink writes to a temporary file
//   if (render.resample_error) show IDS_32;
//   (the bitmap takes its place, the registry names it)
//   TEImage.SetPicture(WallpaperPreview(*bytes, render, box), render.source_size);
//   destImage_ = std::move(render.image);
WallpaperRender RenderWallpaper(std::string_view bytes, const WallpaperRequest& request, const ByteSink& sink);

// The picture of the change's file fitted into `box` (TEImage), made from
// the rendered image rather than from a second decode, unless that was
// enlarged (a small image, cheap to decode again) or reduced below the
// picture's size. ImageError as DecodeForBox.
Image WallpaperPreview(std::string_view bytes, const WallpaperRender& render, Size box, int workers = 0);

}  // namespace rotapix::core::imaging
