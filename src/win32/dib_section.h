#pragma once

#include <windows.h>

#include <cstdint>

#include "win32/gdi.h"

namespace rotapix::win32 {

// A top-down 32-bit DIB section: rows from the top, one 32-bit word a pixel
// with blue in the low byte. GDI leaves the high byte alone.
struct DibSection {
    UniqueGdi<HBITMAP> bitmap;
    uint32_t* pixels = nullptr;
};

// Both null when a side is not positive or GDI cannot make the bitmap.
DibSection MakeDibSection(int width, int height);

}  // namespace rotapix::win32
