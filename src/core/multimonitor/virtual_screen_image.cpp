/*
 * Builds the virtual-screen bitmap from a layout: a BGR24 image filled with a colour, then each
 * piece copied from its monitor's image. ComposeVirtualScreen checks every piece before allocating
 * and drawing. BlankVirtualScreen and DrawMonitorPieces split the same work so the caller supplies
 * one monitor's image at a time, with that monitor's pieces checked before any is copied.
 * CheckPiece is what keeps CopyPiece's unchecked row offsets within both images.
 */
#include "core/multimonitor/virtual_screen_image.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace rotapix::core::multimonitor {
namespace {

bool Inside(const PixelRect& r, int width, int height) {
    // Comparing left with width minus the piece's width, both non-negative by then, avoids adding
    // two ints that could overflow.
    return r.left >= 0 && r.top >= 0 && r.width >= 0 && r.height >= 0 && r.left <= width - r.width &&
           r.top <= height - r.height;
}

// A piece must name an image given and lie inside it and the bitmap.
void CheckPiece(const MonitorPiece& piece, const std::vector<const imaging::Image*>& images,
                geometry::PixelSize bitmap) {
    const auto index = static_cast<std::size_t>(piece.monitor);
    // A negative index, one past the list, or a null entry all count as no image.
    const imaging::Image* image = piece.monitor >= 0 && index < images.size() ? images[index] : nullptr;
    if (!image || !Inside(piece.source, image->width, image->height) ||
        !Inside(piece.destination, bitmap.width, bitmap.height) || piece.source.width != piece.destination.width ||
        piece.source.height != piece.destination.height)
        throw imaging::ImageError("A piece of the virtual screen lies outside its image or the bitmap");
}

// The first row pixel by pixel, the others copied from it; the allocation
// is zeroed already, so black needs nothing.
void Fill(imaging::Image& bitmap, imaging::Rgb colour) {
    // Also skips an empty bitmap, which has no row 0 to write.
    if (colour == imaging::Rgb{} || bitmap.Empty()) return;
    std::uint8_t* first = bitmap.Row(0);
    for (int x = 0; x < bitmap.width; ++x) {
        // Bytes go blue, green, red, the BGR24 order the bitmap uses.
        first[x * 3] = colour.blue;
        first[x * 3 + 1] = colour.green;
        first[x * 3 + 2] = colour.red;
    }
    for (int y = 1; y < bitmap.height; ++y)
        std::memcpy(bitmap.Row(y), first, static_cast<std::size_t>(bitmap.width) * 3);
}

void CopyPiece(const imaging::Image& from, const PixelRect& source, imaging::Image& to, const PixelRect& target) {
    for (int y = 0; y < source.height; ++y) {
        std::uint8_t* out = to.Row(target.top + y) + static_cast<std::size_t>(target.left) * 3;
        const std::uint8_t* in =
            from.Row(source.top + y) + static_cast<std::size_t>(source.left) * imaging::BytesPerPixel(from.format);
        // Any format other than Bgr24 is read one byte per pixel, and that byte is written to all
        // three channels.
        if (from.format == imaging::PixelFormat::Bgr24) {
            std::memcpy(out, in, static_cast<std::size_t>(source.width) * 3);
            continue;
        }
        for (int x = 0; x < source.width; ++x, out += 3) out[0] = out[1] = out[2] = in[x];
    }
}

}  // namespace

imaging::Image BlankVirtualScreen(geometry::PixelSize size, imaging::Rgb fill) {
    imaging::Image bitmap = imaging::AllocateImage(size.width, size.height, imaging::PixelFormat::Bgr24);
    Fill(bitmap, fill);
    return bitmap;
}

void DrawMonitorPieces(imaging::Image& bitmap, const VirtualScreenLayout& layout, int monitor,
                       const imaging::Image& image) {
    // The vector is just long enough to hold this monitor's image at its index, so CheckPiece's
    // lookup works unchanged. A negative monitor gets an empty vector, so any piece naming it
    // fails the check.
    std::vector<const imaging::Image*> images(static_cast<std::size_t>(std::max(monitor + 1, 0)));
    if (monitor >= 0) images[static_cast<std::size_t>(monitor)] = &image;
    const geometry::PixelSize size{bitmap.width, bitmap.height};
    for (const MonitorPiece& piece : layout.pieces)
        if (piece.monitor == monitor) CheckPiece(piece, images, size);
    for (const MonitorPiece& piece : layout.pieces)
        if (piece.monitor == monitor) CopyPiece(image, piece.source, bitmap, piece.destination);
}

imaging::Image ComposeVirtualScreen(const VirtualScreenLayout& layout,
                                    const std::vector<const imaging::Image*>& monitorImages, imaging::Rgb fill) {
    // Checking first raises any error before the bitmap is allocated.
    for (const MonitorPiece& piece : layout.pieces) CheckPiece(piece, monitorImages, layout.bitmap);
    imaging::Image bitmap = BlankVirtualScreen(layout.bitmap, fill);
    for (const MonitorPiece& piece : layout.pieces)
        CopyPiece(*monitorImages[static_cast<std::size_t>(piece.monitor)], piece.source, bitmap, piece.destination);
    return bitmap;
}

}  // namespace rotapix::core::multimonitor
