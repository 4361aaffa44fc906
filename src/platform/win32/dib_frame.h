#pragma once

#include <windows.h>

#include <cstdint>

#include "core/imaging/image.h"
#include "core/transitions/frame.h"
#include "win32/dib_section.h"
#include "win32/gdi.h"

namespace rotapix::platform::win32 {

// A top-down 32-bit DIB section selected into a memory DC: the transition
// effects draw into its pixels, GDI blits it to a window.
class DibFrame {
public:
    // Throws std::runtime_error when GDI cannot make the bitmap.
    DibFrame(int width, int height);
    DibFrame(const DibFrame&) = delete;
    DibFrame& operator=(const DibFrame&) = delete;

    int Width() const { return width_; }
    int Height() const { return height_; }
    core::transitions::Frame Pixels() { return {width_, height_, Stride(), bits_}; }
    core::transitions::ConstFrame View() const { return {width_, height_, Stride(), bits_}; }

    void CopyFrom(const DibFrame& other);
    // Fills the frame with `background` and draws `picture` at its natural
    // size, centred; whatever sticks out is cut off.
    void PaintCentred(const core::imaging::Image& picture, COLORREF background);
    // Copies the whole frame to `target` at its origin.
    void BlitTo(HDC target) const;

private:
    int Stride() const { return width_ * 4; }

    int width_, height_;
    // Declared before the DC, so that the DC lets go of it first.
    rotapix::win32::DibSection dib_;
    rotapix::win32::MemoryDc dc_;
    uint8_t* bits_;
};

}  // namespace rotapix::platform::win32
