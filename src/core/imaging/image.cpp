#include "core/imaging/image.h"

#include <new>

namespace rotapix::core::imaging {

int RowStride(int width, PixelFormat format) { return (width * BytesPerPixel(format) + 3) & ~3; }

Image AllocateImage(int width, int height, PixelFormat format) {
    if (width < 1 || height < 1 || width > kMaxDimension || height > kMaxDimension ||
        int64_t{width} * height > kMaxPixels) {
        throw ImageError("Image size " + std::to_string(width) + " x " + std::to_string(height) + " is not supported");
    }
    Image image;
    image.width = width;
    image.height = height;
    image.format = format;
    image.stride = RowStride(width, format);
    try {
        image.pixels.assign(static_cast<size_t>(image.stride) * height, 0);
    } catch (const std::bad_alloc&) {
        throw ImageError("Not enough memory for an image of " + std::to_string(width) + " x " +
                         std::to_string(height));
    }
    return image;
}

}  // namespace rotapix::core::imaging
