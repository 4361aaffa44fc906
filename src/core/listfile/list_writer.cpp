/*
 * Writes list files in format version 4. WriteListFile writes the 19-byte head itself, then the
 * body through a BodyWriter. The BodyWriter appends either straight to the output or to pending_,
 * which is deflated in slices. The thumbnail store writes all descriptors first, with running data
 * offsets, then every thumbnail's data in the same order. Finish must run last so that a
 * compressed stream is completed.
 */
#include "core/listfile/list_writer.h"

#include <zlib.h>

#include <new>
#include <stdexcept>

#include "core/listfile/list_format.h"

namespace rotapix::core::listfile {
namespace {

// Serialises little-endian fields straight into the output, or through a
// deflate stream in slices so a large list is never held twice uncompressed.
class BodyWriter {
public:
    BodyWriter(std::string& out, bool compressed) : out_(out), compressed_(compressed) {
        // A failed deflate setup is reported as bad_alloc.
        if (compressed_ && deflateInit(&z_, Z_DEFAULT_COMPRESSION) != Z_OK) throw std::bad_alloc();
    }
    ~BodyWriter() {
        if (compressed_) deflateEnd(&z_);
    }
    BodyWriter(const BodyWriter&) = delete;
    BodyWriter& operator=(const BodyWriter&) = delete;

    // Deflates once 256 KiB are pending. U8 and Zeros do not check, so pending_ can run past a
    // slice until the next Bytes or Wide32 call.
    void Bytes(const void* data, size_t size) {
        Target().append(static_cast<const char*>(data), size);
        if (compressed_ && pending_.size() >= kSlice) Deflate(Z_NO_FLUSH);
    }
    void U8(uint8_t value) { Target().push_back(static_cast<char>(value)); }
    void U32(uint32_t value) {
        const char bytes[4] = {static_cast<char>(value), static_cast<char>(value >> 8), static_cast<char>(value >> 16),
                               static_cast<char>(value >> 24)};
        Bytes(bytes, 4);
    }
    void I32(int32_t value) { U32(static_cast<uint32_t>(value)); }
    void U64(uint64_t value) {
        U32(static_cast<uint32_t>(value));
        U32(static_cast<uint32_t>(value >> 32));
    }
    void Zeros(size_t count) { Target().append(count, '\0'); }
    void Text32(std::string_view text) {
        I32(static_cast<int32_t>(text.size()));
        Bytes(text.data(), text.size());
    }
    void Wide32(std::u16string_view text) {
        I32(static_cast<int32_t>(text.size()));
        std::string& target = Target();
        for (const char16_t unit : text) {
            target.push_back(static_cast<char>(unit & 0xFF));
            target.push_back(static_cast<char>(unit >> 8));
        }
        if (compressed_ && pending_.size() >= kSlice) Deflate(Z_NO_FLUSH);
    }

    void Finish() {
        if (compressed_) Deflate(Z_FINISH);
    }

private:
    static constexpr size_t kSlice = 256 * 1024;

    std::string& Target() { return compressed_ ? pending_ : out_; }

    // Output grows one slice at a time and is cut back to what deflate filled. The loop ends when
    // all input is taken, or at Z_FINISH when the stream end is written.
    void Deflate(int flush) {
        z_.next_in = reinterpret_cast<Bytef*>(pending_.data());
        z_.avail_in = static_cast<uInt>(pending_.size());
        for (;;) {
            const size_t before = out_.size();
            out_.resize(before + kSlice);
            z_.next_out = reinterpret_cast<Bytef*>(&out_[before]);
            z_.avail_out = static_cast<uInt>(kSlice);
            const int rc = deflate(&z_, flush);
            out_.resize(before + kSlice - z_.avail_out);
            if (rc == Z_STREAM_ERROR) throw std::runtime_error("deflate: inconsistent stream state");
            if (flush == Z_FINISH ? rc == Z_STREAM_END : z_.avail_in == 0) break;
        }
        pending_.clear();
    }

