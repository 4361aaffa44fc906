/*
 * Reads list files. ReadListFile checks the head (signature, version, compression flag) in the raw
 * bytes. It then hands the rest to a BodyReader and a Parser. The Parser walks the body in file
 * order: cell sizes and bands, the thumbnail store, an optional second store, then the items.
 * Every Parser read returns false on failure and records only the first problem. Reading stops at
 * the first false, so the result keeps what was complete by then. Thumbnails whose descriptors do
 * not match their data are skipped by their stated size, and items that pointed at them lose their
 * thumbnail.
 */
#include "core/listfile/list_reader.h"

#include <algorithm>
#include <new>
#include <utility>
#include <vector>

#include "core/listfile/body_reader.h"
#include "core/listfile/list_format.h"

namespace rotapix::core::listfile {
namespace {

// Sanity bounds far above anything the program writes; they keep a damaged
// length from turning into a huge allocation or a long loop.
constexpr int32_t kMaxTextLength = 1 << 20;
// These bound counts, thumbnail sides and thumbnail data before anything is allocated for them.
constexpr int32_t kMaxThumbnails = 1 << 20;
constexpr int32_t kMaxThumbnailSide = 65535;
constexpr uint64_t kMaxThumbnailBytes = uint64_t{64} << 20;
// Buffers grow by at most this much beyond the data actually read.
constexpr size_t kGrowStep = 64 * 1024;
// The shortest item record of any version: fixed fields, empty texts and
// empty font names in its three caption blocks.
constexpr uint64_t kMinItemRecordBytes = 4 + 4 + 4 + 4 + 4 + 3 * 27;
// Room reserved for items up front, so an honest count of a large list
// costs no regrowth; a count larger than this grows as records are read.
constexpr uint64_t kItemReserveBudget = uint64_t{64} << 20;

// Little-endian: the bytes 01 02 00 00 give 0x0201, that is 513.
uint32_t LoadU32(const uint8_t* p) {
    return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 | static_cast<uint32_t>(p[2]) << 16 |
           static_cast<uint32_t>(p[3]) << 24;
}
int32_t LoadI32(const uint8_t* p) {
    return static_cast<int32_t>(LoadU32(p));
}

// Every stop other than Corrupt and TooLarge is reported as an early end.
const char* StopText(BodyReader::Stop stop) {
    switch (stop) {
        case BodyReader::Stop::Corrupt: return "the compressed data is damaged";
        case BodyReader::Stop::TooLarge: return "the list is larger than the program accepts";
        default: return "the file ends early";
    }
}

// The descriptor fields the reader uses. The stored offset is not kept, because the data follows
// the descriptors in their own order.
struct Descriptor {
    int32_t sourceWidth = 0;
    int32_t sourceHeight = 0;
    int32_t width = 0;
    int32_t height = 0;
    int32_t bitsPerPixel = 0;
    uint32_t dataSize = 0;  // a reader uses the low 32 bits
    uint8_t pixelFormat = 0;
    uint8_t alphaFlag = 0;
};

Descriptor ParseDescriptor(const uint8_t* raw) {
    namespace at = format::descriptor;
    Descriptor d;
    d.dataSize = LoadU32(raw + at::kDataSize);
    d.sourceWidth = LoadI32(raw + at::kSourceWidth);
    d.sourceHeight = LoadI32(raw + at::kSourceHeight);
    d.alphaFlag = raw[at::kHasAlpha];
    d.width = LoadI32(raw + at::kWidth);
    d.height = LoadI32(raw + at::kHeight);
    d.bitsPerPixel = LoadI32(raw + at::kBitsPerPixel);
    d.pixelFormat = raw[at::kPixelFormat];
    return d;
}

// A descriptor is usable when its data size is exactly what its header
// describes; the data of any other is skipped by its stated size.
bool IsUsable(const Descriptor& d) {
    const int32_t bits = BitsForPixelFormat(d.pixelFormat);
    if (bits == 0 || d.bitsPerPixel != bits || d.alphaFlag > 1) return false;
    if (d.width < 1 || d.width > kMaxThumbnailSide || d.height < 1 || d.height > kMaxThumbnailSide) return false;
    const uint64_t height = static_cast<uint64_t>(d.height);
    // For example, a 2×2 kPalette8 thumbnail with alpha expects 4×2 rows + 768 palette + 1 opaque
    // byte + 4×2 alpha = 785 bytes.
    uint64_t expected = RowBytes(d.width, bits) * height;
    if (d.pixelFormat == kPalette8) expected += kPaletteBytes;
    if (d.alphaFlag == 1) expected += 1 + RowBytes(d.width, 8) * height;
    return expected == d.dataSize && expected <= kMaxThumbnailBytes;
}

// Reads the body through one BodyReader. Every reader method returns false on failure, so the
// steps chain with && and stop at the first problem.
class Parser {
public:
    Parser(BodyReader& in, int version, const AnsiDecoder& decodeAnsi)
        : in_(in), version_(version), decodeAnsi_(decodeAnsi) {}

