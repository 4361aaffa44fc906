/*
 * Tests the JPEG decoder: BGR or grey output in top-to-bottom order, CMYK and YCCK conversion,
 * progressive files matching baseline ones, and a cap on the number of progressive scans. It also
 * covers partial results from truncated or damaged data, size limits checked from the header
 * before any allocation, and box decoding of huge headers. Other cases check the OutOfMemory kind
 * under a capped address space and the choice of DCT scale behind reduced wallpaper decodes.
 * KindOf and FailsOutOfMemory turn a thrown ImageError into a value that a test can compare, and
 * ExpectPixelNear checks a single pixel within a tolerance.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstring>
#include <fstream>
#include <functional>
#include <random>

#include "address_space_cap.h"
#include "core/imaging/decode.h"
#include "core/imaging/resample.h"
#include "core/imaging/thumbnail.h"
#include "test_images.h"

namespace rotapix {
namespace {

using namespace core::imaging;
using test_images::EncodeJpeg;
using test_images::JpegSettings;
using test_images::PhotoLike;
using test_images::Psnr;
using test_images::WithFrameSize;

// Reads three bytes at 3 * x, so the image must be Bgr24. The values are compared in blue, green,
// red order, with a tolerance for JPEG rounding.
void ExpectPixelNear(const Image& image, int x, int y, int b, int g, int r, int tolerance = 3) {
    const uint8_t* p = image.Row(y) + 3 * x;
    EXPECT_NEAR(p[0], b, tolerance) << "blue at " << x << "," << y;
    EXPECT_NEAR(p[1], g, tolerance) << "green at " << x << "," << y;
    EXPECT_NEAR(p[2], r, tolerance) << "red at " << x << "," << y;
}

TEST(ImagingJpeg, ColourDecodesToBgrInRowOrder) {
    // The arguments are in blue, green, red order, matching the decoder's output.
    Image original = test_images::Filled(40, 30, PixelFormat::Bgr24, 200, 100, 30);
    for (int y = 20; y < 30; ++y) {  // a blue band at the bottom tells top from bottom
        for (int x = 0; x < 40; ++x)
            original.Row(y)[3 * x] = 250, original.Row(y)[3 * x + 1] = 0, original.Row(y)[3 * x + 2] = 0;
    }
    const DecodedImage decoded = DecodeJpeg(EncodeJpeg(original, {95}));
    ASSERT_EQ(decoded.image.format, PixelFormat::Bgr24);
    EXPECT_EQ(decoded.image.Dimensions(), (Size{40, 30}));
    EXPECT_EQ(decoded.source_size, (Size{40, 30}));
    // 40 pixels × 3 bytes = 120, already a multiple of four, so there is no padding.
    EXPECT_EQ(decoded.image.stride, 120);
    EXPECT_FALSE(decoded.damaged);
    ExpectPixelNear(decoded.image, 5, 5, 200, 100, 30);
    ExpectPixelNear(decoded.image, 5, 27, 250, 0, 0, 6);

    const Image photo = PhotoLike(123, 77, 3);  // odd sizes: partial blocks and padded rows
    const DecodedImage photo_decoded = DecodeJpeg(EncodeJpeg(photo, {95}));
    // 123 × 3 = 369 bytes of pixels; the test expects rows of 372 bytes, the next multiple of
    // four.
    EXPECT_EQ(photo_decoded.image.stride, 372);
    EXPECT_GT(Psnr(photo, photo_decoded.image), 30);
}

TEST(ImagingJpeg, GreyscaleStaysEightBit) {
    // A one-channel JPEG must decode to Grey8 rather than being expanded to BGR.
    const Image original = PhotoLike(64, 48, 5, PixelFormat::Grey8);
    const DecodedImage decoded = DecodeJpeg(EncodeJpeg(original, {95}));
    ASSERT_EQ(decoded.image.format, PixelFormat::Grey8);
    EXPECT_EQ(decoded.image.Dimensions(), (Size{64, 48}));
    EXPECT_GT(Psnr(original, decoded.image), 30);
}

TEST(ImagingJpeg, CmykAndYcckAreConvertedAsAdobeInverted) {
    // Inks cyan 0 %, magenta 50 %, yellow 100 %, black 0 %, stored inverted: orange.
    const int width = 16, height = 16;
    std::vector<uint8_t> cmyk;
    // Stored inverted, 255 means no ink, 128 about half and 0 full ink. With full yellow and half
    // magenta, the expected BGR is about 0, 128, 255.
    for (int i = 0; i < width * height; ++i) cmyk.insert(cmyk.end(), {255, 128, 0, 255});
    for (bool ycck : {false, true}) {
        const DecodedImage decoded = DecodeJpeg(test_images::EncodeCmykJpeg(width, height, cmyk, ycck));
        ASSERT_EQ(decoded.image.format, PixelFormat::Bgr24) << ycck;
        ExpectPixelNear(decoded.image, 8, 8, 0, 128, 255, 4);
    }
    // Black ink at 75 % darkens every channel to a quarter.
    cmyk.assign(width * height * 4, 0);
    for (int i = 0; i < width * height; ++i)
        cmyk[4 * i] = cmyk[4 * i + 1] = cmyk[4 * i + 2] = 255, cmyk[4 * i + 3] = 64;
    ExpectPixelNear(DecodeJpeg(test_images::EncodeCmykJpeg(width, height, cmyk, false)).image, 3, 3, 64, 64, 64, 4);
}

// Progressive and baseline files from the same settings must decode to identical bytes.
TEST(ImagingJpeg, ProgressiveDecodesLikeBaseline) {
    const Image photo = PhotoLike(200, 150, 7);
    const DecodedImage baseline = DecodeJpeg(EncodeJpeg(photo));
    const DecodedImage progressive = DecodeJpeg(EncodeJpeg(photo, {90, true}));
    EXPECT_EQ(progressive.image.Dimensions(), (Size{200, 150}));
    EXPECT_FALSE(progressive.damaged);
    // Same quantised coefficients, only sent in another order.
    EXPECT_EQ(progressive.image.pixels, baseline.image.pixels);
}

TEST(ImagingJpeg, EndlessProgressiveScansAreRefused) {
    // Every AC coefficient sent bit by bit: 1 + 63 x 10 scans, legal but far
    // beyond any real encoder, and slow to decode at size.
    JpegSettings settings;
    settings.scans.push_back({1, {0}, 0, 0, 0, 0});
    for (int k = 1; k < 64; ++k) {
        settings.scans.push_back({1, {0}, k, k, 0, 9});
        for (int bit = 9; bit > 0; --bit) settings.scans.push_back({1, {0}, k, k, bit, bit - 1});
    }
    const std::string bytes = EncodeJpeg(PhotoLike(16, 16, 1, PixelFormat::Grey8), settings);
    EXPECT_THROW(DecodeJpeg(bytes), ImageError);
    // Keeping the first 400 scans leaves the DC scan and the complete bit-by-bit scans of 39
    // coefficients, plus the start of a 40th. The test expects this to decode, so the refusal lies
    // somewhere between 400 and 631 scans.
    settings.scans.resize(400);  // many, but not too many
    EXPECT_NO_THROW(DecodeJpeg(EncodeJpeg(PhotoLike(16, 16, 1, PixelFormat::Grey8), settings)));
}

TEST(ImagingJpeg, TruncatedDataDecodesWhatIsThereAndFillsGrey) {
    const Image photo = PhotoLike(256, 256, 9);
    const DecodedImage full = DecodeJpeg(EncodeJpeg(photo));
    const std::string bytes = EncodeJpeg(photo);
    // At 40 % of the bytes, the decoder must return a full-size image flagged as damaged. Rows
    // decoded before the data ran out match the full decode exactly, and the rows after are filled
    // with mid-grey 128.
    const DecodedImage cut = DecodeJpeg(std::string_view(bytes).substr(0, bytes.size() * 4 / 10));
    EXPECT_TRUE(cut.damaged);
    ASSERT_EQ(cut.image.Dimensions(), (Size{256, 256}));
    EXPECT_EQ(0, std::memcmp(cut.image.Row(0), full.image.Row(0), 256 * 3)) << "the top arrived whole";
    ExpectPixelNear(cut.image, 128, 250, 128, 128, 128, 1);

    const std::string progressive = EncodeJpeg(photo, {90, true});
    // Half of a progressive file still holds the early scans for every block, so the whole image
    // arrives coarse, not just its top.
    const DecodedImage cut_progressive = DecodeJpeg(std::string_view(progressive).substr(0, progressive.size() / 2));
    EXPECT_TRUE(cut_progressive.damaged);
    EXPECT_GT(Psnr(cut_progressive.image, full.image), 15) << "the early scans give a coarse whole image";
}

TEST(ImagingJpeg, UnreadableDataRaises) {
    const std::string good = EncodeJpeg(PhotoLike(32, 32));
    const std::string cases[] = {
        "",
        "\xFF\xD8\xFF",
        good.substr(0, 20),                          // cut inside the header
        "\xFF\xD8\xFF\xE0" + std::string(500, 'x'),  // garbage after the start marker
        std::string("GIF89a") + std::string(100, '\0'),
    };
    // DecodeImage must refuse the same inputs as DecodeJpeg, including a non-JPEG signature.
    for (const std::string& bytes : cases) {
        EXPECT_THROW(DecodeJpeg(bytes), ImageError) << bytes.size();
        EXPECT_THROW(DecodeImage(bytes), ImageError) << bytes.size();
    }
}

// Returns the kind of the ImageError that work throws. If nothing is thrown, it records a test
// failure, so the case fails even when the caller expected BadRequest.
ImageErrorKind KindOf(const std::function<void()>& work) {
    try {
        work();
    } catch (const ImageError& error) {
        return error.kind();
    }
    ADD_FAILURE() << "no error";
    return ImageErrorKind::BadRequest;
}

TEST(ImagingJpeg, HeaderClaimingAHugeImageIsRefusedBeforeAllocating) {
    const std::string small = EncodeJpeg(PhotoLike(16, 16));
    // WithFrameSize rewrites only the header of a 16 x 16 file. ReadJpegSize reports the claimed
    // size from the header alone.
    EXPECT_EQ(ReadJpegSize(WithFrameSize(small, 60000, 50000)), (Size{60000, 50000}));
    EXPECT_EQ(KindOf([&] { DecodeJpeg(WithFrameSize(small, 60000, 50000)); }), ImageErrorKind::TooLarge);
    // 8200 x 8200 is over the pixel limit whole, but not at 7/8.
    EXPECT_EQ(KindOf([&] { DecodeJpeg(WithFrameSize(small, 8200, 8200)); }), ImageErrorKind::TooLarge);
    // Small enough once DCT-scaled, but a progressive file needs all its
    // coefficients in memory (here about 1 GB): refused by libjpeg's limit.
    DecodeOptions shrink;
    shrink.shrink_target = Size{1000, 800};
    const std::string progressive = EncodeJpeg(PhotoLike(16, 16), {90, true});
    EXPECT_EQ(KindOf([&] { DecodeJpeg(WithFrameSize(progressive, 20000, 16000), shrink); }), ImageErrorKind::TooLarge);
    // Within the limits: decoded, the missing data filled in.
    const DecodedImage stretched = DecodeJpeg(WithFrameSize(small, 64, 64));
    EXPECT_EQ(stretched.image.Dimensions(), (Size{64, 64}));
    EXPECT_TRUE(stretched.damaged);
}

// Previews and thumbnails of a file far over the pixel limit: decoded at
// 1/8 and reduced as the rows arrive, never held whole.
TEST(ImagingJpeg, BoxDecodeOfAHugeImageKeepsOnlyTheBox) {
    const std::string huge = WithFrameSize(EncodeJpeg(PhotoLike(16, 16)), 30000, 20000);
    // 30000 x 20000 fitted into 185 x 152 is bound by the width: 20000 × 185 / 30000 ≈ 123.3,
    // giving 123 rows. The source size still reports the header's size.
    const DecodedImage preview = DecodeForBox(huge, {185, 152});
    EXPECT_EQ(preview.image.Dimensions(), (Size{185, 123}));
    EXPECT_EQ(preview.source_size, (Size{30000, 20000}));
    EXPECT_TRUE(preview.damaged);
    // The thumbnail of the same 3:2 header is expected at 150 x 100.
    EXPECT_EQ(MakeThumbnail(huge).image.Dimensions(), (Size{150, 100}));
}

// True only when the error is OutOfMemory and its message mentions memory. Any other kind, or no
// throw at all, gives false.
bool FailsOutOfMemory(const std::function<void()>& work) {
    try {
        work();
    } catch (const ImageError& error) {
        return error.kind() == ImageErrorKind::OutOfMemory &&
               std::string(error.what()).find("memory") != std::string::npos;
    }
    return false;
}

// Caps the address space a little above what the process has, then exits
// with 0 when every large allocation fails as OutOfMemory.
void ExitWithOutOfMemoryKinds() {
    long pages = 0;
    // The first field of /proc/self/statm is the process's total size in pages.
    std::ifstream("/proc/self/statm") >> pages;
    // The cap is the current size plus 64 MiB, so small allocations still succeed and only the
    // large ones below fail.
    const rlim_t cap = static_cast<rlim_t>(pages) * sysconf(_SC_PAGESIZE) + (64u << 20);
    const rlimit limit{cap, cap};
    setrlimit(RLIMIT_AS, &limit);
    // 8000 × 8000 × 3 bytes is 192,000,000 bytes, about 183 MiB, far over the 64 MiB of headroom.
    // Each Resample target below is the same size.
    const std::string big = WithFrameSize(EncodeJpeg(PhotoLike(16, 16)), 8000, 8000);  // 183 MiB decoded
    const Image small = PhotoLike(16, 16);
    const bool all = FailsOutOfMemory([&] { DecodeImage(big); }) &&
                     FailsOutOfMemory([&] { Resample(small, 8000, 8000, Filter::Bilinear); }) &&
                     FailsOutOfMemory([&] { Resample(small, 8000, 8000, Filter::Bilinear, 3); });
    std::exit(all ? 0 : 1);
}

// An allocation that fails is "not enough memory", not a broken file, so a
// caller can try again later.
TEST(ImagingJpegDeathTest, RunningOutOfMemoryIsItsOwnKind) {
    // setrlimit changes the whole process, so the check runs in the child that EXPECT_EXIT starts
    // and reports through its exit code. The test is skipped when AddressSpaceCapHolds returns
    // false.
    if (!AddressSpaceCapHolds()) GTEST_SKIP() << kNoAddressSpaceCap;
    EXPECT_EXIT(ExitWithOutOfMemoryKinds(), ::testing::ExitedWithCode(0), "");
}
TEST(ImagingJpeg, DamagedBytesNeverCrash) {
    // A fixed seed makes the 600 damaged files the same on every run.
    std::mt19937 random(42);
    for (const JpegSettings& settings : {JpegSettings{80, false}, JpegSettings{80, true}}) {
        const std::string good = EncodeJpeg(PhotoLike(48, 40, 2), settings);
        for (int round = 0; round < 300; ++round) {
            std::string bytes = good;
            const int flips = 1 + static_cast<int>(random() % 8);
            for (int i = 0; i < flips; ++i) bytes[random() % bytes.size()] = static_cast<char>(random());
            // Every third round also truncates the file, possibly to zero bytes.
            if (round % 3 == 0) bytes.resize(random() % bytes.size());
            try {
                const DecodedImage decoded = DecodeImage(bytes);
                // A decode that returns without throwing must give a non-empty image.
                EXPECT_FALSE(decoded.image.Empty());
            } catch (const ImageError& error) {
                // A flipped size field may ask for too much; nothing else is an excuse.
                EXPECT_TRUE(error.kind() == ImageErrorKind::Undecodable || error.kind() == ImageErrorKind::TooLarge)
                    << error.what();
            }
        }
    }
}

TEST(ImagingJpeg, WallpaperDecodeShrinksOnlyForTheScalingStyles) {
    const Size monitor{1280, 720};
    // Styles 0 to 2 get no shrink target. For styles 3 and 4 a zero axis leaves that axis free, so
    // only the other axis limits the scale.
    for (int style : {0, 1, 2}) EXPECT_FALSE(WallpaperDecodeOptions(style, monitor).shrink_target) << style;
    EXPECT_EQ(WallpaperDecodeOptions(3, monitor).shrink_target, (Size{0, 720}));
    EXPECT_EQ(WallpaperDecodeOptions(4, monitor).shrink_target, (Size{1280, 0}));
    EXPECT_EQ(WallpaperDecodeOptions(5, monitor).shrink_target, (Size{1280, 720}));

    // A large photo for a small monitor: styles 0 to 2 still get every pixel.
    const std::string bytes = EncodeJpeg(PhotoLike(1600, 1200, 4));
    for (int style : {0, 1, 2}) {
        const DecodedImage decoded = DecodeJpeg(bytes, WallpaperDecodeOptions(style, {320, 200}));
        EXPECT_EQ(decoded.image.Dimensions(), (Size{1600, 1200})) << style;
    }
    // Covering 320 x 200: 1/8 would give 200 x 150, too small, so 2/8 gives 400 x 300.
    EXPECT_EQ(DecodeJpeg(bytes, WallpaperDecodeOptions(5, {320, 200})).image.Dimensions(), (Size{400, 300}));
    // Fitted to the height, a portrait needs its height only.
    EXPECT_EQ(DecodeJpeg(bytes, WallpaperDecodeOptions(3, {3000, 200})).image.Dimensions(), (Size{400, 300}));
    // Fitting 1600 pixels to 3000 enlarges, so no reduction is possible and the full 1600 x 1200
    // is decoded.
    EXPECT_EQ(DecodeJpeg(bytes, WallpaperDecodeOptions(4, {3000, 200})).image.Dimensions(), (Size{1600, 1200}));
}

TEST(ImagingJpeg, DctScaleIsTheSmallestThatStillCoversTheTarget) {
    struct Case {
        Size source, target;
        int eighths;
    } cases[] = {
        {{6000, 4000}, {1920, 1280}, 3},                                  // 2250 x 1500
        {{6000, 4000}, {3840, 2560}, 6},                                  // 4500 x 3000: 5/8 gives 3750
        {{4000, 6000}, {1920, 2880}, 4},                                  // portrait: 2000 x 3000
        {{4000, 6000}, {3840, 5760}, 8},                                  // 7/8 gives 3500 wide
        {{12000, 3000}, {4320, 1080}, 3},                                 // panorama, bound by the height
        {{1600, 1200}, {200, 150}, 1},                                    // exactly 1/8
        {{1600, 1200}, {201, 150}, 2},                                    // one pixel more
        {{1001, 667}, {126, 84}, 1},                                      // libjpeg rounds the scaled size up
        {{1600, 1200}, {0, 300}, 2},                                      // a free axis
        {{1600, 1200}, {0, 0}, 8},        {{800, 600}, {1920, 1080}, 8},  // enlarging
    };
    // As the cases show, the result is the smallest number of eighths whose rounded-up scaled size
    // reaches the target on every non-zero axis, or 8 when none does.
    for (const Case& c : cases) {
        EXPECT_EQ(DctScaleFor(c.source, c.target), c.eighths)
            << c.source.width << "x" << c.source.height << " to " << c.target.width << "x" << c.target.height;
    }
    // Filters a reduced decode would change keep every pixel.
    for (Filter filter :
         {Filter::Linear, Filter::FastLinear, Filter::ProjectBlackOnWhite, Filter::ProjectWhiteOnBlack}) {
        // These filters get 8 (no reduction) for a target where the other filters below get 3.
        EXPECT_EQ(DctScaleFor({6000, 4000}, {1920, 1280}, filter), 8) << static_cast<int>(filter);
    }
    for (Filter filter : {Filter::None, Filter::Nearest, Filter::Lanczos3, Filter::Bilinear}) {
        EXPECT_EQ(DctScaleFor({6000, 4000}, {1920, 1280}, filter), 3) << static_cast<int>(filter);
    }

    DecodeOptions options;
    options.shrink_target = Size{201, 150};
    const DecodedImage decoded = DecodeJpeg(EncodeJpeg(PhotoLike(1600, 1200)), options);
    // 1/8 of 1600 is 200, one short of 201, so 2/8 gives 400 x 300. The source size is still the
    // full one.
    EXPECT_EQ(decoded.image.Dimensions(), (Size{400, 300}));
    EXPECT_EQ(decoded.source_size, (Size{1600, 1200}));
}

TEST(ImagingJpeg, DctScaledResampleStaysCloseToTheFullDecode) {
    const std::string bytes = EncodeJpeg(PhotoLike(3000, 2000, 11));
    const DecodedImage full = DecodeJpeg(bytes);
    // 1000 x 667 from 3000 x 2000 takes 3/8 (1125 x 750), and 740 x 493 takes 2/8 (750 x 500).
    for (Size target : {Size{1000, 667}, Size{740, 493}}) {  // 3/8 and 2/8
        DecodeOptions options;
        options.shrink_target = target;
        const DecodedImage scaled = DecodeJpeg(bytes, options);
        ASSERT_LT(scaled.image.width, 3000);
        for (Filter filter : {Filter::Triangle, Filter::Hermite, Filter::Bell, Filter::BSpline, Filter::Lanczos3,
                              Filter::Mitchell, Filter::Bilinear, Filter::Bicubic}) {
            const Image reference = Resample(full.image, target.width, target.height, filter);
            const Image quick = Resample(scaled.image, target.width, target.height, filter);
            // For each filter, the quick path must stay above 40 dB PSNR against the resample of
            // the full decode.
            EXPECT_GT(Psnr(reference, quick), 40) << target.width << " filter " << static_cast<int>(filter);
        }
    }
}

}  // namespace
}  // namespace rotapix
