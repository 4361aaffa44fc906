/*
 * Backs a transition frame with a GDI bitmap whose pixels the effects write directly. The
 * constructor makes the section and a memory DC over it, CopyFrom and PaintCentred write the bits
 * after flushing GDI, and BlitTo copies them to a window DC. Four bytes a pixel already meet DIB
 * row alignment, so Stride comes from the width alone.
 */
#include "platform/win32/dib_frame.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <string>

namespace rotapix::platform::win32 {

DibFrame::DibFrame(int width, int height)
    : width_(width),
      height_(height),
      dib_(rotapix::win32::MakeDibSection(width, height)),
      dc_(nullptr, dib_.bitmap.get()),
      bits_(reinterpret_cast<uint8_t*>(dib_.pixels)) {
    // Throwing here runs the destructors of the members already made.
    if (!dib_.bitmap || !dc_)
        throw std::runtime_error("Cannot make a " + std::to_string(width) + " x " + std::to_string(height) +
                                 " bitmap for the transition");
}

void DibFrame::CopyFrom(const DibFrame& other) {
    if (other.width_ != width_ || other.height_ != height_) throw std::invalid_argument("frames differ in size");
    ::GdiFlush();  // pending GDI drawing into either section must land first
    std::memcpy(bits_, other.bits_, static_cast<size_t>(Stride()) * height_);
}

void DibFrame::PaintCentred(const core::imaging::Image& picture, COLORREF background) {
    ::GdiFlush();
    // COLORREF keeps red in its low byte, while the section's pixels lie blue, green, red in
    // memory, so red moves to bits 16-23.
    const uint32_t fill = (static_cast<uint32_t>(GetRValue(background)) << 16) |
                          (static_cast<uint32_t>(GetGValue(background)) << 8) | GetBValue(background);
    for (int y = 0; y < height_; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(bits_ + static_cast<size_t>(y) * Stride());
        std::fill(row, row + width_, fill);
    }
    if (picture.Empty()) return;

    // Halves truncate toward zero: an odd spare pixel goes right and below.
    const int left = (width_ - picture.width) / 2;
    const int top = (height_ - picture.height) / 2;
    // A picture wider than the frame gets a negative offset: for frame 100 and picture 120, left
    // is -10, so source columns 10 to 109 fill target columns 0 to 99.
    const int fromX = std::max(0, -left), toX = std::min(picture.width, width_ - left);
    const int fromY = std::max(0, -top), toY = std::min(picture.height, height_ - top);
    const int bytes = core::imaging::BytesPerPixel(picture.format);
    for (int y = fromY; y < toY; ++y) {
        const uint8_t* source = picture.Row(y) + static_cast<size_t>(fromX) * bytes;
        uint8_t* target = bits_ + static_cast<size_t>(y + top) * Stride() + static_cast<size_t>(fromX + left) * 4;
        for (int x = fromX; x < toX; ++x, source += bytes, target += 4) {
            target[0] = source[0];
            // With three source bytes the channels are copied in place; with any other width, byte
            // 0 fills all three.
            target[1] = source[bytes == 3 ? 1 : 0];
            target[2] = source[bytes == 3 ? 2 : 0];
            target[3] = 0;
        }
    }
}

void DibFrame::BlitTo(HDC target) const {
    ::BitBlt(target, 0, 0, width_, height_, dc_.Get(), 0, 0, SRCCOPY);
}

}  // namespace rotapix::platform::win32
