/*
 * Supplies the list model's caption defaults, thumbnail size rules and equality.
 * BitsForPixelFormat and RowBytes give the buffer sizes that IsWellFormed checks a thumbnail
 * against. The Fields helpers tie each struct's members into a tuple, so every operator== compares
 * members through one list.
 */
#include "core/listfile/list_model.h"

#include <tuple>

#include "core/text.h"

namespace rotapix::core::listfile {

Caption DefaultCaption(CaptionPlace place) {
    Caption caption;
    caption.place = place;
    return caption;
}

// An unknown format gives 0, which IsWellFormed and the reader's descriptor check both treat as a
// rejection.
int32_t BitsForPixelFormat(uint8_t pixelFormat) {
    switch (pixelFormat) {
        case kBlackWhite1: return 1;
        case kPalette8: return 8;
        case kGrey8: return 8;
        case kColour24: return 24;
        default: return 0;
    }
}

uint64_t RowBytes(int64_t width, int64_t bitsPerPixel) {
    if (width <= 0 || bitsPerPixel <= 0) return 0;
    // Bits are rounded up to whole 32-bit words. For example, width 10 at 24 bits is 240 bits;
    // (240 + 31) / 32 = 8 words, times 4 gives 32 bytes, so 30 bytes of pixels get 2 bytes of
    // padding.
    return (static_cast<uint64_t>(width) * static_cast<uint64_t>(bitsPerPixel) + 31) / 32 * 4;
}

bool IsWellFormed(const Thumbnail& t) {
    if (t.width <= 0 || t.height <= 0) return false;
    // The format must be known, and the stored bits per pixel must agree with it.
    if (BitsForPixelFormat(t.pixelFormat) == 0 || t.bitsPerPixel != BitsForPixelFormat(t.pixelFormat)) return false;
    const uint64_t height = static_cast<uint64_t>(t.height);
    if (t.rows.size() != RowBytes(t.width, t.bitsPerPixel) * height) return false;
    if (t.palette.size() != (t.pixelFormat == kPalette8 ? kPaletteBytes : 0)) return false;
    // An alpha plane has one byte per pixel, padded per row like the colour rows.
    return t.alphaRows.size() == (t.hasAlpha ? RowBytes(t.width, 8) * height : 0);
}

std::string ListItem::PathUtf8() const {
    return Utf16ToUtf8(path);
}

void ListItem::SetPathUtf8(std::string_view utf8) {
    path = Utf8ToUtf16(utf8);
}

namespace {

// A member left out of a tie is ignored by the matching operator==.
auto Fields(const Caption& c) {
    return std::tie(c.text, c.charset, c.fontColour, c.fontHeight, c.fontName, c.pitch, c.style, c.background,
                    c.transparent, c.place, c.cut);
}
auto Fields(const Thumbnail& t) {
    return std::tie(t.sourceWidth, t.sourceHeight, t.width, t.height, t.bitsPerPixel, t.pixelFormat, t.hasAlpha, t.rows,
                    t.palette, t.alphaRows);
}
auto Fields(const ListItem& i) {
    return std::tie(i.path, i.thumbnailIndex, i.backgroundColour, i.identifier, i.frameDelay, i.top, i.info, i.bottom);
}
auto Fields(const ListFile& f) {
    return std::tie(f.cellWidth, f.cellHeight, f.topBand, f.bottomBand, f.storeKind, f.thumbnails, f.items);
}

}  // namespace

bool operator==(const Caption& a, const Caption& b) {
    return Fields(a) == Fields(b);
}
bool operator==(const Thumbnail& a, const Thumbnail& b) {
    return Fields(a) == Fields(b);
}
bool operator==(const ListItem& a, const ListItem& b) {
    return Fields(a) == Fields(b);
}
bool operator==(const ListFile& a, const ListFile& b) {
    return Fields(a) == Fields(b);
}

}  // namespace rotapix::core::listfile
