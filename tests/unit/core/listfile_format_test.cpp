/*
 * Pins down the snapshot list file byte for byte and checks how the reader copes with old,
 * foreign, truncated and corrupt input. A file is a 19-byte head followed by a body that is stored
 * either raw or as one zlib stream. The head holds a length-prefixed signature, a version byte and
 * a compression flag. The body holds the cell size and bands, a thumbnail store of fixed
 * descriptors followed by pixel rows, an optional second store and the item records. Bytes builds
 * the expected files field by field, Deflate and Inflate wrap zlib, and the Make helpers and
 * SampleList supply lists for WriteListFile and ReadListFile to round-trip.
 */
#include <gtest/gtest.h>
#include <zlib.h>

#include <ostream>
#include <string>
#include <vector>

#include "core/listfile/body_reader.h"
#include "core/listfile/list_reader.h"
#include "core/listfile/list_writer.h"

namespace rotapix::core::listfile {

// Short forms for failure messages.
void PrintTo(const ListItem& item, std::ostream* os) {
    *os << "{" << item.PathUtf8() << ", thumbnail " << item.thumbnailIndex << "}";
}
void PrintTo(const ListFile& list, std::ostream* os) {
    *os << "{" << list.thumbnails.size() << " thumbnails, " << list.items.size() << " items}";
}

namespace {

// Little-endian bytes built field by field, the way the format tables read.
class Bytes {
public:
    Bytes& U8(uint8_t v) { return Raw(std::string(1, static_cast<char>(v))); }
    // Writes the low byte first, four bytes in all; U64 below is two of these with the low word
    // first, and I32 reuses the same bit pattern.
    Bytes& U32(uint32_t v) {
        for (int shift = 0; shift < 32; shift += 8) data_.push_back(static_cast<char>(v >> shift));
        return *this;
    }
    Bytes& I32(int32_t v) { return U32(static_cast<uint32_t>(v)); }
    Bytes& U64(uint64_t v) { return U32(static_cast<uint32_t>(v)).U32(static_cast<uint32_t>(v >> 32)); }
    Bytes& Zeros(size_t n) { return Raw(std::string(n, '\0')); }
    Bytes& Raw(std::string_view raw) {
        data_.append(raw);
        return *this;
    }
    Bytes& Raw(const std::vector<uint8_t>& raw) { return Raw(std::string(raw.begin(), raw.end())); }
    // Text32 is a byte count followed by the bytes; Wide32 counts UTF-16 units, not bytes, and
    // writes each unit low byte first, so u"ab" takes 4 + 4 bytes.
    Bytes& Text32(std::string_view text) { return I32(static_cast<int32_t>(text.size())).Raw(text); }
    Bytes& Wide32(std::u16string_view text) {
        I32(static_cast<int32_t>(text.size()));
        for (char16_t unit : text) U8(static_cast<uint8_t>(unit)).U8(static_cast<uint8_t>(unit >> 8));
        return *this;
    }
    const std::string& str() const { return data_; }
    size_t size() const { return data_.size(); }

private:
    std::string data_;
};

// The 19-byte head: the length 13, the 13 signature characters, then the version byte at offset 17
// and the compression flag at offset 18.
Bytes Head(uint8_t version, bool compressed) {
    return Bytes().I32(13).Raw("MVIEWSNAPSHOT").U8(version).U8(compressed ? 1 : 0);
}

Bytes& EmptyStore(Bytes& b) {
    return b.Text32("VIRTUALIMAGELIST").U8(1).I32(0);
}

// Every caption block written here starts with a 1 byte; the field order has to match the writer's
// exactly, because the tests compare whole files.
Bytes& CaptionBlock(Bytes& b, const Caption& c) {
    return b.U8(1)
        .Wide32(c.text)
        .U8(c.charset)
        .U32(c.fontColour)
        .I32(c.fontHeight)
        .Text32(c.fontName)
        .U8(c.pitch)
        .U8(c.style)
        .U32(c.background)
        .U8(c.transparent)
        .U8(c.place)
        .U8(c.cut);
}

std::string Deflate(std::string_view raw) {
    // compressBound leaves room for the worst case, and the string is then shrunk to the size
    // compress2 reports it wrote.
    uLongf size = compressBound(raw.size());
    std::string out(size, '\0');
    EXPECT_EQ(compress2(reinterpret_cast<Bytef*>(out.data()), &size, reinterpret_cast<const Bytef*>(raw.data()),
                        raw.size(), Z_DEFAULT_COMPRESSION),
              Z_OK);
    out.resize(size);
    return out;
}

std::string Inflate(std::string_view packed) {
    z_stream z{};
    EXPECT_EQ(inflateInit(&z), Z_OK);
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(packed.data()));
    z.avail_in = static_cast<uInt>(packed.size());
    std::string out;
    int rc = Z_OK;
    // Inflates 4096 bytes at a time until inflate stops returning Z_OK; a clean finish is
    // Z_STREAM_END with no input left over, so trailing bytes or a second stream fail the test.
    while (rc == Z_OK) {
        char slice[4096];
        z.next_out = reinterpret_cast<Bytef*>(slice);
        z.avail_out = sizeof slice;
        rc = inflate(&z, Z_NO_FLUSH);
        out.append(slice, sizeof slice - z.avail_out);
    }
    EXPECT_EQ(rc, Z_STREAM_END);
    EXPECT_EQ(z.avail_in, 0u) << "one stream to the end of the file";
    inflateEnd(&z);
    return out;
}

// Rows are filled with a pattern and zero padding, as a thumbnailer makes them.
Thumbnail MakeThumbnail(int32_t width, int32_t height, uint8_t format, uint8_t seed) {
    Thumbnail t;
    t.sourceWidth = width * 10;
    t.sourceHeight = height * 10;
    t.width = width;
    t.height = height;
    t.pixelFormat = format;
    t.bitsPerPixel = BitsForPixelFormat(format);
    const size_t row = RowBytes(width, t.bitsPerPixel);
    // Only the bytes that hold pixels get the pattern, rounded up to whole bytes: 5 pixels at 24
    // bits fill 15 bytes of a 16-byte row, and 9 pixels at 1 bit fill 2 bytes; the rest of each
    // row stays zero.
    const size_t used = (static_cast<size_t>(width) * t.bitsPerPixel + 7) / 8;
    t.rows.assign(row * height, 0);
    for (int32_t y = 0; y < height; ++y) {
        for (size_t x = 0; x < used; ++x) t.rows[y * row + x] = static_cast<uint8_t>(seed + y * 31 + x * 7);
    }
    if (format == kPalette8) {
        // Each palette byte is i/3, so every three consecutive bytes share one value.
        for (size_t i = 0; i < kPaletteBytes; ++i) t.palette.push_back(static_cast<uint8_t>(i / 3));
    }
    return t;
}

ListItem MakeItem(std::u16string path, std::u16string name, int32_t thumbnail) {
    ListItem item;
    item.path = std::move(path);
    item.bottom.text = std::move(name);
    item.thumbnailIndex = thumbnail;
    // Only items that have a thumbnail get the info caption text, a yellow background and
    // transparency off; the others keep the defaults.
    if (thumbnail >= 0) {
        item.info.text = u"1500 x 1000 x 24 - 0";
        item.info.background = kColourYellow;
        item.info.transparent = 0;
    }
    return item;
}

// Thumbnails and items refer to each other out of order: the first item uses thumbnail 1, the
// second uses none and the third uses thumbnail 0, and the third path contains a non-ASCII
// character.
ListFile SampleList() {
    ListFile list;
    list.topBand = 2;
    list.bottomBand = 17;
    list.thumbnails.push_back(MakeThumbnail(5, 3, kColour24, 1));
    list.thumbnails.push_back(MakeThumbnail(3, 2, kGrey8, 90));
    list.items.push_back(MakeItem(u"C:\\Pictures\\a.jpg", u"a.jpg", 1));
    list.items.push_back(MakeItem(u"C:\\Pictures\\b.jpg", u"b.jpg", -1));
    list.items.push_back(MakeItem(u"D:\\k\u00e9pek\\c.jpg", u"c.jpg", 0));
    return list;
}

std::string Body(const std::string& file) {
    // Drops the 19-byte head and returns the body, which in a compressed file is the zlib stream.
    return file.substr(19);
}

TEST(ListFileWriter, EmptyListIsHeadCellsEmptyStoreAndNoItems) {
    // A default ListFile writes 150x150 cells, two zero bands and a 1 byte, then an empty store, a
    // zero second-store flag and a zero item count.
    const std::string expected = EmptyStore(Head(4, false).I32(150).I32(150).I32(0).I32(0).U8(1))
                                     .U8(0)  // no second store
                                     .I32(0)
                                     .str();
    EXPECT_EQ(WriteListFile(ListFile{}, false), expected);

    const std::string packed = WriteListFile(ListFile{}, true);
    ASSERT_GT(packed.size(), 21u);
    EXPECT_EQ(packed.substr(0, 19), Head(4, true).str());
    // 78 9C is the zlib header written at the default level, so the body is a single zlib stream
    // with no extra framing.
    EXPECT_EQ(packed.substr(19, 2), std::string("\x78\x9C")) << "zlib stream at the default level";
    EXPECT_EQ(Inflate(Body(packed)), Body(expected));

    for (const std::string& file : {expected, packed}) {
        const ReadResult read = ReadListFile(file);
        EXPECT_EQ(read.status, ReadStatus::Ok);
        EXPECT_EQ(read.version, 4);
        EXPECT_EQ(read.list, ListFile{});
    }
}

TEST(ListFileWriter, ItemsNeverDisplayedHaveNoThumbnailsAndExactRecords) {
    ListFile list;
    list.items.push_back(MakeItem(u"C:\\a.jpg", u"a.jpg", -1));
    list.items.push_back(MakeItem(u"C:\\b.jpg", u"b.jpg", -1));
    list.items[1].backgroundColour = 0x00123456;
    list.items[1].top.style = 3;

    Bytes expected = Head(4, false).I32(150).I32(150).I32(0).I32(0).U8(1);
    EmptyStore(expected).U8(0).I32(2);
    for (const ListItem& item : list.items) {
        // A version 4 item record holds the thumbnail index, the background colour, the path, two
        // I32 fields written here as -1 and 0, three caption blocks and a parameters flag of 0.
        expected.I32(-1).U32(item.backgroundColour).Wide32(item.path).I32(-1).I32(0);
        CaptionBlock(expected, item.top);
        CaptionBlock(expected, item.info);
        CaptionBlock(expected, item.bottom).U8(0);
    }
    EXPECT_EQ(WriteListFile(list, false), expected.str());
    EXPECT_EQ(ReadListFile(expected.str()).list, list);
}

TEST(ListFileWriter, ThumbnailStoreHasDescriptorsThenPixelData) {
    ListFile list = SampleList();
    list.items.resize(1);
    const Thumbnail& colour = list.thumbnails[0];
    const Thumbnail& grey = list.thumbnails[1];
    ASSERT_EQ(colour.rows.size(), 16u * 3) << "15 bytes of pixels padded to 16";
    ASSERT_EQ(grey.rows.size(), 4u * 2);

    Bytes expected = Head(4, false).I32(150).I32(150).I32(2).I32(17).U8(1);
    expected.Text32("VIRTUALIMAGELIST").U8(1).I32(2);
    uint64_t offset = 0;
    for (const Thumbnail* t : {&colour, &grey}) {
        // Each descriptor is 56 bytes: the data offset, the data size and 8 zero bytes, then the
        // source size, an alpha flag and padding, then the size, the bits per pixel, the pixel
        // format and padding. The offsets run 0 and then 48, because the colour rows take 48
        // bytes.
        expected.U64(offset).U64(t->rows.size()).Zeros(8);
        expected.I32(t->sourceWidth).I32(t->sourceHeight).U8(0).Zeros(3);
        expected.I32(t->width).I32(t->height).I32(t->bitsPerPixel).U8(t->pixelFormat).Zeros(7);
        offset += t->rows.size();
    }
    // All pixel data follows the descriptors in descriptor order, and after it come the
    // second-store flag and the item count.
    expected.Raw(colour.rows).Raw(grey.rows).U8(0).I32(1);
    const ListItem& item = list.items[0];
    expected.I32(1).U32(kColourWhite).Wide32(item.path).I32(-1).I32(0);
    CaptionBlock(expected, item.top);
    CaptionBlock(expected, item.info);
    CaptionBlock(expected, item.bottom).U8(0);

    EXPECT_EQ(WriteListFile(list, false), expected.str());
}

TEST(ListFileRoundTrip, EveryFieldSurvivesBothEncodings) {
    ListFile list = SampleList();
    Thumbnail palette = MakeThumbnail(4, 4, kPalette8, 7);
    Thumbnail mono = MakeThumbnail(9, 2, kBlackWhite1, 200);
    mono.hasAlpha = true;
    // Alpha rows are sized as 9 pixels at 8 bits each even though the image has 1 bit per pixel,
    // and the single 128 checks that alpha values are kept as given.
    mono.alphaRows.assign(RowBytes(9, 8) * 2, 0);
    mono.alphaRows[3] = 128;
    list.thumbnails.push_back(palette);
    list.thumbnails.push_back(mono);
    list.items[1].thumbnailIndex = 3;
    // Outside the system code page, with a surrogate pair; also a lone
    // surrogate, which NTFS allows and UTF-8 could not carry.
    list.items[1].SetPathUtf8("C:\\\xe5\x86\x99\xe7\x9c\x9f\\\xf0\x9f\x98\x80 \xc5\x91.jpg");
    list.items[2].path += u'\xD800';
    list.items[2].top.fontName = "Courier New";
    list.items[2].identifier = 7;
    list.items[2].frameDelay = 40;
    // Both encodings must give back an equal list, drop no thumbnails and report the compression
    // flag they were written with.
    for (bool compressed : {false, true}) {
        const ReadResult read = ReadListFile(WriteListFile(list, compressed));
        EXPECT_EQ(read.status, ReadStatus::Ok) << read.reason;
        EXPECT_EQ(read.compressed, compressed);
        EXPECT_EQ(read.droppedThumbnails, 0u);
        EXPECT_EQ(read.list, list);
    }
    EXPECT_EQ(list.items[1].PathUtf8(), "C:\\\xe5\x86\x99\xe7\x9c\x9f\\\xf0\x9f\x98\x80 \xc5\x91.jpg");
}

// One item record of an older version: no parameters flag before version 4.
Bytes& OldItem(Bytes& b, int version, std::string_view path) {
    // Before version 4 there is no parameters flag; version 1 stores the path as 8-bit text, and
    // later versions store it as UTF-16 with each byte widened to one unit.
    b.I32(-1).U32(kColourWhite);
    if (version == 1) {
        b.Text32(path);
    } else {
        b.Wide32(std::u16string(path.begin(), path.end()));
    }
    b.I32(-1).I32(0);
    Caption info = DefaultCaption(kPlaceInfo);
    info.text = u"info";
    CaptionBlock(b, DefaultCaption(kPlaceTop));
    CaptionBlock(b, info);
    return CaptionBlock(b, DefaultCaption(kPlaceBottom));
}

TEST(ListFileReader, ReadsOlderVersions) {
    for (int version = 1; version <= 3; ++version) {
        // Versions 1 and 2 hold only the cell size; version 3 adds the two band fields, so topBand
        // reads as 5 only there.
        Bytes body = Bytes().I32(120).I32(100);
        if (version == 3) body.I32(5).I32(6);
        EmptyStore(body).U8(0).I32(2);
        OldItem(body, version, "C:\\a.jpg");
        OldItem(body, version, "C:\\b.jpg");
        for (bool compressed : {false, true}) {
            const std::string file = Head(version, compressed).str() + (compressed ? Deflate(body.str()) : body.str());
            const ReadResult read = ReadListFile(file);
            ASSERT_EQ(read.status, ReadStatus::Ok) << "version " << version << ": " << read.reason;
            EXPECT_EQ(read.version, version);
            EXPECT_EQ(read.list.cellWidth, 120);
            EXPECT_EQ(read.list.topBand, version == 3 ? 5 : 0);
            EXPECT_EQ(read.list.storeKind, 1);
            ASSERT_EQ(read.list.items.size(), 2u);
            EXPECT_EQ(read.list.items[1].path, u"C:\\b.jpg");
            EXPECT_EQ(read.list.items[1].info.text, u"info");
        }
    }
}

TEST(ListFileReader, VersionOnePathsGoThroughTheCodePageHook) {
    Bytes body = Bytes().I32(150).I32(150);
    EmptyStore(body).U8(0).I32(1);
    // 0xE9 is é in Latin-1. With no hook the reader widens the bytes as Latin-1, and a supplied
    // hook's result is used as it stands, brackets included.
    OldItem(body, 1, "C:\\k\xe9p.jpg");
    const std::string file = Head(1, false).str() + body.str();
    EXPECT_EQ(ReadListFile(file).list.items.at(0).path, u"C:\\k\u00e9p.jpg") << "Latin-1 by default";
    const auto hook = [](std::string_view ansi) { return u"[" + Latin1ToUtf16(ansi) + u"]"; };
    EXPECT_EQ(ReadListFile(file, hook).list.items.at(0).path, u"[C:\\k\u00e9p.jpg]");
}

TEST(ListFileReader, ForeignFilesAreNotRead) {
    // A PNG signature, a wrong last letter in the signature, a length of 12 with 12 letters, and a
    // single byte must all give WrongSignature with version 0 and no items, whereas a truncated
    // valid file counts as damaged.
    for (std::string_view bytes : {std::string_view("\x89PNG\r\n\x1a\n0000000000000000", 24),
                                   std::string_view("\x0d\0\0\0MVIEWSNAPSHOX\x04\x00", 19),
                                   std::string_view("\x0c\0\0\0MVIEWSNAPSHO\x04\x00", 18), std::string_view("x")}) {
        const ReadResult read = ReadListFile(bytes);
        EXPECT_EQ(read.status, ReadStatus::WrongSignature);
        EXPECT_EQ(read.version, 0);
        EXPECT_TRUE(read.list.items.empty());
    }
}

TEST(ListFileReader, UnknownHeadValuesAreDamage) {
    std::string valid = WriteListFile(SampleList(), false);
    // At offset 17, the version byte, the values 0 and 5 are unknown; at offset 18, the
    // compression flag, the value 2 is unknown. Each must give Damaged with a reason and no items.
    for (auto [at, value] : {std::pair{17, 0}, {17, 5}, {18, 2}}) {
        std::string file = valid;
        file[at] = static_cast<char>(value);
        const ReadResult read = ReadListFile(file);
        EXPECT_EQ(read.status, ReadStatus::Damaged) << at << "=" << value;
        EXPECT_FALSE(read.reason.empty());
        EXPECT_TRUE(read.list.items.empty());
    }
}

// Size of the file up to and including item record i-1, for each i.
std::vector<size_t> ItemRecordEnds(const ListFile& list) {
    std::vector<size_t> ends;
    ListFile prefix = list;
    // The item count is a fixed-width I32 and the items come last, so a file holding the first i
    // items is exactly as long as the full file up to the end of item i-1's record.
    for (size_t i = 1; i <= list.items.size(); ++i) {
        prefix.items.assign(list.items.begin(), list.items.begin() + i);
        ends.push_back(WriteListFile(prefix, false).size());
    }
    return ends;
}

TEST(ListFileReader, EveryCutKeepsTheCompleteItemsBeforeIt) {
    const ListFile list = SampleList();
    const std::string file = WriteListFile(list, false);
    const std::vector<size_t> ends = ItemRecordEnds(list);
    ASSERT_EQ(ends.back(), file.size());
    // Every cut, from 0 bytes upward, is Damaged and returns exactly the items whose records end
    // at or before the cut, each equal to the original.
    for (size_t cut = 0; cut < file.size(); ++cut) {
        const ReadResult read = ReadListFile(std::string_view(file).substr(0, cut));
        ASSERT_EQ(read.status, ReadStatus::Damaged) << "cut at " << cut;
        EXPECT_FALSE(read.reason.empty());
        size_t complete = 0;
        while (complete < ends.size() && ends[complete] <= cut) ++complete;
        ASSERT_EQ(read.list.items.size(), complete) << "cut at " << cut;
        for (size_t i = 0; i < complete; ++i) EXPECT_EQ(read.list.items[i], list.items[i]) << "cut at " << cut;
    }
}

TEST(ListFileReader, EveryCutOfACompressedFileIsDamageWithATrustedPrefix) {
    const ListFile list = SampleList();
    const std::string file = WriteListFile(list, true);
    // For compressed files only a bound is checked: the items returned must be no more than the
    // list's and must match its start.
    for (size_t cut = 0; cut < file.size(); ++cut) {
        const ReadResult read = ReadListFile(std::string_view(file).substr(0, cut));
        ASSERT_EQ(read.status, ReadStatus::Damaged) << "cut at " << cut;
        ASSERT_LE(read.list.items.size(), list.items.size());
        for (size_t i = 0; i < read.list.items.size(); ++i) EXPECT_EQ(read.list.items[i], list.items[i]);
    }
    // Cut inside the check value: every item is there, but the file is not sound.
    const ReadResult read = ReadListFile(std::string_view(file).substr(0, file.size() - 2));
    EXPECT_EQ(read.status, ReadStatus::Damaged);
    EXPECT_EQ(read.list.items.size(), list.items.size());
}

ListFile ManyItems(size_t count) {
    ListFile list;
    for (size_t i = 0; i < count; ++i) {
        const std::u16string name = u"image" + Latin1ToUtf16(std::to_string(i * 7919 % 100003)) + u".jpg";
        list.items.push_back(MakeItem(u"C:\\Pictures\\" + name, name, -1));
    }
    return list;
}

TEST(ListFileReader, CorruptCompressedDataKeepsWhatInflatedBeforeIt) {
    const ListFile list = ManyItems(3000);
    const std::string good = WriteListFile(list, true);
    std::string bad = good;
    // Inverts 64 bytes in the middle of the compressed file; more than 100 items but fewer than
    // all must come back, each equal to the original.
    for (size_t i = bad.size() / 2; i < bad.size() / 2 + 64; ++i) bad[i] = static_cast<char>(~bad[i]);
    const ReadResult read = ReadListFile(bad);
    EXPECT_EQ(read.status, ReadStatus::Damaged);
    EXPECT_GT(read.list.items.size(), 100u);
    EXPECT_LT(read.list.items.size(), list.items.size());
    for (size_t i = 0; i < read.list.items.size(); ++i) ASSERT_EQ(read.list.items[i], list.items[i]);

    std::string wrongCheck = good;
    // Flipping one bit of the check value leaves the data inflatable, so every item is returned
    // while the status and the reason report damage.
    wrongCheck.back() = static_cast<char>(wrongCheck.back() ^ 1);
    const ReadResult checked = ReadListFile(wrongCheck);
    EXPECT_EQ(checked.status, ReadStatus::Damaged);
    EXPECT_EQ(checked.reason, "the compressed data is damaged");
    EXPECT_EQ(checked.list.items.size(), list.items.size());

    EXPECT_EQ(ReadListFile(good + "trailing").status, ReadStatus::Ok) << "bytes after the stream are ignored";
}

TEST(ListFileReader, HugeCountsAndLengthsStopAtTheData) {
    const auto store = [](int32_t count) { return Bytes().Text32("VIRTUALIMAGELIST").U8(1).I32(count); };
    const auto file = [](const Bytes& body) { return Head(4, false).str() + body.str(); };
    const Bytes cells = Bytes().I32(150).I32(150).I32(0).I32(0).U8(1);
    // Each case declares a count or length far beyond the bytes that follow. These are 0x7FFFFFFF
    // items or thumbnails, 2^20 thumbnails, a huge store signature, path lengths that are huge,
    // 2^20 or -5, and a descriptor that claims 0xFFFFFFFF bytes of pixels with zeros in its other
    // 40 bytes. Every case must end as Damaged with no items.
    struct Case {
        std::string name;
        std::string bytes;
    } cases[] = {
        {"items", file(Bytes(cells).Raw(store(0).str()).U8(0).I32(0x7FFFFFFF))},
        {"thumbnails", file(Bytes(cells).Raw(store(0x7FFFFFFF).str()))},
        {"thumbnails in range", file(Bytes(cells).Raw(store(1 << 20).str()))},
        {"store signature", file(Bytes(cells).I32(0x7FFFFFFF))},
        {"path", file(Bytes(cells).Raw(store(0).str()).U8(0).I32(1).I32(-1).U32(0).I32(0x7FFFFFFF))},
        {"path in range", file(Bytes(cells).Raw(store(0).str()).U8(0).I32(1).I32(-1).U32(0).I32(1 << 20))},
        {"negative path", file(Bytes(cells).Raw(store(0).str()).U8(0).I32(1).I32(-1).U32(0).I32(-5))},
        {"pixel data", file(Bytes(cells).Raw(store(1).str()).U64(0).U64(0xFFFFFFFFu).Zeros(40))},
    };
    for (const Case& c : cases) {
        const ReadResult read = ReadListFile(c.bytes);
        EXPECT_EQ(read.status, ReadStatus::Damaged) << c.name;
        EXPECT_TRUE(read.list.items.empty()) << c.name;
    }
}

TEST(ListFileReader, InflatedSizeIsCapped) {
    const std::string packed = Deflate(std::string(1 << 20, '\0'));
    // A megabyte of zeros inflated under a 100000-byte cap stops with TooLarge on a 200000-byte
    // skip; with a 2 MiB cap the whole megabyte can be skipped and the stream ends cleanly.
    BodyReader capped(packed, true, 100000);
    EXPECT_FALSE(capped.Skip(200000));
    EXPECT_EQ(capped.Stopped(), BodyReader::Stop::TooLarge);
    BodyReader roomy(packed, true, 2 << 20);
    EXPECT_TRUE(roomy.Skip(1 << 20));
    EXPECT_EQ(roomy.VerifyEnd(), BodyReader::Stop::None);
}

TEST(ListFileReader, UnsoundThumbnailsAreDroppedAndTheirItemsLoseThem) {
    const ListFile list = SampleList();  // item 0 -> thumbnail 1, item 2 -> thumbnail 0
    std::string file = WriteListFile(list, false);
    // This is the position just past the store's signature text, its kind byte and its thumbnail
    // count, where the first 56-byte descriptor begins; byte 48 of that descriptor is the pixel
    // format.
    const size_t store = file.find("VIRTUALIMAGELIST") + 16 + 1 + 4;
    file[store + 48] = 9;  // first descriptor: unknown pixel format
    ReadResult read = ReadListFile(file);
    EXPECT_EQ(read.status, ReadStatus::Ok);
    EXPECT_EQ(read.droppedThumbnails, 1u);
    ASSERT_EQ(read.list.thumbnails.size(), 1u);
    EXPECT_EQ(read.list.thumbnails[0], list.thumbnails[1]);
    // Dropping thumbnail 0 renumbers the rest: the first item's reference to 1 becomes 0, and the
    // third item's reference to the dropped thumbnail becomes -1, though the item itself is kept.
    EXPECT_EQ(read.list.items[0].thumbnailIndex, 0);
    EXPECT_EQ(read.list.items[2].thumbnailIndex, -1);
    EXPECT_EQ(read.list.items[2].path, list.items[2].path);
}

TEST(ListFileReader, AnOpaqueAlphaPlaneIgnoresItsRows) {
    const auto file = [](uint8_t opaque) {
        Bytes b = Head(4, false).I32(150).I32(150).I32(0).I32(0).U8(1);
        b.Text32("VIRTUALIMAGELIST").U8(1).I32(1);
        // One 3x1 grey thumbnail at 8 bits with the alpha flag set; its 9 data bytes are one
        // 4-byte row, a one-byte opaque marker and 4 alpha bytes.
        b.U64(0).U64(4 + 1 + 4).Zeros(8).I32(30).I32(10).U8(1).Zeros(3).I32(3).I32(1).I32(8).U8(kGrey8).Zeros(7);
        b.Raw(std::string("\x10\x20\x30\x00", 4)).U8(opaque).Raw("\x01\x02\x03\x04");
        b.U8(0).I32(1).I32(0).U32(kColourWhite).Wide32(u"C:\\a.jpg").I32(-1).I32(0);
        for (CaptionPlace place : {kPlaceTop, kPlaceInfo, kPlaceBottom}) CaptionBlock(b, DefaultCaption(place));
        return b.U8(0).str();
    };
    ReadResult read = ReadListFile(file(1));
    ASSERT_EQ(read.status, ReadStatus::Ok) << read.reason;
    ASSERT_EQ(read.list.thumbnails.size(), 1u);
    EXPECT_TRUE(read.list.thumbnails[0].hasAlpha);
    // With the marker at 1 the stored alpha bytes are ignored: the 3 pixel positions read as 255
    // and the padding byte as 0.
    EXPECT_EQ(read.list.thumbnails[0].alphaRows, (std::vector<uint8_t>{255, 255, 255, 0}));
    EXPECT_EQ(read.list.items.at(0).thumbnailIndex, 0);

    read = ReadListFile(file(0));
    EXPECT_EQ(read.list.thumbnails.at(0).alphaRows, (std::vector<uint8_t>{1, 2, 3, 4}));

    // A marker of 7 drops the thumbnail, and the item that referred to it loses its reference.
    read = ReadListFile(file(7));
    EXPECT_EQ(read.status, ReadStatus::Ok);
    EXPECT_EQ(read.droppedThumbnails, 1u);
    EXPECT_EQ(read.list.items.at(0).thumbnailIndex, -1);
}

TEST(ListFileReader, ASecondStoreIsReadPast) {
    ListFile list = SampleList();
    list.thumbnails.resize(1);
    list.items.resize(2);
    list.items[0].thumbnailIndex = 0;
    const Thumbnail& t = list.thumbnails[0];
    Bytes b = Head(4, false).I32(150).I32(150).I32(2).I32(17).U8(1);
    // Both stores hold the same thumbnail, but only the first store reaches the result, which ends
    // up with one thumbnail.
    for (int store = 0; store < 2; ++store) {
        if (store == 1) b.U8(1);  // second-store flag
        b.Text32("VIRTUALIMAGELIST").U8(1).I32(1);
        b.U64(0).U64(t.rows.size()).Zeros(8).I32(t.sourceWidth).I32(t.sourceHeight).U8(0).Zeros(3);
        b.I32(t.width).I32(t.height).I32(24).U8(kColour24).Zeros(7).Raw(t.rows);
    }
    b.I32(2);
    for (const ListItem& item : list.items) {
        // With a second store present, each item record has one more I32 after the thumbnail
        // index, written as 0 here.
        b.I32(item.thumbnailIndex).I32(0).U32(item.backgroundColour).Wide32(item.path).I32(-1).I32(0);
        CaptionBlock(b, item.top);
        CaptionBlock(b, item.info);
        CaptionBlock(b, item.bottom).U8(0);
    }
    const ReadResult read = ReadListFile(b.str());
    EXPECT_EQ(read.status, ReadStatus::Ok) << read.reason;
    EXPECT_EQ(read.list, list);
}

TEST(ListFileReader, EncoderParametersEndTheReadingAfterTheirItem) {
    const ListFile list = SampleList();
    std::string file = WriteListFile(list, false);
    // The flag is the last byte of the first item's record, one byte before the record end that
    // ItemRecordEnds reports. Reading stops as Damaged after that item, and the item is still
    // returned intact.
    file[ItemRecordEnds(list)[0] - 1] = 1;  // the first item's parameters flag
    const ReadResult read = ReadListFile(file);
    EXPECT_EQ(read.status, ReadStatus::Damaged);
    ASSERT_EQ(read.list.items.size(), 1u);
    EXPECT_EQ(read.list.items[0], list.items[0]);
}

}  // namespace
}  // namespace rotapix::core::listfile
