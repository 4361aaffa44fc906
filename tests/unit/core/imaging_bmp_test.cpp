/*
 * Checks the 24-bit BMP writer and the BMP reader. The writer lays out headers, bottom-up rows
 * padded to four bytes and grey written as colour. It streams its output to a sink in row-sized
 * pieces and stops when the sink refuses. The reader handles palette, packed, bit-field, version 5
 * and OS/2 core layouts and keeps the whole rows of a truncated file. For bad input it raises only
 * decoding or size errors, and random damage to valid files must never crash it.
 */
#include <gtest/gtest.h>

#include <random>

#include "core/imaging/bmp_encoder.h"
#include "core/imaging/decode.h"
#include "test_images.h"

namespace rotapix {
namespace {

using namespace core::imaging;

// Reads four little-endian bytes; the top byte is widened first so the shift by 24 stays unsigned.
uint32_t U32(const std::string& b, size_t at) {
    return static_cast<uint8_t>(b[at]) | static_cast<uint8_t>(b[at + 1]) << 8 | static_cast<uint8_t>(b[at + 2]) << 16 |
           static_cast<uint32_t>(static_cast<uint8_t>(b[at + 3])) << 24;
}
uint16_t U16(const std::string& b, size_t at) {
    return static_cast<uint16_t>(static_cast<uint8_t>(b[at]) | static_cast<uint8_t>(b[at + 1]) << 8);
}

TEST(ImagingBmp, WritesA24BitBottomUpFileWithPaddedRows) {
    Image image = test_images::Filled(5, 3, PixelFormat::Bgr24, 1, 2, 3);
    image.Row(0)[0] = 10;  // top-left pixel's blue
    image.Row(2)[0] = 20;  // bottom-left pixel's blue
    const std::string file = EncodeBmp24(image);

    const uint32_t row = 16;  // 5 pixels of 3 bytes, padded to 4
    // 54 bytes of file and info headers, then three rows of 16 bytes.
    ASSERT_EQ(file.size(), 54 + row * 3);
    EXPECT_EQ(file.substr(0, 2), "BM");
    EXPECT_EQ(U32(file, 2), file.size());  // bfSize
    EXPECT_EQ(U32(file, 6), 0u);           // reserved
    EXPECT_EQ(U32(file, 10), 54u);         // bfOffBits
    EXPECT_EQ(U32(file, 14), 40u);         // biSize
    EXPECT_EQ(static_cast<int32_t>(U32(file, 18)), 5);
    EXPECT_EQ(static_cast<int32_t>(U32(file, 22)), 3);  // positive: bottom-up
    EXPECT_EQ(U16(file, 26), 1);                        // planes
    EXPECT_EQ(U16(file, 28), 24);
    EXPECT_EQ(U32(file, 30), 0u);  // BI_RGB
    EXPECT_EQ(U32(file, 34), row * 3);
    EXPECT_EQ(U32(file, 46), 0u);  // no palette
    EXPECT_EQ(static_cast<uint8_t>(file[54]), 20) << "first row in the file is the bottom one";
    EXPECT_EQ(static_cast<uint8_t>(file[54 + 2 * row]), 10);
    // Byte 15 of each row is the one byte of padding after 5 × 3 = 15 pixel bytes.
    for (uint32_t y = 0; y < 3; ++y) EXPECT_EQ(file[54 + y * row + 15], '\0') << "padding of row " << y;
}

TEST(ImagingBmp, StreamsHeadersThenRowsAndStopsWhenTheSinkFails) {
    const Image image = test_images::PhotoLike(37, 21, 8);
    std::vector<size_t> pieces;
    std::string streamed;
    EXPECT_TRUE(WriteBmp24(image, [&](const uint8_t* data, size_t size) {
        pieces.push_back(size);
        streamed.append(reinterpret_cast<const char*>(data), size);
        return true;
    }));
    EXPECT_EQ(streamed, EncodeBmp24(image));
    EXPECT_EQ(streamed.size(), Bmp24FileSize(image.Dimensions()));
    // This small image fits in one piece, so there are exactly two writes.
    ASSERT_EQ(pieces.size(), 2u);  // the headers, then the rows in one piece
    EXPECT_EQ(pieces[0], 54u);

    // Large images go out in pieces of whole rows: 3000 x 3 bytes per row, 29 rows in 256 KiB.
    const Image wide = test_images::Filled(3000, 100, PixelFormat::Grey8, 77);
    pieces.clear();
    streamed.clear();
    EXPECT_TRUE(WriteBmp24(wide, [&](const uint8_t* data, size_t size) {
        pieces.push_back(size);
        streamed.append(reinterpret_cast<const char*>(data), size);
        return true;
    }));
    EXPECT_EQ(pieces, (std::vector<size_t>{54, 29 * 9000, 29 * 9000, 29 * 9000, 13 * 9000}));
    EXPECT_EQ(streamed, EncodeBmp24(wide));
    // Grey 77 is written to all three channels, and 9000-byte rows need no padding, so the file
    // ends in 77.
    EXPECT_EQ(static_cast<uint8_t>(streamed.back()), 77);

    int calls = 0;
    // The sink accepts the headers and the first row piece, refuses the third call, and the writer
    // then returns false.
    EXPECT_FALSE(WriteBmp24(wide, [&](const uint8_t*, size_t) { return ++calls < 3; }));
    EXPECT_EQ(calls, 3) << "nothing more after the sink refused";
}

TEST(ImagingBmp, RoundTripsColourAndWritesGreyAsColour) {
    const Image photo = test_images::PhotoLike(37, 21, 8);
    const DecodedImage back = DecodeBmp(EncodeBmp24(photo));
    EXPECT_FALSE(back.damaged);
    EXPECT_EQ(back.image.Dimensions(), (Size{37, 21}));
    EXPECT_EQ(back.image.pixels, photo.pixels);

    const Image grey = test_images::PhotoLike(9, 4, 8, PixelFormat::Grey8);
    // Grey is written as colour, so it reads back as Bgr24 with the grey value in blue and red
    // alike.
    const Image colour = DecodeImage(EncodeBmp24(grey)).image;
    ASSERT_EQ(colour.format, PixelFormat::Bgr24);
    for (int x = 0; x < 9; ++x) {
        EXPECT_EQ(colour.Row(3)[3 * x], grey.Row(3)[x]);
        EXPECT_EQ(colour.Row(3)[3 * x + 2], grey.Row(3)[x]);
    }
    EXPECT_THROW(EncodeBmp24(Image{}), ImageError);
}

// A BMP as other programs write it: info header of `header_size` bytes,
// `extra` after it (masks or palette), then the rows as given.
std::string MakeBmp(int width, int height, int bits, uint32_t compression, const std::string& extra,
                    const std::string& rows, uint32_t header_size = 40, uint32_t colours_used = 0) {
    // 14 bytes of file header plus the info header; the pixel offset at byte 10 points past
    // `extra`.
    std::string file(14 + header_size, '\0');
    auto put = [&file](size_t at, uint32_t v, int n) {
        for (int i = 0; i < n; ++i) file[at + i] = static_cast<char>(v >> (8 * i));
    };
    file[0] = 'B', file[1] = 'M';
    put(10, static_cast<uint32_t>(file.size() + extra.size()), 4);
    put(14, header_size, 4);
    put(18, static_cast<uint32_t>(width), 4);
    put(22, static_cast<uint32_t>(height), 4);
    put(26, 1, 2);
    put(28, static_cast<uint32_t>(bits), 2);
    put(30, compression, 4);
    put(46, colours_used, 4);
    file += extra + rows;
    // The total size goes in last, once `extra` and the rows have been appended.
    put(2, static_cast<uint32_t>(file.size()), 4);
    return file;
}

std::string Bytes(std::initializer_list<int> values) {
    std::string s;
    for (int v : values) s += static_cast<char>(v);
    return s;
}

void ExpectPixel(const Image& image, int x, int y, int b, int g, int r) {
    const uint8_t* p = image.Row(y) + 3 * x;
    EXPECT_EQ(p[0], b) << x << "," << y;
    EXPECT_EQ(p[1], g) << x << "," << y;
    EXPECT_EQ(p[2], r) << x << "," << y;
}

TEST(ImagingBmp, ReadsOtherDepthsAndOrientations) {
    // 8-bit with a two-colour palette, bottom-up: the first row in the file is the bottom one.
    const std::string palette = Bytes({10, 20, 30, 0, 200, 210, 220, 0});
    // Each row is 3 palette indexes padded to 4 bytes; the first row (1, 0, 1) is the bottom one,
    // so (0, 1) takes entry 1 and (1, 1) takes entry 0.
    Image image = DecodeBmp(MakeBmp(3, 2, 8, 0, palette, Bytes({1, 0, 1, 0, 0, 0, 0, 0}), 40, 2)).image;
    ExpectPixel(image, 0, 1, 200, 210, 220);
    ExpectPixel(image, 1, 1, 10, 20, 30);
    ExpectPixel(image, 0, 0, 10, 20, 30);

    // 1-bit, top-down (negative height), leftmost pixel in the high bit.
    image = DecodeBmp(MakeBmp(10, -1, 1, 0, palette, Bytes({0x80, 0x40, 0, 0}))).image;
    ExpectPixel(image, 0, 0, 200, 210, 220);
    ExpectPixel(image, 1, 0, 10, 20, 30);
    ExpectPixel(image, 9, 0, 200, 210, 220);

    // 4-bit.
    image = DecodeBmp(MakeBmp(2, 1, 4, 0, palette, Bytes({0x01, 0, 0, 0}), 40, 2)).image;
    ExpectPixel(image, 0, 0, 10, 20, 30);
    ExpectPixel(image, 1, 0, 200, 210, 220);

    // 32-bit BGRX; 16-bit 5-5-5 by default and 5-6-5 by bit fields.
    image = DecodeBmp(MakeBmp(1, 1, 32, 0, "", Bytes({1, 2, 3, 99}))).image;
    // The fourth byte of a 32-bit pixel is ignored.
    ExpectPixel(image, 0, 0, 1, 2, 3);
    image = DecodeBmp(MakeBmp(2, 1, 16, 0, "", Bytes({0x1F, 0x00, 0x00, 0x7C}))).image;
    // 0x001F is full blue and 0x7C00 full red; a full 5-bit field reads as 255.
    ExpectPixel(image, 0, 0, 255, 0, 0);
    ExpectPixel(image, 1, 0, 0, 0, 255);
    const std::string masks_565 = Bytes({0, 0xF8, 0, 0, 0xE0, 0x07, 0, 0, 0x1F, 0, 0, 0});
    // Compression 3 takes its red, green and blue masks from `extra`: 0xF800, 0x07E0 and 0x001F.
    // The pixel 0x07E0 is full green.
    image = DecodeBmp(MakeBmp(1, 1, 16, 3, masks_565, Bytes({0xE0, 0x07, 0, 0}))).image;
    ExpectPixel(image, 0, 0, 0, 255, 0);

    // Version 5 header (124 bytes) with masks inside it, as newer programs write.
    std::string v5 = MakeBmp(1, 1, 32, 3, "", Bytes({0x11, 0x22, 0x33, 0x44}), 124);
    const uint32_t masks[3] = {0x0000FF00, 0x00FF0000, 0xFF000000};  // red, green, blue: BGRA reversed
    for (int i = 0; i < 3; ++i) {
        // The masks go at byte 54, inside the 124-byte header; the pixel reads as 0x44332211, so
        // red is 0x22, green 0x33 and blue 0x44.
        for (int b = 0; b < 4; ++b) v5[54 + 4 * i + b] = static_cast<char>(masks[i] >> (8 * b));
    }
    ExpectPixel(DecodeBmp(v5).image, 0, 0, 0x44, 0x33, 0x22);

    // OS/2 core header: 16-bit sizes, three-byte palette entries.
    std::string core = "BM" + Bytes({0, 0, 0, 0, 0, 0, 0, 0, 32, 0, 0, 0}) +  // size, reserved, pixels at 32
                       Bytes({12, 0, 0, 0, 2, 0, 1, 0, 1, 0, 1, 0}) +         // 2 x 1, 1 plane, 1 bit
                       Bytes({5, 6, 7, 50, 60, 70}) + Bytes({0x40, 0, 0, 0});
    // The pixels start at 32 = 14 + 12 + 6. In 0x40, pixel 0 is bit 7 (entry 0) and pixel 1 is bit
    // 6 (entry 1).
    image = DecodeBmp(core).image;
    ExpectPixel(image, 0, 0, 5, 6, 7);
    ExpectPixel(image, 1, 0, 50, 60, 70);
}

TEST(ImagingBmp, ShortPixelDataKeepsTheRowsThatArrived) {
    const std::string full = EncodeBmp24(test_images::Filled(4, 4, PixelFormat::Bgr24, 9, 9, 9));
    // Rows are 12 bytes, so the file holds two whole rows and 5 bytes of a third.
    const DecodedImage cut = DecodeBmp(full.substr(0, 54 + 12 * 2 + 5));
    EXPECT_TRUE(cut.damaged);
    ExpectPixel(cut.image, 0, 3, 9, 9, 9);  // bottom rows come first
    ExpectPixel(cut.image, 0, 2, 9, 9, 9);
    // The partial third row is dropped even though its first pixel arrived, so it stays zero.
    ExpectPixel(cut.image, 0, 1, 0, 0, 0);
}

TEST(ImagingBmp, UnreadableFilesRaise) {
    const std::string cases[] = {
        "BM",
        MakeBmp(1, 1, 24, 1, "", Bytes({0, 0, 0, 0})),            // RLE8
        MakeBmp(1, 1, 24, 0, "", Bytes({0, 0, 0, 0}), 64 + 200),  // unknown header size
        MakeBmp(1, 1, 7, 0, "", Bytes({0, 0, 0, 0})),
        MakeBmp(0, 1, 24, 0, "", ""),
        MakeBmp(70000, 70000, 24, 0, "", ""),
        MakeBmp(1, 1, 16, 3, Bytes({0x0F, 0xF0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}), Bytes({0, 0, 0, 0})),  // broken mask
        MakeBmp(1, 1, 8, 0, "", "").substr(0, 40),  // palette cut off
    };
    // Each case must throw, and only an ImageError counts; a return fails the test.
    for (const std::string& bytes : cases) {
        try {
            DecodeBmp(bytes);
            ADD_FAILURE() << bytes.size();
        } catch (const ImageError& error) {
            // A file this program cannot use, never a request that could succeed another time.
            EXPECT_TRUE(error.kind() == ImageErrorKind::Undecodable || error.kind() == ImageErrorKind::TooLarge)
                << error.what();
        }
    }
}

TEST(ImagingBmp, DamagedBytesNeverCrash) {
    // A fixed seed makes every run damage the same bytes.
    std::mt19937 random(7);
    const std::string palette(256 * 4, '\x40');
    const std::string seeds[] = {
        EncodeBmp24(test_images::PhotoLike(13, 7)),
        MakeBmp(9, 5, 8, 0, palette, std::string(12 * 5, '\x03'), 40, 256),
        MakeBmp(3, -3, 16, 3, Bytes({0, 0xF8, 0, 0, 0xE0, 0x07, 0, 0, 0x1F, 0, 0, 0}), std::string(24, '\x55')),
    };
    for (const std::string& seed : seeds) {
        for (int round = 0; round < 500; ++round) {
            std::string bytes = seed;
            const int flips = 1 + static_cast<int>(random() % 4);
            // The first two bytes are never changed, so every case still starts with "BM".
            for (int i = 0; i < flips; ++i) bytes[2 + random() % (bytes.size() - 2)] = static_cast<char>(random());
            // Every fourth round also truncates the file, always keeping at least those two bytes.
            if (round % 4 == 0) bytes.resize(2 + random() % (bytes.size() - 2));
            // Only ImageError is caught, so any other exception or a crash fails the test.
            try {
                DecodeBmp(bytes);
            } catch (const ImageError&) {
            }
        }
    }
}

}  // namespace
}  // namespace rotapix
