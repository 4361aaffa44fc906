/*
 * Tests RenderWallpaper from JPEG or BMP bytes to a finished wallpaper, checking the image it
 * returns and the bytes it writes. The placement style decides whether the decode is reduced and
 * what size the resample targets. Written collects every chunk passed to the sink, so each test
 * can compare the file with EncodeBmp24 of the returned image. Request and WithWorkers build the
 * WallpaperRequest values, so one request can be rendered again with another worker count. The
 * cases cover equal results for any worker count, a full-size fallback when the resample fails,
 * the preview, a refusing sink and undecodable input.
 */
#include <gtest/gtest.h>

#include "core/imaging/bmp_encoder.h"
#include "core/imaging/box_decode.h"
#include "core/imaging/resample.h"
#include "core/imaging/wallpaper_change.h"
#include "test_images.h"

namespace rotapix {
namespace {

using namespace core::imaging;
using test_images::EncodeJpeg;
using test_images::PhotoLike;

// Passed as request.filter, which is a filter index; the resample test checks that
// FilterFromIndex(5) is Filter::Lanczos3.
constexpr int kLanczos3 = 5;

// Sink captures this, so a Written must outlive any render that uses its sink. Returning true
// accepts every chunk, so the whole file always arrives.
struct Written {
    std::string bytes;
    ByteSink Sink() {
        return [this](const uint8_t* data, size_t size) {
            bytes.append(reinterpret_cast<const char*>(data), size);
            return true;
        };
    }
};

// Takes the request by value and changes only the worker count, so one request can be rendered
// several ways and the results compared.
WallpaperRequest WithWorkers(WallpaperRequest request, int workers) {
    request.workers = workers;
    return request;
}

WallpaperRequest Request(int style, Size monitor, int filter = kLanczos3, int workers = 0) {
    WallpaperRequest request;
    request.placement_style = style;
    request.monitor = monitor;
    request.filter = filter;
    request.workers = workers;
    return request;
}

// Style 5 covers the monitor: the source is scaled by the larger of the two ratios, here 640/1600
// and 480/1000, so by 0.48, giving 768 x 480.
TEST(ImagingChange, CoversTheMonitorFromAReducedDecodeAndWritesWhatItReturns) {
    const std::string bytes = EncodeJpeg(PhotoLike(1600, 1000, 3));
    // 1600 x 1000 covering 640 x 480 is 768 x 480, decoded at 4/8 (800 x 500).
    DecodeOptions reduced;
    // A 3/8 decode would give only 600 x 375, narrower than 768, so 4/8 is the smallest scale that
    // still covers the target.
    reduced.shrink_target = Size{768, 480};
    const Image decoded = DecodeImage(bytes, reduced).image;
    ASSERT_EQ(decoded.Dimensions(), (Size{800, 500}));
    for (int filter : {0, kLanczos3, 10, 12}) {
        DecodeOptions options;
        if (filter != 12) options.shrink_target = Size{768, 480};  // the projections keep every pixel
        // The expected image resamples the same decode the renderer is expected to choose for this
        // filter, so the exact pixel comparison below also checks that the renderer picked that
        // decode.
        const Image expected = Resample(DecodeImage(bytes, options).image, 768, 480, *FilterFromIndex(filter));
        // The rows go through the passes while they are decoded, on any number of threads.
        for (int workers : {1, 2, 3}) {
            Written file;
            const WallpaperRender render = RenderWallpaper(bytes, Request(5, {640, 480}, filter, workers), file.Sink());
            EXPECT_EQ(render.source_size, (Size{1600, 1000}));
            EXPECT_EQ(render.image.pixels, expected.pixels) << "filter " << filter << ", " << workers << " workers";
            EXPECT_FALSE(render.resample_error);
            EXPECT_TRUE(render.written);
            EXPECT_FALSE(render.damaged);
            // The sink must receive exactly the BMP of the returned image, with nothing missing
            // and nothing added.
            EXPECT_EQ(file.bytes, EncodeBmp24(render.image));
        }
    }
    // Fitted to the height and to the width.
    Written file;
    // Style 3 fits the height: 480/1000 of 1600 is 768. Style 4 fits the width: 640/1600 of 1000
    // is 400.
    EXPECT_EQ(RenderWallpaper(bytes, Request(3, {640, 480}), file.Sink()).image.Dimensions(), (Size{768, 480}));
    EXPECT_EQ(RenderWallpaper(bytes, Request(4, {640, 480}), file.Sink()).image.Dimensions(), (Size{640, 400}));
}

TEST(ImagingChange, StylesThatKeepTheImageGetItWhole) {
    const std::string bytes = EncodeJpeg(PhotoLike(800, 600, 5));
    const Image whole = DecodeImage(bytes).image;
    // In every case the target size equals the source, so the full decode must come back
    // unchanged. For example, style 3 on a 600-pixel-high monitor scales 800 x 600 by 1, and style
    // 5 on 800 x 600 also scales by 1.
    const std::pair<int, Size> cases[] = {
        {0, {320, 200}},   {1, {320, 200}},
        {2, {3000, 2000}}, {5, {800, 600}},  // already the size that covers the monitor
        {3, {1024, 600}},
    };
    for (const auto& [style, monitor] : cases) {
        Written file;
        const WallpaperRender render = RenderWallpaper(bytes, Request(style, monitor), file.Sink());
        EXPECT_EQ(render.image.pixels, whole.pixels) << "style " << style;
        EXPECT_FALSE(render.resample_error);
        EXPECT_EQ(file.bytes, EncodeBmp24(whole));
    }
}

// When the resample throws, the render keeps the full-size decode, records the error and still
// writes the file.
TEST(ImagingChange, AResampleThatCannotBeMadeLeavesTheFullSizeImage) {
    struct Case {
        std::string bytes;
        WallpaperRequest request;
        Size kept;
        ImageErrorKind kind;
    } cases[] = {
        {EncodeJpeg(PhotoLike(1600, 1000)), Request(5, {640, 480}, 14), {1600, 1000}, ImageErrorKind::BadRequest},
        // Fitted to a 1080 pixel high monitor this would be 70 million pixels wide.
        {EncodeJpeg(PhotoLike(65500, 1)), Request(3, {1920, 1080}), {65500, 1}, ImageErrorKind::TooLarge},
        {EncodeJpeg(PhotoLike(1, 20000)), Request(4, {1920, 1080}), {1, 20000}, ImageErrorKind::TooLarge},
    };
    for (const Case& c : cases) {
        Written file;
        const WallpaperRender render = RenderWallpaper(c.bytes, c.request, file.Sink());
        ASSERT_TRUE(render.resample_error) << c.kept.width;
        EXPECT_EQ(render.resample_error->kind(), c.kind) << render.resample_error->what();
        EXPECT_EQ(render.image.Dimensions(), c.kept) << "not the reduced decode";
        EXPECT_TRUE(render.written);
        // The written file has the size of a BMP of the full-size image, so the fallback image is
        // the one that was written.
        EXPECT_EQ(file.bytes.size(), Bmp24FileSize(c.kept));
    }
}

// With more than one worker a baseline JPEG is decoded in bands, each by a
// reader that skips the rows above it: the same bytes as one reader, also
// kept at its own size, and for a progressive file, which is not split.
TEST(ImagingChange, DecodingInBandsChangesNoByte) {
    const Image photo = PhotoLike(1000, 1400, 8);
    for (const bool progressive : {false, true}) {
        const std::string bytes = EncodeJpeg(photo, test_images::JpegSettings(90, progressive));
        for (const WallpaperRequest& request :
             {Request(5, {640, 480}), Request(4, {700, 480}), Request(0, {640, 480})}) {
            Written file;
            // The one-worker render is the reference that the banded decodes must match byte for
            // byte.
            const Image one = RenderWallpaper(bytes, WithWorkers(request, 1), file.Sink()).image;
            for (int workers : {2, 3}) {
                EXPECT_EQ(RenderWallpaper(bytes, WithWorkers(request, workers), file.Sink()).image.pixels, one.pixels)
                    << "style " << request.placement_style << ", " << workers << " workers"
                    << (progressive ? ", progressive" : "");
            }
        }
    }
}

// The preview is built from the rendered image and not from the source, so it is compared by PSNR
// rather than byte for byte with a direct box decode.
TEST(ImagingChange, PreviewComesFromTheRenderedImage) {
    const std::string bytes = EncodeJpeg(PhotoLike(1600, 1000, 7));
    const WallpaperRequest request = Request(5, {640, 480});
    Written file;
    const WallpaperRender render = RenderWallpaper(bytes, request, file.Sink());
    const DecodedImage own = DecodeForBox(bytes, {185, 152});
    const Image preview = WallpaperPreview(bytes, render, {185, 152});
    // The render is 768 x 480. Fitted to 185 wide, the height is 480 × 185 / 768 ≈ 115.6, rounded
    // to 116.
    ASSERT_EQ(preview.Dimensions(), (Size{185, 116}));
    EXPECT_GT(test_images::Psnr(preview, own.image), 35);

    // A picture smaller than its box is shown as it is, even when the wallpaper enlarges it.
    const std::string small = EncodeJpeg(PhotoLike(100, 60, 7));
    // 100 x 60 covering 640 x 480 scales by the larger ratio, 8 (480/60), giving 800 x 480.
    const WallpaperRender enlarged = RenderWallpaper(small, request, file.Sink());
    EXPECT_EQ(enlarged.image.Dimensions(), (Size{800, 480}));
    EXPECT_EQ(WallpaperPreview(small, enlarged, {185, 152}).pixels, DecodeImage(small).image.pixels);

    // A box with zero width is refused with an ImageError.
    EXPECT_THROW(WallpaperPreview(bytes, render, {0, 152}), ImageError);
}

TEST(ImagingChange, BitmapsRefusingSinksAndBadFiles) {
    Written file;
    const std::string bmp = EncodeBmp24(PhotoLike(300, 200));
    // Bitmap input goes through the same path: 300 x 200 fitted to width 150 is 150 x 100.
    EXPECT_EQ(RenderWallpaper(bmp, Request(4, {150, 100}), file.Sink()).image.Dimensions(), (Size{150, 100}));

    int calls = 0;
    const WallpaperRender refused =
        RenderWallpaper(bmp, Request(4, {150, 100}), [&](const uint8_t*, size_t) { return ++calls < 2; });
    EXPECT_FALSE(refused.written);
    EXPECT_EQ(calls, 2);

    // Empty input, plain text and a BMP cut to 20 bytes must each throw Undecodable. A render that
    // returns normally is reported with the input's size.
    for (const std::string& bytes : {std::string(), std::string("not an image at all"), bmp.substr(0, 20)}) {
        try {
            RenderWallpaper(bytes, Request(5, {640, 480}), file.Sink());
            ADD_FAILURE() << bytes.size();
        } catch (const ImageError& error) {
            EXPECT_EQ(error.kind(), ImageErrorKind::Undecodable) << error.what();
        }
    }
}

}  // namespace
}  // namespace rotapix