    // False when the body is damaged; Problem() then says why.
    bool ReadBody(ReadResult& result);
    const std::string& Problem() const { return problem_; }

private:
    // Keeps the earliest cause, so a later failure cannot overwrite it. It returns false so that
    // callers can write `ok || Fail(...)`.
    bool Fail(std::string problem) {
        if (problem_.empty()) problem_ = std::move(problem);
        return false;
    }
    bool RanOut() { return Fail(StopText(in_.Stopped())); }

    bool U8(uint8_t& value) { return in_.Read(&value, 1) || RanOut(); }
    bool U32(uint32_t& value) {
        uint8_t raw[4];
        if (!in_.Read(raw, 4)) return RanOut();
        value = LoadU32(raw);
        return true;
    }
    bool I32(int32_t& value) {
        uint32_t raw = 0;
        if (!U32(raw)) return false;
        value = static_cast<int32_t>(raw);
        return true;
    }
    bool Length(int32_t& length) {
        if (!I32(length)) return false;
        // A negative or oversized length is rejected before any buffer grows for it.
        return (length >= 0 && length <= kMaxTextLength) || Fail("a text length is out of range");
    }
    // Appends size bytes, growing the buffer only as the data arrives.
    template <class Buffer>
    bool Append(Buffer& out, uint64_t size) {
        // The buffer grows by at most 64 KiB past the data actually read, so a false size on a
        // short file costs one step. For example, 150000 bytes are read as 65536, 65536 and 18928.
        // On failure the unread part of the step is cut off again.
        while (size > 0) {
            const size_t step = static_cast<size_t>(std::min<uint64_t>(size, kGrowStep));
            const size_t before = out.size();
            out.resize(before + step);
            if (!in_.Read(&out[before], step)) {
                out.resize(before);
                return RanOut();
            }
            size -= step;
        }
        return true;
    }
    bool Text32(std::string& text) {
        int32_t length = 0;
        if (!Length(length)) return false;
        text.clear();
        return Append(text, static_cast<uint64_t>(length));
    }
    bool Wide32(std::u16string& text) {
        int32_t length = 0;
        if (!Length(length)) return false;
        scratch_.clear();
        // Two bytes per code unit. scratch_ is reused from call to call, so each text costs no new
        // buffer.
        if (!Append(scratch_, uint64_t{2} * static_cast<uint64_t>(length))) return false;
        text.resize(static_cast<size_t>(length));
        for (size_t i = 0; i < text.size(); ++i) {
            // The low byte comes first.
            text[i] = static_cast<char16_t>(static_cast<uint8_t>(scratch_[2 * i]) |
                                            static_cast<uint8_t>(scratch_[2 * i + 1]) << 8);
        }
        return true;
    }

