/*
 * Tests the incremental JPEG header check. JpegTester takes bytes through Feed and answers
 * NeedMore until it can decide, Finish settles the verdict at the end of input, and PassesJpegTest
 * answers for a whole buffer at once. A file passes once its header, up to the end of the first
 * start-of-scan segment, is present, however the bytes are sliced. HeaderSize reports the width
 * and height only after a pass.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/listfile/jpeg_check.h"
#include "test_images.h"

namespace rotapix::core::listfile {
namespace {

struct JpegSpec {
    int width = 40;
    int height = 24;
    int components = 3;
    bool progressive = false;
    size_t commentBytes = 0;
};

// Gradient rows, at libjpeg's default quality.
std::string EncodeJpeg(const JpegSpec& spec) {
    test_images::JpegSettings settings(75, spec.progressive);
    // Adds a COM segment of the requested length so the header spans more bytes; 60000 is close to
    // the 16-bit limit on a segment's length.
    if (spec.commentBytes > 0) settings.markers.emplace_back(JPEG_COM, std::string(spec.commentBytes, 'c'));
    std::vector<uint8_t> row(static_cast<size_t>(spec.width * spec.components));
    // The callback refills one shared row buffer for each y and returns it; the values wrap modulo
    // 256.
    return test_images::EncodeJpegRows(spec.width, spec.height, spec.components, settings, [&](int y) {
        for (size_t x = 0; x < row.size(); ++x) row[x] = static_cast<uint8_t>(x * 5 + y * 3);
        return row.data();
    });
}

// Offset just past the segment of the first start-of-scan marker.
size_t HeaderEnd(std::string_view jpeg) {
    // Walks the segments after the 2-byte start marker. Each segment is a marker pair and a
    // big-endian length that counts its own two bytes, so a segment at 2 with length 16 puts the
    // next one at 20.
    size_t at = 2;
    while (at + 4 <= jpeg.size()) {
        const auto byte = [&](size_t i) { return static_cast<uint8_t>(jpeg[i]); };
        const size_t length = byte(at + 2) << 8 | byte(at + 3);
        if (byte(at + 1) == 0xDA) return at + 2 + length;
        at += 2 + length;
    }
    ADD_FAILURE() << "no start of scan";
    return 0;
}

JpegVerdict FeedInSlices(std::string_view bytes, size_t slice) {
    JpegTester tester;
    for (size_t at = 0; at < bytes.size(); at += slice) {
        // The first verdict other than NeedMore ends the feeding; Finish decides only if no such
        // verdict comes.
        const JpegVerdict verdict = tester.Feed(bytes.substr(at, slice));
        if (verdict != JpegVerdict::NeedMore) return verdict;
    }
    return tester.Finish();
}

TEST(JpegTest, AnswersForWholeFilesAndAnySlicing) {
    const std::string colour = EncodeJpeg({});
    const std::string header = colour.substr(0, HeaderEnd(colour));
    struct Case {
        const char* name;
        std::string bytes;
        bool passes;
    } cases[] = {
        {"zero bytes", "", false},
        {"colour", colour, true},
        {"grey", EncodeJpeg({64, 64, 1}), true},
        {"progressive", EncodeJpeg({33, 17, 3, true}), true},
        {"long comment", EncodeJpeg({8, 8, 3, false, 60000}), true},
        {"header without data", header, true},
        {"data cut short", colour.substr(0, header.size() + 9), true},
        {"garbage", "this is not an image at all", false},
        {"PNG", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16), false},
        {"start marker only", "\xFF\xD8", false},
        {"tables only", "\xFF\xD8\xFF\xD9", false},
        {"cut in the header", colour.substr(0, header.size() - 1), false},
    };
    // A header with no scan data, or with 9 bytes of it, passes. Zero bytes, a start marker alone,
    // start and end markers alone, and a header missing its last byte all fail.
    for (const Case& c : cases) {
        EXPECT_EQ(PassesJpegTest(c.bytes), c.passes) << c.name;
        for (size_t slice : {size_t{1}, size_t{7}, size_t{1000}, kJpegTestSliceBytes}) {
            EXPECT_EQ(FeedInSlices(c.bytes, slice), c.passes ? JpegVerdict::Pass : JpegVerdict::Fail)
                << c.name << " in slices of " << slice;
        }
    }
}

TEST(JpegTest, EveryCutInsideTheHeaderFailsAndEveryCutAfterItPasses) {
    for (const JpegSpec& spec : {JpegSpec{}, JpegSpec{20, 20, 3, true}, JpegSpec{9, 9, 1, false, 300}}) {
        const std::string jpeg = EncodeJpeg(spec);
        const size_t end = HeaderEnd(jpeg);
        for (size_t cut = 1; cut <= jpeg.size(); ++cut) {
            // Every cut, from 1 byte to the whole file, passes exactly when it reaches the end of
            // the header.
            ASSERT_EQ(PassesJpegTest(std::string_view(jpeg).substr(0, cut)), cut >= end) << "cut at " << cut;
        }
    }
}

TEST(JpegTest, DecidesWithoutReadingPastTheHeader) {
    const std::string jpeg = EncodeJpeg({640, 480});
    const size_t end = HeaderEnd(jpeg);
    ASSERT_GT(jpeg.size(), end + 1000);
    JpegTester tester;
    // Each byte short of the header's end gives NeedMore and the byte that completes it gives
    // Pass. Finish keeps the Pass although more than 1000 bytes of scan data were never fed.
    for (size_t at = 0; at < end - 1; ++at) ASSERT_EQ(tester.Feed(jpeg.substr(at, 1)), JpegVerdict::NeedMore);
    EXPECT_EQ(tester.Feed(jpeg.substr(end - 1, 1)), JpegVerdict::Pass);
    EXPECT_EQ(tester.Finish(), JpegVerdict::Pass);

    JpegTester early;
    EXPECT_EQ(early.Feed("GIF89a"), JpegVerdict::Fail) << "fails on the first bytes";
}

TEST(JpegTest, GivesTheHeaderSizeOnlyOncePassed) {
    for (const JpegSpec& spec : {JpegSpec{40, 24}, JpegSpec{24, 40, 1}, JpegSpec{33, 33, 3, true}}) {
        const std::string jpeg = EncodeJpeg(spec);
        const size_t end = HeaderEnd(jpeg);
        JpegTester tester;
        tester.Feed(jpeg.substr(0, end - 1));
        EXPECT_EQ(tester.HeaderSize(), JpegHeaderSize{}) << "header not complete yet";
        tester.Feed(jpeg.substr(end - 1));
        EXPECT_EQ(tester.HeaderSize(), (JpegHeaderSize{spec.width, spec.height}));
    }
    JpegTester cut;
    cut.Feed(EncodeJpeg({}).substr(0, 30));
    cut.Finish();
    EXPECT_EQ(cut.HeaderSize(), JpegHeaderSize{}) << "a failed test knows no size";
}

}  // namespace
}  // namespace rotapix::core::listfile
