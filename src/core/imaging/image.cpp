/*
 * Sizes and allocates pixel buffers, with every image kept within the pixel and dimension limits.
 */
#include "core/imaging/image.h"

#include <new>

namespace rotapix::core::imaging {

int RowStride(int width, PixelFormat format) {
    // Rounds up to a multiple of 4: width 5 in Bgr24 is 15 bytes, and (15 + 3) & ~3 gives 16; in
    // Grey8 it gives 8.
    return (width * BytesPerPixel(format) + 3) & ~3;
}

void CheckImageSize(int width, int height) {
    const std::string size = std::to_string(width) + " x " + std::to_string(height);
    if (width < 1 || height < 1) throw ImageError(ImageErrorKind::BadRequest, "An image of " + size + " has no pixels");
    // The product is taken in 64 bits so that two large dimensions cannot overflow. The message
    // reports the limit as kMaxPixels >> 20, which is 64.
    if (width > kMaxDimension || height > kMaxDimension || int64_t{width} * height > kMaxPixels) {
        throw ImageError(ImageErrorKind::TooLarge, "An image of " + size + " is over the limit of " +
                                                       std::to_string(kMaxPixels >> 20) + " megapixels");
    }
}

Image AllocateImage(int width, int height, PixelFormat format) {
    CheckImageSize(width, height);
    Image image;
    image.width = width;
    image.height = height;
    image.format = format;
    // The stride is computed only after the check, which keeps width times 3 within int.
    image.stride = RowStride(width, format);
    try {
        image.pixels.resize(static_cast<size_t>(image.stride) * height);  // zeroed by the allocator
    } catch (const std::bad_alloc&) {
        throw ImageError(ImageErrorKind::OutOfMemory,
                         "Not enough memory for an image of " + std::to_string(width) + " x " + std::to_string(height));
    }
    return image;
}

}  // namespace rotapix::core::imaging
