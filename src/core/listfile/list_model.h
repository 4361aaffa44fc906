#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace rotapix::core::listfile {

// Where a caption is drawn relative to its thumbnail cell.
enum CaptionPlace : uint8_t { kPlaceTop = 0, kPlaceBottom = 1, kPlaceInfo = 2 };

// Windows colour values (0x00BBGGRR).
constexpr uint32_t kColourBlack = 0x00000000;
constexpr uint32_t kColourWhite = 0x00FFFFFF;
constexpr uint32_t kColourYellow = 0x0000FFFF;  // the band behind a drawn info caption

// One caption of an item. The font defaults are the view's own: the
// default character set, black 8-point Tahoma on a transparent band, and
// text too wide for the cell cut at its start.
struct Caption {
    std::u16string text;
    uint8_t charset = 1;  // DEFAULT_CHARSET
    uint32_t fontColour = kColourBlack;
    int32_t fontHeight = -11;         // negative: character height in pixels
    std::string fontName = "Tahoma";  // single-byte characters, as stored
    uint8_t pitch = 0;                // 0 default, 1 variable, 2 fixed
    uint8_t style = 0;                // 1 bold, 2 italic, 4 underline, 8 strike-out
    uint32_t background = kColourWhite;
    uint8_t transparent = 1;  // 0 filled with the background colour
    uint8_t place = kPlaceTop;
    uint8_t cut = 1;  // 0 cut at the end, 1 cut at the start
};

Caption DefaultCaption(CaptionPlace place);

// The stored pixel formats of a thumbnail and their bits per pixel.
enum PixelFormat : uint8_t { kBlackWhite1 = 1, kPalette8 = 2, kGrey8 = 3, kColour24 = 5 };
constexpr size_t kPaletteBytes = 256 * 3;

// A thumbnail as the file stores it: rows bottom-up, each padded to four
// bytes; 24-bit pixels in blue, green, red order.
struct Thumbnail {
    int32_t sourceWidth = 0;
    int32_t sourceHeight = 0;
    int32_t width = 0;
    int32_t height = 0;
    int32_t bitsPerPixel = 24;
    uint8_t pixelFormat = kColour24;
    bool hasAlpha = false;
    std::vector<uint8_t> rows;       // RowBytes(width, bitsPerPixel) * height
    std::vector<uint8_t> palette;    // kPaletteBytes for kPalette8, else empty
    std::vector<uint8_t> alphaRows;  // RowBytes(width, 8) * height when hasAlpha, else empty
};

// Bits per pixel that belong to a pixel format, 0 for an unknown format.
int32_t BitsForPixelFormat(uint8_t pixelFormat);
// Length of one stored row: padded to a multiple of four bytes.
uint64_t RowBytes(int64_t width, int64_t bitsPerPixel);
// True when the pixel buffers have exactly the sizes the header describes.
bool IsWellFormed(const Thumbnail& thumbnail);

struct ListItem {
    std::u16string path;          // UTF-16 so paths outside the system code page survive
    int32_t thumbnailIndex = -1;  // into ListFile::thumbnails, -1 when none was made
    uint32_t backgroundColour = kColourWhite;
    int32_t identifier = -1;
    int32_t frameDelay = 0;
    Caption top = DefaultCaption(kPlaceTop);
    Caption info = DefaultCaption(kPlaceInfo);
    Caption bottom = DefaultCaption(kPlaceBottom);

    std::string PathUtf8() const;
    void SetPathUtf8(std::string_view utf8);
};

struct ListFile {
    int32_t cellWidth = 150;
    int32_t cellHeight = 150;
    int32_t topBand = 0;     // height of the caption band above each cell
    int32_t bottomBand = 0;  // height of the caption band below each cell
    uint8_t storeKind = 1;   // 1: thumbnails reduced, 0: full-size images
    std::vector<Thumbnail> thumbnails;
    std::vector<ListItem> items;
};

bool operator==(const Caption& a, const Caption& b);
bool operator==(const Thumbnail& a, const Thumbnail& b);
bool operator==(const ListItem& a, const ListItem& b);
bool operator==(const ListFile& a, const ListFile& b);

}  // namespace rotapix::core::listfile
