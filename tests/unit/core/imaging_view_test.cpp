/*
 * Exercises the imaging layer end to end. An ImageView is loaded from encoded bytes, copied,
 * resampled, averaged and saved as BMP, and each failure raises ImageError and leaves the view as
 * it was. Further tests pin down how FitWithin rounds, thumbnails made from JPEG or BMP bytes, and
 * Picture, which keeps only the pixels a display box needs while reporting the file's full size.
 */
#include <gtest/gtest.h>

#include "core/imaging/bmp_encoder.h"
#include "core/imaging/image_view.h"
#include "core/imaging/resample.h"
#include "core/imaging/thumbnail.h"
#include "test_images.h"

namespace rotapix {
namespace {

using namespace core::imaging;
using test_images::EncodeJpeg;
using test_images::PhotoLike;

TEST(ImagingView, HoldsCopiesResamplesAndSaves) {
    ImageView source, dest;
    EXPECT_EQ(ViewImageSize(source), (Size{0, 0}));
    LoadViewImage(source, EncodeJpeg(PhotoLike(120, 80)));
    EXPECT_EQ(ViewImageSize(source), (Size{120, 80}));

    CopyViewImage(dest, source);
    // A height of 0 comes out as one row, as the next expectation shows; the same call with 14 as
    // its last argument is rejected further down.
    ResampleViewImage(dest, 60, 0, 10);
    EXPECT_EQ(ViewImageSize(dest), (Size{60, 1}));
    EXPECT_EQ(ViewImageSize(source), (Size{120, 80})) << "the copy is the target's own";

    // An upper-case .BMP extension is accepted while .jpg is refused below, and the call returns
    // the encoded file as a string.
    const std::string bmp = SaveViewImage(dest, "C:\\Windows\\OrvaniWall.BMP");
    ImageView reloaded;
    LoadViewImage(reloaded, bmp);  // the decoder follows the content
    EXPECT_EQ(reloaded.image.pixels, dest.image.pixels);
    EXPECT_THROW(SaveViewImage(dest, "wall.jpg"), ImageError);

    EXPECT_THROW(ResampleViewImage(dest, 10, 10, 14), ImageError);
    EXPECT_THROW(LoadViewImage(dest, "not an image"), ImageError);
    EXPECT_EQ(ViewImageSize(dest), (Size{60, 1})) << "a failed load leaves the view as it was";

    // Clearing returns the view to the 0x0 state of a fresh one, and from then on both resampling
    // and saving throw.
    ClearViewImage(dest);
    EXPECT_EQ(ViewImageSize(dest), (Size{0, 0}));
    EXPECT_THROW(ResampleViewImage(dest, 10, 10, 0), ImageError);
    EXPECT_THROW(SaveViewImage(dest, "wall.bmp"), ImageError);
}

TEST(ImagingView, DctScaledLoadKeepsTheFileSize) {
    ImageView view;
    // The 1600x1000 file decodes at a quarter scale to 400x250, still no smaller than the 320x200
    // box, and source_size keeps the size stored in the file.
    LoadViewImage(view, EncodeJpeg(PhotoLike(1600, 1000)), WallpaperDecodeOptions(5, {320, 200}));
    EXPECT_EQ(ViewImageSize(view), (Size{400, 250}));
    EXPECT_EQ(view.source_size, (Size{1600, 1000}));
}

TEST(ImagingView, AverageColourRoundsToNearestTiesToEven) {
    struct Case {
        std::vector<uint8_t> reds;
        uint8_t mean;
    } cases[] = {
        {{0, 1}, 0},     // 0.5
        {{1, 2}, 2},     // 1.5
        {{2, 3}, 2},     // 2.5
        {{0, 0, 1}, 0},  // 0.33
        {{0, 1, 1}, 1},  // 0.67
        {{255, 255, 254, 255}, 255},
    };
    for (const Case& c : cases) {
        Image image = AllocateImage(static_cast<int>(c.reds.size()), 1, PixelFormat::Bgr24);
        // Bgr24 stores blue, green, red, so byte 3i is blue and byte 3i+2 is red; green is never
        // written and is expected to average 0.
        for (size_t i = 0; i < c.reds.size(); ++i) image.Row(0)[3 * i + 2] = c.reds[i], image.Row(0)[3 * i] = 9;
        const Rgb average = AverageViewColour(ImageView{image, image.Dimensions()});
        EXPECT_EQ(average.red, c.mean) << c.reds.size();
        EXPECT_EQ(average.green, 0);
        EXPECT_EQ(average.blue, 9);
    }
    // Large images neither overflow nor lose the rounding.
    Image big = test_images::Filled(4000, 3000, PixelFormat::Bgr24, 255, 128, 1);
    // Red is 1 in all 12,000,000 pixels but this one, so its mean is 11,999,999/12,000,000 and
    // must round to 1 rather than truncate to 0; blue's total of 255 x 12,000,000 is past the
    // 32-bit signed range.
    big.Row(0)[2] = 0;
    EXPECT_EQ(AverageColour(big), (Rgb{1, 128, 255}));
    // Only 24-bit colour has a colour to give.
    EXPECT_EQ(AverageColour(test_images::Filled(4, 4, PixelFormat::Grey8, 200)), (Rgb{0, 0, 0}));
    EXPECT_EQ(AverageViewColour(ImageView{}), (Rgb{0, 0, 0}));
}

TEST(ImagingView, FitWithinKeepsProportionsAndNeverEnlarges) {
    struct Case {
        Size image, fit;
    } cases[] = {
        {{6000, 4000}, {150, 100}}, {{4000, 6000}, {100, 150}}, {{150, 150}, {150, 150}},
        {{100, 50}, {100, 50}},     {{151, 1}, {150, 1}},       {{1, 10000}, {1, 150}},
        {{1000, 999}, {150, 150}},  {{12000, 3000}, {150, 38}}, {{160, 150}, {150, 141}},
    };
    for (const Case& c : cases) {
        // Each size is fitted into a 150x150 box with the other side rounded to nearest:
        // 12000x3000 gives 37.5 and expects 38, 160x150 gives 140.625 and expects 141, and 151x1
        // gives 0.99 and expects 1; 100x50 and 150x150 keep their size.
        EXPECT_EQ(FitWithin(c.image.width, c.image.height, 150, 150), c.fit) << c.image.width << "x" << c.image.height;
    }
}

TEST(ImagingView, ThumbnailsFitTheBoxAndLookLikeTheImage) {
    const Image photo = PhotoLike(1200, 800, 6);
    const DecodedImage thumb = MakeThumbnail(EncodeJpeg(photo));
    EXPECT_EQ(thumb.image.Dimensions(), (Size{150, 100}));
    EXPECT_EQ(thumb.source_size, (Size{1200, 800}));
    EXPECT_EQ(thumb.image.format, PixelFormat::Bgr24);
    const Image reference = Resample(photo, 150, 100, Filter::Lanczos3);
    // The thumbnail is compared with a Lanczos3 resample of the uncompressed photo and must score
    // a PSNR above 30.
    EXPECT_GT(test_images::Psnr(reference, thumb.image), 30);

    EXPECT_EQ(MakeThumbnail(EncodeJpeg(PhotoLike(400, 300, 1, PixelFormat::Grey8))).image.format, PixelFormat::Grey8);
    // An image smaller than the box keeps its size, and a 300x600 BMP is fitted by its height to
    // 75x150.
    EXPECT_EQ(MakeThumbnail(EncodeJpeg(PhotoLike(90, 60))).image.Dimensions(), (Size{90, 60}));
    EXPECT_EQ(MakeThumbnail(EncodeBmp24(PhotoLike(300, 600))).image.Dimensions(), (Size{75, 150}));
    EXPECT_THROW(MakeThumbnail(""), ImageError);
}

TEST(ImagingView, PictureReportsTheFileSizeWhateverItHolds) {
    const std::string bytes = EncodeJpeg(PhotoLike(1600, 1200));
    Picture shown;
    LoadPicture(shown, bytes, Size{185, 152});
    EXPECT_EQ(PictureSize(shown), (Size{1600, 1200}));
    // In a 185x152 box, 1600x1200 scaled by 185/1600 is 185x138.75, which rounds to 139 rows.
    EXPECT_EQ(shown.image.Dimensions(), (Size{185, 139})) << "only the pixels the box shows";

    Picture whole;
    LoadPicture(whole, EncodeBmp24(PhotoLike(30, 20)));
    EXPECT_EQ(PictureSize(whole), (Size{30, 20}));
    EXPECT_EQ(whole.image.Dimensions(), (Size{30, 20}));
    // A hundred zero bytes are not a decodable image, and the throw leaves the earlier picture and
    // its size in place.
    EXPECT_THROW(LoadPicture(whole, std::string(100, '\0')), ImageError);
    EXPECT_EQ(PictureSize(whole), (Size{30, 20}));
}

}  // namespace
}  // namespace rotapix
