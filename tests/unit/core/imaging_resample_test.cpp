/*
 * Tests Resample and the parts it is built from: the mapping from filter index to filter, exact
 * output sizes and the rule that an equal size is left unchanged, and byte-identical results for
 * any worker count. It also checks that bands made by separate RowPipelines from a shared
 * ResamplePlan, fed by RowsFrom, give the same bytes as one pipeline. Further tests cover target
 * size limits, exact reproduction of flat colours, sampling at pixel centres, and behaviour that
 * differs by kernel: corner against centre sampling, averaging against aliasing, projections that
 * keep thin lines, and overshoot against blur.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>

#include "core/imaging/resample.h"
#include "core/imaging/resample_plan.h"
#include "core/imaging/row_pipeline.h"
#include "test_images.h"

namespace rotapix {
namespace {

using namespace core::imaging;

// Dereferences each FilterFromIndex result, so every index below kFilterCount must map to a
// filter.
std::vector<Filter> AllFilters() {
    std::vector<Filter> filters;
    for (int i = 0; i < kFilterCount; ++i) filters.push_back(*FilterFromIndex(i));
    return filters;
}

TEST(ImagingResample, FiltersByIndex) {
    EXPECT_EQ(FilterFromIndex(0), Filter::None);
    EXPECT_EQ(FilterFromIndex(5), Filter::Lanczos3);
    EXPECT_EQ(FilterFromIndex(10), Filter::Bilinear);
    EXPECT_EQ(FilterFromIndex(13), Filter::ProjectWhiteOnBlack);
    EXPECT_EQ(FilterFromIndex(14), std::nullopt);
    EXPECT_EQ(FilterFromIndex(-1), std::nullopt);
}

TEST(ImagingResample, EveryFilterGivesExactlyTheAskedSize) {
    // Targets below one pixel, such as 0 x -5, are expected to give a single pixel on that axis.
    const Size targets[] = {{1, 1}, {0, -5}, {7, 3}, {250, 130}, {64, 200}, {200, 48}, {1, 300}, {513, 1}};
    for (PixelFormat format : {PixelFormat::Bgr24, PixelFormat::Grey8}) {
        const Image source = test_images::PhotoLike(64, 48, 1, format);
        for (Filter filter : AllFilters()) {
            for (Size target : targets) {
                const Image out = Resample(source, target.width, target.height, filter);
                EXPECT_EQ(out.Dimensions(), (Size{std::max(1, target.width), std::max(1, target.height)}))
                    << static_cast<int>(filter) << " to " << target.width << "x" << target.height;
                EXPECT_EQ(out.format, format);
                EXPECT_EQ(out.stride, RowStride(out.width, format));
            }
            // At the source size every filter, including the projections, must return the source
            // bytes untouched.
            const Image same = Resample(source, 64, 48, filter);
            EXPECT_EQ(same.pixels, source.pixels)
                << "equal size is left unchanged, filter " << static_cast<int>(filter);
        }
    }
    // An empty source image is refused with an ImageError rather than producing an output.
    EXPECT_THROW(Resample(Image{}, 10, 10, Filter::Bilinear), ImageError);
}

// Rows are split between workers in blocks, and the intermediate rows of the
// two passes live in a ring much shorter than the image; every block
// boundary and every kind of kernel must give the same bytes.
TEST(ImagingResample, SameBytesWhateverTheWorkerCount) {
    const Size targets[] = {{97, 61}, {300, 40}, {211, 150}, {40, 333}, {500, 700}};
    const Filter filters[] = {Filter::Nearest, Filter::Lanczos3, Filter::Linear, Filter::ProjectBlackOnWhite};
    for (PixelFormat format : {PixelFormat::Bgr24, PixelFormat::Grey8}) {
        const Image source = test_images::PhotoLike(211, 150, 4, format);
        for (Filter filter : filters) {
            for (Size target : targets) {
                // The one-worker result is the reference for every other way of producing the same
                // target.
                const Image one = Resample(source, target.width, target.height, filter, 1);
                // One axis at a time needs no intermediate rows: the same bytes
                // as the two passes through their ring.
                const Image wide = Resample(source, target.width, source.height, filter, 1);
                EXPECT_EQ(Resample(wide, target.width, target.height, filter, 1).pixels, one.pixels)
                    << static_cast<int>(filter) << " to " << target.width << "x" << target.height;
                for (int workers : {2, 3, 0}) {
                    EXPECT_EQ(Resample(source, target.width, target.height, filter, workers).pixels, one.pixels)
                        << static_cast<int>(filter) << " to " << target.width << "x" << target.height << " with "
                        << workers << " workers";
                }
            }
        }
    }
}

// The rows of an image in memory from a given row on, as a decoder that
// skipped the ones above gives them.
class RowsFrom : public RowProducer {
public:
    // Holds a reference to the image, so the image must outlive the producer. next_ starts at
    // first and advances by one for each row handed out.
    RowsFrom(const Image& image, int first) : image_(image), next_(first) {}
    // Copies width × bytes-per-pixel bytes into each row, so any padding in the destination rows
    // is left untouched.
    void ReadRows(uint8_t* const* rows, int count) override {
        for (int i = 0; i < count; ++i, ++next_)
            std::memcpy(rows[i], image_.Row(next_), static_cast<size_t>(image_.width) * BytesPerPixel(image_.format));
    }

private:
    const Image& image_;
    int next_;
};

// Bands of the target made by pipelines of their own, each from the source
// rows it reads, fill the target with the bytes of one pipeline: on both
// axes, on one, on none, wherever the split falls.
TEST(ImagingResample, BandsOfTheTargetGiveTheSameBytes) {
    const Size targets[] = {{97, 61}, {211, 333}, {300, 150}, {211, 40}, {211, 150}};
    for (PixelFormat format : {PixelFormat::Bgr24, PixelFormat::Grey8}) {
        const Image source = test_images::PhotoLike(211, 150, 5, format);
        for (Filter filter : {Filter::Lanczos3, Filter::Nearest, Filter::ProjectBlackOnWhite}) {
            for (Size target : targets) {
                const ResamplePlan plan(source.Dimensions(), target, format, filter);
                const Image whole = Resample(source, target.width, target.height, filter, 1);
                // The splits give a one-row first band, a middle split and a one-row last band.
                // For a height of 40, for example, the splits are 1, 13 and 39.
                for (int split : {1, target.height / 3, target.height - 1}) {
                    Image out = AllocateImage(target.width, target.height, format);
                    for (const RowBand& band : {BandOf(plan, 0, split), BandOf(plan, split, target.height)}) {
                        // BandOf gives the first source row that the band needs, and RowsFrom
                        // starts there as a decoder that skipped the rows above would.
                        RowsFrom rows(source, band.source_first);
                        // Both bands write into the same output, and the test expects an empty
                        // result from each Run.
                        EXPECT_TRUE(RowPipeline(plan, rows, 2, band, out).Run().Empty());
                    }
                    EXPECT_EQ(out.pixels, whole.pixels) << static_cast<int>(filter) << " to " << target.width << "x"
                                                        << target.height << " split at " << split;
                }
            }
        }
    }
}

TEST(ImagingResample, TargetOverTheLimitFailsBeforeAnythingIsBuilt) {
    const Image source = test_images::PhotoLike(40, 30);
    struct Case {
        Size target;
        ImageErrorKind kind;
    } cases[] = {
        {{70000, 10}, ImageErrorKind::TooLarge},
        {{10, 65536}, ImageErrorKind::TooLarge},
        {{60000, 60000}, ImageErrorKind::TooLarge},
    };
    for (const Case& c : cases) {
        try {
            Resample(source, c.target.width, c.target.height, Filter::Lanczos3);
            ADD_FAILURE() << c.target.width << "x" << c.target.height << " was made";
        } catch (const ImageError& error) {
            EXPECT_EQ(error.kind(), c.kind) << error.what();
        }
    }
}

TEST(ImagingResample, FlatColourStaysExactlyThatColour) {
    const Size targets[] = {{1, 1}, {13, 9}, {97, 61}, {320, 200}, {40, 90}};
    // The colours include 0, 1, 254 and 255, so any rounding drift or kernel overshoot would show
    // as a change of a single level.
    for (const auto& [b, g, r] : {std::array<uint8_t, 3>{7, 128, 250}, {0, 255, 1}, {254, 3, 100}}) {
        const Image flat = test_images::Filled(80, 50, PixelFormat::Bgr24, b, g, r);
        for (Filter filter : AllFilters()) {
            for (Size target : targets) {
                const Image out = Resample(flat, target.width, target.height, filter);
                const Image expected = test_images::Filled(target.width, target.height, PixelFormat::Bgr24, b, g, r);
                EXPECT_EQ(out.pixels, expected.pixels) << static_cast<int>(filter) << " to " << target.width << "x"
                                                       << target.height << " colour " << int(b) << "," << int(g);
            }
        }
    }
}

// A horizontal ramp of 4 levels per pixel: symmetric kernels reproduce a
// straight line exactly away from the edges, so any shift of the sampling
// grid shows.
TEST(ImagingResample, SamplesAtPixelCentres) {
    // The ramp runs from 10 to 246 in steps of 4, so a straight line stays within byte range.
    Image ramp = core::imaging::AllocateImage(60, 2, PixelFormat::Grey8);
    for (int y = 0; y < 2; ++y) {
        for (int x = 0; x < 60; ++x) ramp.Row(y)[x] = static_cast<uint8_t>(4 * x + 10);
    }
    const Filter centred[] = {Filter::Triangle, Filter::Hermite, Filter::Bell,     Filter::BSpline, Filter::Lanczos3,
                              Filter::Mitchell, Filter::Linear,  Filter::Bilinear, Filter::Bicubic};
    for (Filter filter : centred) {
        for (int width : {15, 20, 240}) {
            const Image out = Resample(ramp, width, 2, filter);
            const double scale = 60.0 / width;
            // The outer fifth on each side is skipped, where edge handling bends the line.
            for (int i = width / 5; i < width - width / 5; ++i) {
                // Output pixel i maps to source position (i + 0.5) × scale − 0.5. For width 20 the
                // scale is 3, so i = 4 maps to 13 and the expected value is 4 × 13 + 10 = 62.
                const double expected = 4 * ((i + 0.5) * scale - 0.5) + 10;
                EXPECT_NEAR(out.Row(1)[i], expected, 1.0)
                    << static_cast<int>(filter) << " width " << width << " at " << i;
            }
        }
    }
}

TEST(ImagingResample, PlainStretchTakesCornersNearestTakesCentres) {
    Image row = core::imaging::AllocateImage(4, 1, PixelFormat::Grey8);
    for (int x = 0; x < 4; ++x) row.Row(0)[x] = static_cast<uint8_t>(10 * (x + 1));
    // Shrinking 10, 20, 30, 40 to two pixels, the plain stretch takes source pixels 0 and 2.
    const Image stretch = Resample(row, 2, 1, Filter::None);
    EXPECT_EQ(stretch.Row(0)[0], 10);
    EXPECT_EQ(stretch.Row(0)[1], 30);
    // The output centres map to 0.5 and 2.5, and the test expects source pixels 1 and 3, so values
    // 20 and 40.
    const Image nearest = Resample(row, 2, 1, Filter::Nearest);
    EXPECT_EQ(nearest.Row(0)[0], 20);
    EXPECT_EQ(nearest.Row(0)[1], 40);
    // Doubling the width repeats each source pixel twice.
    const Image doubled = Resample(row, 8, 1, Filter::Nearest);
    for (int x = 0; x < 8; ++x) EXPECT_EQ(doubled.Row(0)[x], 10 * (x / 2 + 1));
    // The fast linear runs from the same corners as the plain stretch.
    const Image fast = Resample(row, 8, 1, Filter::FastLinear);
    EXPECT_EQ(fast.Row(0)[0], 10);
    // The second output pixel lies halfway between 10 and 20 at source position 0.5, giving 15.
    EXPECT_EQ(fast.Row(0)[1], 15);
}

TEST(ImagingResample, FilteringAveragesWhereInterpolationAliases) {
    Image stripes = core::imaging::AllocateImage(64, 64, PixelFormat::Grey8);
    for (int y = 0; y < 64; ++y) {
        // The stripes run 0, 0, 255, 255 with a period of four pixels, the same as the 64-to-16
        // reduction factor.
        for (int x = 0; x < 64; ++x) stripes.Row(y)[x] = (x / 2) % 2 ? 255 : 0;  // stripes two pixels wide
    }
    const Image filtered = Resample(stripes, 16, 16, Filter::Bilinear);
    const Image nearest = Resample(stripes, 16, 16, Filter::Nearest);
    for (int x = 2; x < 14; ++x) {
        // The averaging filter sees two black and two white pixels per output, so about 128.
        EXPECT_NEAR(filtered.Row(8)[x], 128, 8) << x;
        EXPECT_EQ(nearest.Row(8)[x], 255) << "every centre falls on a white stripe, at " << x;
    }
}

TEST(ImagingResample, ShrinkingToAFewPixelsStillAveragesEverything) {
    // Tens of thousands of taps, each weight a fraction of a fixed-point unit.
    Image stripes = core::imaging::AllocateImage(40000, 1, PixelFormat::Grey8);
    for (int x = 0; x < 40000; ++x) stripes.Row(0)[x] = x % 2 ? 200 : 0;
    for (Filter filter : {Filter::Triangle, Filter::Lanczos3, Filter::BSpline, Filter::Mitchell}) {
        const Image out = Resample(stripes, 2, 1, filter);
        // Alternating 0 and 200 average to 100. Each output pixel spans 20000 source pixels.
        EXPECT_NEAR(out.Row(0)[0], 100, 2) << static_cast<int>(filter);
        EXPECT_NEAR(out.Row(0)[1], 100, 2) << static_cast<int>(filter);
    }
}

TEST(ImagingResample, ProjectionsKeepThinLinesWhenShrinking) {
    Image paper = test_images::Filled(64, 64, PixelFormat::Grey8, 255);
    Image night = test_images::Filled(64, 64, PixelFormat::Grey8, 0);
    for (int y = 0; y < 64; ++y) paper.Row(y)[20] = 0, night.Row(y)[20] = 255;

    // Output column 2 covers source columns 16 to 23, so a plain average of the one black line in
    // eight gives about 7/8 × 255 ≈ 223.
    const uint8_t plain = Resample(paper, 8, 8, Filter::Bilinear).Row(4)[2];
    const uint8_t ink = Resample(paper, 8, 8, Filter::ProjectBlackOnWhite).Row(4)[2];
    const uint8_t wrong_way = Resample(paper, 8, 8, Filter::ProjectWhiteOnBlack).Row(4)[2];
    EXPECT_GT(plain, 200) << "plain averaging washes the line out";
    EXPECT_LT(ink, 64);
    EXPECT_GE(wrong_way, plain);

    EXPECT_LT(Resample(night, 8, 8, Filter::Bilinear).Row(4)[2], 55);
    // On black, the plain average of one white column in eight is about 32, while the matching
    // projection must keep it above 190.
    EXPECT_GT(Resample(night, 8, 8, Filter::ProjectWhiteOnBlack).Row(4)[2], 190);

    // Enlarging there is nothing to lose: they act as the tent.
    const Image photo = test_images::PhotoLike(30, 20, 3);
    // When enlarging, both projections must equal the Bilinear result byte for byte.
    EXPECT_EQ(Resample(photo, 70, 45, Filter::ProjectBlackOnWhite).pixels,
              Resample(photo, 70, 45, Filter::Bilinear).pixels);
}

TEST(ImagingResample, KernelsDifferWhereTheyShould) {
    // A sharp edge enlarged: Lanczos and Catmull-Rom overshoot (clamped),
    // B-spline blurs, and all of them differ from the tent.
    Image edge = test_images::Filled(16, 4, PixelFormat::Grey8, 50);
    for (int y = 0; y < 4; ++y) {
        for (int x = 8; x < 16; ++x) edge.Row(y)[x] = 200;
    }
    // Row 2 of the 64-pixel enlargement of the 50-to-200 edge, returned as a vector for
    // comparison.
    auto row = [&](Filter f) {
        const Image out = Resample(edge, 64, 4, f);
        return std::vector<uint8_t>(out.Row(2), out.Row(2) + 64);
    };
    auto darkest = [&](Filter f) {
        const auto values = row(f);
        return *std::min_element(values.begin(), values.end());
    };
    const auto tent = row(Filter::Bilinear);
    EXPECT_LT(darkest(Filter::Lanczos3), 50);
    EXPECT_LT(darkest(Filter::Bicubic), 50);
    // B-spline has no negative lobes, so its darkest value stays exactly at the dark side's 50.
    EXPECT_EQ(darkest(Filter::BSpline), 50);
    for (Filter f :
         {Filter::Hermite, Filter::Bell, Filter::BSpline, Filter::Lanczos3, Filter::Mitchell, Filter::Bicubic}) {
        EXPECT_NE(row(f), tent) << static_cast<int>(f);
    }
    // Triangle and Bilinear are expected to be the same tent, byte for byte.
    EXPECT_EQ(row(Filter::Triangle), tent);
}

}  // namespace
}  // namespace rotapix
