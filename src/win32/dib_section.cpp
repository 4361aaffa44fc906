/*
 * Makes a top-down 32-bit DIB section whose pixels the caller writes directly; an empty
 * DibSection, with both members null, stands for any failure.
 */
#include "win32/dib_section.h"

namespace rotapix::win32 {

DibSection MakeDibSection(int width, int height) {
    if (width <= 0 || height <= 0) return {};
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;  // negative: top-down
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* pixels = nullptr;
    DibSection dib;
    dib.bitmap.reset(::CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &pixels, nullptr, 0));
    // Returning an empty value also drops a bitmap already made when only the pixel pointer is
    // missing.
    if (!dib.bitmap || !pixels) return {};
    dib.pixels = static_cast<uint32_t*>(pixels);
    return dib;
}

}  // namespace rotapix::win32