    std::string& out_;
    const bool compressed_;
    std::string pending_;
    z_stream z_{};
};

// Equals the size the reader's descriptor check expects: rows, the palette for kPalette8, and,
// with alpha, one opaque byte plus the alpha rows.
uint64_t StoredDataSize(const Thumbnail& t) {
    uint64_t size = t.rows.size();
    if (t.pixelFormat == kPalette8) size += t.palette.size();
    if (t.hasAlpha) size += 1 + t.alphaRows.size();
    return size;
}

// Writes 56 bytes whose field positions match format::descriptor.
void WriteDescriptor(BodyWriter& w, const Thumbnail& t, uint64_t offset) {
    w.U64(offset);
    w.U64(StoredDataSize(t));
    w.Zeros(8);  // working reference and flag
    w.I32(t.sourceWidth);
    w.I32(t.sourceHeight);
    w.U8(t.hasAlpha ? 1 : 0);
    w.Zeros(3);  // working byte and padding
    w.I32(t.width);
    w.I32(t.height);
    w.I32(t.bitsPerPixel);
    w.U8(t.pixelFormat);
    w.Zeros(3 + 4);  // the fields end at 52; the record is padded to 56
}

void WriteThumbnailStore(BodyWriter& w, const std::vector<Thumbnail>& thumbnails) {
    w.Text32(format::kStoreSignature);
    w.U8(format::kStoreVersion);
    w.I32(static_cast<int32_t>(thumbnails.size()));
    // A running sum of data sizes; for example, thumbnails of 100 and 50 bytes get offsets 0 and
    // 100.
    uint64_t offset = 0;
    for (const Thumbnail& t : thumbnails) {
        WriteDescriptor(w, t, offset);
        offset += StoredDataSize(t);
    }
    for (const Thumbnail& t : thumbnails) {
        w.Bytes(t.rows.data(), t.rows.size());
        if (t.pixelFormat == kPalette8) w.Bytes(t.palette.data(), t.palette.size());
        if (t.hasAlpha) {
            w.U8(0);  // never claims an opaque plane: the rows say it all
            w.Bytes(t.alphaRows.data(), t.alphaRows.size());
        }
    }
}

void WriteCaption(BodyWriter& w, const Caption& c) {
    w.U8(format::kCaptionVersion);
    w.Wide32(c.text);
    w.U8(c.charset);
    w.U32(c.fontColour);
    w.I32(c.fontHeight);
    w.Text32(c.fontName);
    w.U8(c.pitch);
    w.U8(c.style);
    w.U32(c.background);
    w.U8(c.transparent);
    w.U8(c.place);
    w.U8(c.cut);
}

void WriteItem(BodyWriter& w, const ListItem& item) {
    w.I32(item.thumbnailIndex);
    w.U32(item.backgroundColour);
    w.Wide32(item.path);
    w.I32(item.identifier);
    w.I32(item.frameDelay);
    WriteCaption(w, item.top);
    WriteCaption(w, item.info);
    WriteCaption(w, item.bottom);
    w.U8(0);  // no encoder parameters
}

// Exact size of a stored body, so its output never regrows.
uint64_t StoredBodyBytes(const ListFile& list) {
    // Four cell and band fields (16), the store kind (1), the store signature with its length (4 +
    // 16), the store version (1) and the thumbnail count (4). The added 1 + 4 are the second-store
    // flag and the item count.
    constexpr uint64_t kCellsAndStoreHead = 4 * 4 + 1 + 4 + 16 + 1 + 4;
    uint64_t size = kCellsAndStoreHead + 1 + 4;
    for (const Thumbnail& t : list.thumbnails) size += format::kDescriptorBytes + StoredDataSize(t);
    // The 27 fixed bytes are the block version, the text and font-name lengths, charset, colour,
    // height, pitch, style, background, transparent, place and cut.
    const auto caption = [](const Caption& c) { return 27 + 2 * c.text.size() + c.fontName.size(); };
    for (const ListItem& item : list.items) {
        size += 4 + 4 + 4 + 2 * item.path.size() + 4 + 4 + caption(item.top) + caption(item.info) +
                caption(item.bottom) + 1;
    }
    return size;
}

}  // namespace

std::string WriteListFile(const ListFile& list, bool compressed) {
    std::string out;
    // The compressed size is not known ahead, so only the head is reserved then.
    out.reserve(format::kHeadBytes + (compressed ? 0 : static_cast<size_t>(StoredBodyBytes(list))));
    const uint32_t signatureLength = static_cast<uint32_t>(format::kSignature.size());
    // The signature length as four little-endian bytes.
    for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<char>(signatureLength >> shift));
    out.append(format::kSignature);
    out.push_back(static_cast<char>(format::kWrittenVersion));
    out.push_back(compressed ? 1 : 0);

    BodyWriter w(out, compressed);
    w.I32(list.cellWidth);
    w.I32(list.cellHeight);
    w.I32(list.topBand);
    w.I32(list.bottomBand);
    w.U8(list.storeKind);
    WriteThumbnailStore(w, list.thumbnails);
    w.U8(0);  // no second store
    w.I32(static_cast<int32_t>(list.items.size()));
    for (const ListItem& item : list.items) WriteItem(w, item);
    w.Finish();
    return out;
}

}  // namespace rotapix::core::listfile
