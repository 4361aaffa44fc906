#pragma once

#include <windows.h>

#include <cstdint>
#include <memory>

#include "core/imaging/image.h"
#include "core/transitions/frame.h"
#include "platform/win32/handles.h"

namespace rotapix::platform::win32 {

// A top-down 32-bit DIB section selected into a memory DC: the transition
// effects draw into its pixels, GDI blits it to a window.
class DibFrame {
public:
    // Throws std::runtime_error when GDI cannot make the bitmap.
    DibFrame(int width, int height);
    ~DibFrame();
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

    struct DcDeleter {
        void operator()(HDC dc) const;
    };

    int width_, height_;
    // Declared before the DC, so that the DC goes first.
    UniqueGdi<HBITMAP> bitmap_;
    std::unique_ptr<std::remove_pointer_t<HDC>, DcDeleter> dc_;
    HGDIOBJ previous_ = nullptr;
    uint8_t* bits_ = nullptr;
};

}  // namespace rotapix::platform::win32