    bool Store(std::vector<Thumbnail>* keep, std::vector<int32_t>* indexMap, size_t* dropped);
    bool ReadThumbnail(const Descriptor& d, Thumbnail& t, bool& sound);
    bool Item(ListItem& item, bool secondStore, uint8_t& parameters);
    bool CaptionBlock(Caption& caption);

    BodyReader& in_;
    const int version_;
    const AnsiDecoder& decodeAnsi_;
    std::string problem_;
    std::string scratch_;
};

// Versions below 3 carry no band heights and versions below 4 no store kind, so those fields keep
// the ListFile defaults.
bool Parser::ReadBody(ReadResult& result) {
    ListFile& list = result.list;
    if (!I32(list.cellWidth) || !I32(list.cellHeight)) return false;
    if (version_ >= 3 && (!I32(list.topBand) || !I32(list.bottomBand))) return false;
    if (version_ >= 4 && !U8(list.storeKind)) return false;

    std::vector<int32_t> indexMap;  // thumbnail number in the file -> index in list.thumbnails or -1
    if (!Store(&list.thumbnails, &indexMap, &result.droppedThumbnails)) return false;
    uint8_t secondStore = 0;
    if (!U8(secondStore)) return false;
    if (secondStore > 1) return Fail("the second-store flag is unknown");
    // A second store has no meaning in this program: it is read past.
    if (secondStore == 1 && !Store(nullptr, nullptr, nullptr)) return false;

    int32_t count = 0;
    if (!I32(count)) return false;
    if (count < 0) return Fail("the item count is negative");
    // The reservation is the smallest of three bounds: the count, the items the remaining data
    // could hold at 101 bytes each, and a 64 MiB budget. For example, a count of a million with
    // 10100 bytes left reserves 100 items.
    list.items.reserve(
        static_cast<size_t>(std::min<uint64_t>({static_cast<uint64_t>(count), in_.MaxRemaining() / kMinItemRecordBytes,
                                                kItemReserveBudget / sizeof(ListItem)})));
    for (int32_t i = 0; i < count; ++i) {
        ListItem item;
        uint8_t parameters = 0;
        if (!Item(item, secondStore == 1, parameters)) {
            // The item's position is added to the problem text set by the failing read.
            problem_ += " (item " + std::to_string(i + 1) + " of " + std::to_string(count) + ")";
            return false;
        }
        const int32_t number = item.thumbnailIndex;
        // Item numbers refer to thumbnails as they appear in the file. indexMap turns each into
        // its place in list.thumbnails, or into -1 when that thumbnail was dropped or the number
        // is out of range.
        item.thumbnailIndex =
            number >= 0 && static_cast<size_t>(number) < indexMap.size() ? indexMap[static_cast<size_t>(number)] : -1;
        // The item is kept before its parameters flag is checked, so a damaged result still holds
        // it.
        list.items.push_back(std::move(item));
        // Encoder parameters have no layout known here, so nothing after them can be found.
        if (parameters != 0) {
            return Fail("item " + std::to_string(i + 1) + " of " + std::to_string(count) +
                        " carries encoder parameters, which cannot be read");
        }
    }
    // Leftover data or damage after the last item makes the whole file damaged.
    const BodyReader::Stop stop = in_.VerifyEnd();
    return stop == BodyReader::Stop::None || Fail(StopText(stop));
}

// Reads the store's signature, version and count, then every 56-byte descriptor, then each
// thumbnail's data in descriptor order. indexMap gets one entry per descriptor, which keeps it
// aligned with the file's numbering.
bool Parser::Store(std::vector<Thumbnail>* keep, std::vector<int32_t>* indexMap, size_t* dropped) {
    int32_t signatureLength = 0;
    if (!I32(signatureLength)) return false;
    if (signatureLength != static_cast<int32_t>(format::kStoreSignature.size())) {
        return Fail("the thumbnail store signature is wrong");
    }
    char signature[format::kStoreSignature.size()];
    if (!in_.Read(signature, sizeof signature)) return RanOut();
    if (std::string_view(signature, sizeof signature) != format::kStoreSignature) {
        return Fail("the thumbnail store signature is wrong");
    }
    uint8_t storeVersion = 0;
    if (!U8(storeVersion)) return false;
    if (storeVersion != format::kStoreVersion) return Fail("the thumbnail store version is unknown");
    int32_t count = 0;
    if (!I32(count)) return false;
    // A negative count passes here, but it reads no descriptors and reserves nothing.
    if (count > kMaxThumbnails) return Fail("the thumbnail count is out of range");

    std::vector<Descriptor> descriptors;
    descriptors.reserve(
        static_cast<size_t>(std::min<uint64_t>(std::max(count, 0), in_.MaxRemaining() / format::kDescriptorBytes)));
    for (int32_t i = 0; i < count; ++i) {
        uint8_t raw[format::kDescriptorBytes];
        if (!in_.Read(raw, sizeof raw)) return RanOut();
        descriptors.push_back(ParseDescriptor(raw));
    }
    for (const Descriptor& d : descriptors) {
        // An unusable descriptor's data is still skipped by its stated size, so the next
        // thumbnail's data starts where expected.
        if (keep == nullptr || !IsUsable(d)) {
            if (!in_.Skip(d.dataSize)) return RanOut();
            if (keep != nullptr) {
                indexMap->push_back(-1);
                ++*dropped;
            }
            continue;
        }
        Thumbnail thumbnail;
        bool sound = true;
        if (!ReadThumbnail(d, thumbnail, sound)) return false;
        if (sound) {
            indexMap->push_back(static_cast<int32_t>(keep->size()));
            keep->push_back(std::move(thumbnail));
        } else {
            indexMap->push_back(-1);
            ++*dropped;
        }
    }
    return true;
}

// On a false return the read itself failed. When sound is false the data was consumed but the
// thumbnail is dropped.
bool Parser::ReadThumbnail(const Descriptor& d, Thumbnail& t, bool& sound) {
    t.sourceWidth = d.sourceWidth;
    t.sourceHeight = d.sourceHeight;
    t.width = d.width;
    t.height = d.height;
    t.bitsPerPixel = d.bitsPerPixel;
    t.pixelFormat = d.pixelFormat;
    t.hasAlpha = d.alphaFlag == 1;
    const uint64_t height = static_cast<uint64_t>(d.height);
    if (!Append(t.rows, RowBytes(d.width, d.bitsPerPixel) * height)) return false;
    if (d.pixelFormat == kPalette8 && !Append(t.palette, kPaletteBytes)) return false;
    if (!t.hasAlpha) return true;

    // The byte before the alpha rows is 0 when the rows count and 1 when the plane is opaque. Any
    // other value drops the thumbnail. IsUsable already counted this byte in the data size.
    uint8_t opaque = 0;
    if (!U8(opaque)) return false;
    const uint64_t alphaRow = RowBytes(d.width, 8);
    if (opaque == 0) return Append(t.alphaRows, alphaRow * height);
    if (!in_.Skip(alphaRow * height)) return RanOut();
    sound = opaque == 1;
    if (sound) {
        // A plane marked opaque: its stored rows do not count.
        t.alphaRows.assign(alphaRow * height, 0);
        for (uint64_t row = 0; row < height; ++row) {
            // Only the pixel bytes are set to 255; row padding stays 0. For example, width 3 gives
            // rows of 255 255 255 0.
            std::fill_n(t.alphaRows.begin() + static_cast<ptrdiff_t>(row * alphaRow), d.width, uint8_t{255});
        }
    }
    return true;
}

// The second-store thumbnail index is read and thrown away. A version-1 path is single-byte text,
// decoded by decodeAnsi_ or by Latin-1 when no decoder is set. Later versions store UTF-16.
bool Parser::Item(ListItem& item, bool secondStore, uint8_t& parameters) {
    if (!I32(item.thumbnailIndex)) return false;
    int32_t secondIndex = 0;
    if (secondStore && !I32(secondIndex)) return false;
    if (!U32(item.backgroundColour)) return false;
    if (version_ == 1) {
        std::string ansi;
        if (!Text32(ansi)) return false;
        item.path = decodeAnsi_ ? decodeAnsi_(ansi) : Latin1ToUtf16(ansi);
    } else if (!Wide32(item.path)) {
        return false;
    }
    if (!I32(item.identifier) || !I32(item.frameDelay)) return false;
    if (!CaptionBlock(item.top) || !CaptionBlock(item.info) || !CaptionBlock(item.bottom)) return false;
    // Only version 4 records end with the encoder-parameters byte.
    return version_ < 4 || U8(parameters);
}

// The fields are read in stored order, and the chain stops at the first failed read.
bool Parser::CaptionBlock(Caption& c) {
    uint8_t blockVersion = 0;
    if (!U8(blockVersion)) return false;
    if (blockVersion != format::kCaptionVersion) return Fail("a caption block version is unknown");
    return Wide32(c.text) && U8(c.charset) && U32(c.fontColour) && I32(c.fontHeight) && Text32(c.fontName) &&
           U8(c.pitch) && U8(c.style) && U32(c.background) && U8(c.transparent) && U8(c.place) && U8(c.cut);
}

// The head as written: signature length 13, then the signature.
std::string ExpectedSignature() {
    // Four little-endian length bytes (13, 0, 0, 0) followed by the 13 signature bytes.
    std::string head(4, '\0');
    head[0] = static_cast<char>(format::kSignature.size());
    head.append(format::kSignature);
    return head;
}

}  // namespace

std::u16string Latin1ToUtf16(std::string_view text) {
    std::u16string wide(text.size(), u'\0');
    // Each byte becomes the code unit of the same value.
    for (size_t i = 0; i < text.size(); ++i) wide[i] = static_cast<uint8_t>(text[i]);
    return wide;
}

ReadResult ReadListFile(std::string_view bytes, const AnsiDecoder& decodeAnsi) {
    ReadResult result;
    // The lambda moves the result out, so each call must be the last use of result.
    const auto damaged = [&result](std::string reason) {
        result.status = ReadStatus::Damaged;
        result.reason = std::move(reason);
        return std::move(result);
    };

    const std::string signature = ExpectedSignature();
    // A file cut inside the signature is a damaged list file, not a foreign one.
    const std::string_view present = bytes.substr(0, std::min(bytes.size(), signature.size()));
    // Only the bytes present are compared. A short file that matches so far passes here and is
    // then reported as ending early.
    if (present != std::string_view(signature).substr(0, present.size())) {
        result.status = ReadStatus::WrongSignature;
        return result;
    }
    // The head is 19 bytes: 4 length bytes, 13 signature bytes, the version and the compression
    // flag.
    if (bytes.size() < format::kHeadBytes) return damaged("the file ends early");
    result.version = static_cast<uint8_t>(bytes[signature.size()]);
    const uint8_t compression = static_cast<uint8_t>(bytes[signature.size() + 1]);
    if (result.version < format::kOldestVersion || result.version > format::kWrittenVersion) {
        return damaged("the format version " + std::to_string(result.version) + " is unknown");
    }
    if (compression > 1) return damaged("the compression flag is unknown");
    result.compressed = compression == 1;

    try {
        BodyReader in(bytes.substr(format::kHeadBytes), result.compressed, kMaxBodyBytes);
        Parser parser(in, result.version, decodeAnsi);
        if (!parser.ReadBody(result)) {
            result.list.items.shrink_to_fit();  // room reserved for a count the data did not bear out
            return damaged(parser.Problem());
        }
    } catch (const std::bad_alloc&) {
        result.list = ListFile{};
        return damaged("the list is too large for the memory available");
    }
    return result;
}

}  // namespace rotapix::core::listfile
