#pragma once

#include <zlib.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <string_view>

namespace rotapix::core::listfile {

// Sequential access to the body of "lista.bin", stored as it is or as one
// zlib stream. A compressed body is inflated slice by slice as it is read,
// so memory follows what the parser keeps, not the inflated size, and the
// total inflated size is capped against decompression bombs.
class BodyReader {
public:
    // Why the data stopped before a read was satisfied.
    enum class Stop { None, Short, Corrupt, TooLarge };

    BodyReader(std::string_view body, bool compressed, uint64_t maxInflatedBytes);
    ~BodyReader();
    BodyReader(const BodyReader&) = delete;
    BodyReader& operator=(const BodyReader&) = delete;

    // Both return false when the body ends first; Stopped() says why.
    bool Read(void* dst, size_t size) {
        if (size <= static_cast<size_t>(end_ - cur_)) {
            if (size != 0) std::memcpy(dst, cur_, size);
            cur_ += size;
            return true;
        }
        return ReadSlow(static_cast<uint8_t*>(dst), size);
    }
    bool Skip(uint64_t size);

    Stop Stopped() const { return stop_; }

    // The most bytes the rest of the body could still yield: lets a caller
    // reserve room for a count without trusting the count.
    uint64_t MaxRemaining() const;

    // After the last field: a compressed body must still end in a complete
    // stream whose check value matches. Bytes after the last field are ignored.
    Stop VerifyEnd();

private:
    bool ReadSlow(uint8_t* dst, size_t size);
    bool Refill();

    const uint8_t* cur_ = nullptr;
    const uint8_t* end_ = nullptr;
    Stop stop_ = Stop::None;

    const bool compressed_;
    const uint64_t maxInflated_;
    z_stream z_{};
    const uint8_t* input_ = nullptr;  // compressed bytes not yet handed to zlib
    size_t inputLeft_ = 0;
    uint64_t inflated_ = 0;
    bool streamEnded_ = false;
    Stop fault_ = Stop::None;  // met while inflating, reported once the output before it is read
    std::unique_ptr<uint8_t[]> slice_;
};

}  // namespace rotapix::core::listfile
