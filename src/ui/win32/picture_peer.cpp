#include "ui/win32/picture_peer.h"

#include <algorithm>
#include <vector>

namespace rotapix::ui::win32 {

void PicturePeer::Create(HWND parent) {
    Adopt(window_.Create(parent, ScaledBounds()));
    window_.onPaint = [this](HDC dc, const RECT& client) { Paint(dc, client); };
}

void PicturePeer::Sync(Aspect aspect) {
    if (aspect == Aspect::Value) {
        ::InvalidateRect(hwnd_, nullptr, TRUE);
        return;
    }
    if (aspect != Aspect::Caption) NativePeer::Sync(aspect);
}

void PicturePeer::Paint(HDC dc, const RECT& client) {
    const core::imaging::Image& image = picture_.Pixels();
    const core::imaging::Size natural = picture_.PictureSize();
    if (image.Empty() || natural.width < 1 || natural.height < 1) return;
    const int boxWidth = client.right - client.left, boxHeight = client.bottom - client.top;
    // Shrink to fit; enlarge only when stretched. The pixels may be a copy
    // reduced to the control's design size: the picture's own size decides
    // how large it shows, also when display scaling makes the box larger.
    const double fit = std::min(double(boxWidth) / natural.width, double(boxHeight) / natural.height);
    const double scale = picture_.Stretch() ? fit : std::min(1.0, fit);
    const int width = std::max(1, int(natural.width * scale + 0.5)),
              height = std::max(1, int(natural.height * scale + 0.5));
    const bool grey = image.format == core::imaging::PixelFormat::Grey8;

    std::vector<uint8_t> info(sizeof(BITMAPINFOHEADER) + (grey ? 256 * sizeof(RGBQUAD) : 0));
    auto* header = reinterpret_cast<BITMAPINFOHEADER*>(info.data());
    header->biSize = sizeof(BITMAPINFOHEADER);
    header->biWidth = image.width;
    header->biHeight = -image.height;  // rows top-down
    header->biPlanes = 1;
    header->biBitCount = grey ? 8 : 24;
    header->biCompression = BI_RGB;
    if (grey) {
        auto* palette = reinterpret_cast<RGBQUAD*>(info.data() + sizeof(BITMAPINFOHEADER));
        for (int i = 0; i < 256; ++i) palette[i] = RGBQUAD{BYTE(i), BYTE(i), BYTE(i), 0};
    }
    ::SetStretchBltMode(dc, HALFTONE);
    ::SetBrushOrgEx(dc, 0, 0, nullptr);
    ::StretchDIBits(dc, client.left + (boxWidth - width) / 2, client.top + (boxHeight - height) / 2, width, height, 0,
                    0, image.width, image.height, image.pixels.data(), reinterpret_cast<BITMAPINFO*>(info.data()),
                    DIB_RGB_COLORS, SRCCOPY);
}

}  // namespace rotapix::ui::win32
