#pragma once

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace rotapix::core::imaging {

// Raised by every imaging operation that cannot complete: undecodable or
// unsupported data, an image too large to hold, a bad filter index.
class ImageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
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

inline int BytesPerPixel(PixelFormat format) { return format == PixelFormat::Bgr24 ? 3 : 1; }

// A plain pixel buffer: rows top-down, each padded with zero bytes to a
// multiple of 4 so that the buffer can be handed to GDI as a top-down DIB and
// written to BMP row by row.
struct Image {
    int width = 0;
    int height = 0;
    PixelFormat format = PixelFormat::Bgr24;
    int stride = 0;  // bytes per row, including the padding
    std::vector<uint8_t> pixels;

    bool Empty() const { return width == 0 || height == 0; }
    Size Dimensions() const { return {width, height}; }
    uint8_t* Row(int y) { return pixels.data() + static_cast<size_t>(y) * stride; }
    const uint8_t* Row(int y) const { return pixels.data() + static_cast<size_t>(y) * stride; }
};

// The largest image any operation makes: 2^27 pixels (400 MB at 24 bits),
// above every camera's output and still allocatable in a 32-bit process.
inline constexpr int64_t kMaxPixels = int64_t{1} << 27;
inline constexpr int kMaxDimension = 65535;

int RowStride(int width, PixelFormat format);

// A zero-filled image; ImageError when the size is not positive or exceeds
// the limits above (damaged headers must not make us allocate gigabytes).
Image AllocateImage(int width, int height, PixelFormat format);

}  // namespace rotapix::core::imaging
