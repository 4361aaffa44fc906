/*
 * Gives sequential reads over a body that is either raw bytes used in place or a zlib stream
 * inflated into a 64 KiB slice at a time. cur_ and end_ bound the bytes ready to hand out;
 * ReadSlow and Skip drain them and call Refill when they run out. Refill records in stop_ why
 * reading ended, while fault_ holds an inflate error until the output produced before it has been
 * handed out. A cap on the total inflated bytes stops with TooLarge. MaxRemaining bounds what can
 * still come, and VerifyEnd drains the rest and reports None only for a stream that ended.
 */
#include "core/listfile/body_reader.h"

#include <algorithm>
#include <climits>
#include <new>

namespace rotapix::core::listfile {
namespace {
constexpr size_t kSliceBytes = 64 * 1024;
// Deflate cannot expand data by more than about 1032 to 1.
constexpr uint64_t kMaxInflateRatio = 1032;
}  // namespace

BodyReader::BodyReader(std::string_view body, bool compressed, uint64_t maxInflatedBytes)
    : compressed_(compressed), maxInflated_(maxInflatedBytes) {
    const auto* bytes = reinterpret_cast<const uint8_t*>(body.data());
    if (!compressed_) {
        cur_ = bytes;
        end_ = bytes + body.size();
        return;
    }
    // A failed inflateInit is reported as bad_alloc.
    if (inflateInit(&z_) != Z_OK) throw std::bad_alloc();
    input_ = bytes;
    inputLeft_ = body.size();
    slice_ = std::make_unique<uint8_t[]>(kSliceBytes);
}

BodyReader::~BodyReader() {
    if (compressed_) inflateEnd(&z_);
}

bool BodyReader::ReadSlow(uint8_t* dst, size_t size) {
    while (size > 0) {
        if (cur_ == end_ && !Refill()) return false;
        const size_t take = std::min(size, static_cast<size_t>(end_ - cur_));
        std::memcpy(dst, cur_, take);
        cur_ += take;
        dst += take;
        size -= take;
    }
    return true;
}

bool BodyReader::Skip(uint64_t size) {
    while (size > 0) {
        if (cur_ == end_ && !Refill()) return false;
        // The remaining size may exceed size_t, but the buffered count always fits, so the cast is
        // of the smaller value.
        const size_t take = static_cast<size_t>(std::min<uint64_t>(size, static_cast<uint64_t>(end_ - cur_)));
        cur_ += take;
        size -= take;
    }
    return true;
}

// Inflates the next slice. Every inflate call either makes progress or
// reports why it cannot, so this always ends. Output inflated before a fault
// is still handed out; the fault stops the refill after it.
bool BodyReader::Refill() {
    if (stop_ != Stop::None) return false;
    // An uncompressed body has nothing beyond its bytes, so running out is Short.
    if (!compressed_ || streamEnded_ || fault_ != Stop::None) {
        stop_ = fault_ != Stop::None ? fault_ : Stop::Short;
        return false;
    }
    z_.next_out = slice_.get();
    z_.avail_out = static_cast<uInt>(kSliceBytes);
    while (z_.avail_out == kSliceBytes) {
        if (z_.avail_in == 0 && inputLeft_ > 0) {
            // avail_in is a uInt, so larger inputs are fed in pieces of at most UINT_MAX.
            const size_t feed = std::min<size_t>(inputLeft_, UINT_MAX);
            z_.next_in = const_cast<Bytef*>(input_);
            z_.avail_in = static_cast<uInt>(feed);
            input_ += feed;
            inputLeft_ -= feed;
        }
        const int rc = inflate(&z_, Z_NO_FLUSH);
        if (rc == Z_OK) continue;
        if (rc == Z_STREAM_END) {
            streamEnded_ = true;
        } else {
            // Z_BUF_ERROR: the input is used up in the middle of the stream.
            fault_ = rc == Z_BUF_ERROR ? Stop::Short : Stop::Corrupt;
        }
        break;
    }
    const size_t produced = kSliceBytes - z_.avail_out;
    // The cap is checked per slice: with a limit of 100000 and 65536 already inflated, a further
    // full slice is dropped whole and reading stops with TooLarge.
    if (inflated_ + produced > maxInflated_) {
        stop_ = Stop::TooLarge;
        return false;
    }
    inflated_ += produced;
    // A stream that ends with no new output also lands here as Short, which VerifyEnd accepts.
    if (produced == 0) {
        stop_ = fault_ != Stop::None ? fault_ : Stop::Short;
        return false;
    }
    cur_ = slice_.get();
    end_ = cur_ + produced;
    return true;
}

uint64_t BodyReader::MaxRemaining() const {
    const auto buffered = static_cast<uint64_t>(end_ - cur_);
    if (!compressed_ || stop_ != Stop::None || streamEnded_ || fault_ != Stop::None) return buffered;
    const uint64_t input = inputLeft_ + z_.avail_in;
    // Example: 10 input bytes left allow at most 10 * 1032 + 65536 more bytes, and never more than
    // the cap still permits.
    return buffered + std::min(maxInflated_ - inflated_, input * kMaxInflateRatio + kSliceBytes);
}

BodyReader::Stop BodyReader::VerifyEnd() {
    if (!compressed_) return Stop::None;
    cur_ = end_;
    while (Refill()) cur_ = end_;
    // A clean end leaves stop_ Short with streamEnded_ set; trailing bytes after the stream's end
    // are not checked here.
    return streamEnded_ && stop_ == Stop::Short ? Stop::None : stop_;
}

}  // namespace rotapix::core::listfile
