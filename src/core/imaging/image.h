#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <new>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace rotapix::core::imaging {

// Why an imaging operation failed. Callers decide by it what to do with the
// file: only Undecodable says the file itself is bad.
enum class ImageErrorKind {
    Undecodable,  // not an image we read, or damaged beyond use
    TooLarge,     // the image, or the size asked for, is over the pixel limit
    OutOfMemory,  // an allocation failed: the same work may succeed later
    BadRequest,   // the caller asked for something impossible (unknown filter, no image, unknown format)
};

// Raised by every imaging operation that cannot complete.
class ImageError : public std::runtime_error {
public:
    ImageError(ImageErrorKind kind, const std::string& message) : std::runtime_error(message), kind_(kind) {}
    explicit ImageError(const std::string& message) : ImageError(ImageErrorKind::BadRequest, message) {}
    ImageErrorKind kind() const { return kind_; }

private:
    ImageErrorKind kind_;
};

struct Size {
    int width = 0;
    int height = 0;
    friend bool operator==(Size a, Size b) { return a.width == b.width && a.height == b.height; }
    friend bool operator!=(Size a, Size b) { return !(a == b); }
};

// Bgr24: blue, green, red bytes per pixel, the order of Windows DIBs and
// BMP files. Grey8: one grey level per pixel (greyscale JPEGs stay 8-bit,
// as their thumbnails must).
enum class PixelFormat { Bgr24, Grey8 };

inline int BytesPerPixel(PixelFormat format) {
    return format == PixelFormat::Bgr24 ? 3 : 1;
}

// Memory for pixels from calloc, which takes fresh pages from the system
// already zeroed instead of writing them, and no value-initialisation pass:
// a large image costs no memory traffic until its rows are written, and the
// pages are touched by the threads that fill them.
template <typename T>
struct ZeroedAllocator {
    using value_type = T;
    ZeroedAllocator() = default;
    template <typename U>
    ZeroedAllocator(const ZeroedAllocator<U>&) {}
    T* allocate(size_t count) {
        if (void* memory = std::calloc(count, sizeof(T))) return static_cast<T*>(memory);
        throw std::bad_alloc();
    }
    void deallocate(T* memory, size_t) { std::free(memory); }
    template <typename U, typename... Args>
    void construct(U* at, Args&&... args) {
        if constexpr (sizeof...(Args) > 0) ::new (static_cast<void*>(at)) U(std::forward<Args>(args)...);
    }
    friend bool operator==(ZeroedAllocator, ZeroedAllocator) { return true; }
    friend bool operator!=(ZeroedAllocator, ZeroedAllocator) { return false; }
};

// A plain pixel buffer: rows top-down, each padded with zero bytes to a
// multiple of 4 so that the buffer can be handed to GDI as a top-down DIB and
// written to BMP row by row.
struct Image {
    int width = 0;
    int height = 0;
    PixelFormat format = PixelFormat::Bgr24;
    int stride = 0;  // bytes per row, including the padding
    std::vector<uint8_t, ZeroedAllocator<uint8_t>> pixels;

    bool Empty() const { return width == 0 || height == 0; }
    Size Dimensions() const { return {width, height}; }
    uint8_t* Row(int y) { return pixels.data() + static_cast<size_t>(y) * stride; }
    const uint8_t* Row(int y) const { return pixels.data() + static_cast<size_t>(y) * stride; }
};

// The largest image any operation makes: 2^26 pixels, 192 MiB at 24 bits.
// The program is a 32-bit process: 2 GiB of address space, shared with the
// program, its DLLs and heaps and fragmented by them, so a single block of
// more than a few hundred MB is often not to be had. A change holds at most
// two images of this size (the decoded source and its resampled copy, or the
// intermediate of the two passes) plus libjpeg's own buffers (capped in
// jpeg_guard.c), well under 1 GiB in all. 64 Mpx still takes every common
// camera whole; larger files are only refused where they would be kept at
// full size, since DCT scaling brings them down for every scaled use.
inline constexpr int64_t kMaxPixels = int64_t{1} << 26;
inline constexpr int kMaxDimension = 65535;

int RowStride(int width, PixelFormat format);

// TooLarge when the size exceeds the limits above (BadRequest when it is not
// positive); callers check a size before they build anything for it.
void CheckImageSize(int width, int height);

// A zero-filled image; ImageError (TooLarge or OutOfMemory) when it cannot be
// had: damaged headers must not make us allocate gigabytes.
Image AllocateImage(int width, int height, PixelFormat format);

// Runs `work`, turning an allocation failure into ImageError(OutOfMemory)
// with the message "Not enough memory to <what>".
template <typename Work>
auto GuardMemory(const char* what, Work&& work) -> decltype(work()) {
    try {
        return work();
    } catch (const std::bad_alloc&) {
        throw ImageError(ImageErrorKind::OutOfMemory, std::string("Not enough memory to ") + what);
    }
}

}  // namespace rotapix::core::imaging
