/*
 * PicturePeer shows a Picture control in a PanelWindow: Create adopts the window and hands its
 * paint and click callbacks to this peer, and Sync reacts to each aspect the control reports.
 * Paint lays the captured screen backdrop under a glass picture, then draws the pixels scaled and
 * centred with StretchDIBits. A transition takes two steps: the Prepared state stores an
 * off-screen Snapshot of the current look in prepared_, and the Running state snapshots the new
 * look and animates from one to the other before returning.
 */
#include "ui/win32/picture_peer.h"

#include <algorithm>
#include <vector>

namespace rotapix::ui::win32 {

using rotapix::win32::MemoryDc;
using rotapix::win32::UniqueGdi;
using rotapix::win32::WindowDc;

namespace {

// Glass lets a little of what lies beneath show through.
constexpr BYTE kGlassOpacity = 200;
// Sleep between animation frames, so a transition draws at most about a hundred frames a second.
constexpr DWORD kFrameMs = 10;

// Pulls back below 0 before it starts and overshoots 1 before it settles.
double ElasticBothEnds(double t) {
    constexpr double kPull = 1.70158;
    const auto in = [](double u) { return u * u * ((kPull + 1.0) * u - kPull); };
    // Each half eases its scaled time with a cubic that dips below zero: in(0.5) is 0.25 ×
    // (2.70158 × 0.5 − 1.70158) ≈ −0.088, so t = 0.25 gives ≈ −0.044 and t = 0.75 gives ≈ 1.044,
    // while t = 0.5 gives exactly 0.5 from either half and t = 1 gives 1.
    return t < 0.5 ? in(2.0 * t) / 2.0 : 0.5 + (1.0 - in(2.0 - 2.0 * t)) / 2.0;
}

}  // namespace

void PicturePeer::Create(HWND parent) {
    Adopt(window_.Create(parent, ScaledBounds()));
    window_.onPaint = [this](HDC dc, const RECT& client) { Paint(dc, client); };
    // Both mouse callbacks do nothing unless the control has a handler set; the click coordinates
    // are not used.
    window_.onClick = [this](int, int) {
        if (picture_.onClick) picture_.onClick(picture_);
    };
    window_.onDoubleClick = [this] {
        if (picture_.onDoubleClick) picture_.onDoubleClick(picture_);
    };
}

void PicturePeer::Sync(Aspect aspect) {
    switch (aspect) {
        // New pixels: the whole client area is invalidated and erased so Paint runs again.
        case Aspect::Value: ::InvalidateRect(hwnd_, nullptr, TRUE); break;
        // A picture shows no caption, so caption changes stop here instead of reaching the base.
        case Aspect::Caption: break;
        case Aspect::Visible:
            // Captured before the base applies the visibility, so the grab is of what lay under
            // the control; a hidden or non-glass picture keeps whatever backdrop it had.
            if (picture_.Visible() && picture_.Glass()) CaptureBackdrop();
            NativePeer::Sync(aspect);
            break;
        case Aspect::Transition:
            // Any other transition state is ignored here.
            if (picture_.Transition() == Picture::TransitionState::Prepared)
                prepared_ = Snapshot();
            else if (picture_.Transition() == Picture::TransitionState::Running)
                RunTransition();
            break;
        default: NativePeer::Sync(aspect);
    }
}

// What the screen shows where the control is about to appear.
void PicturePeer::CaptureBackdrop() {
    RECT r{};
    ::GetWindowRect(hwnd_, &r);
    // Window rect in screen coordinates, because the grab below reads from the screen DC.
    const int width = r.right - r.left, height = r.bottom - r.top;
    backdrop_.reset();
    // The old backdrop is dropped first, so a zero-sized control or a failed bitmap leaves none
    // and Paint draws no backdrop.
    if (width <= 0 || height <= 0) return;
    const WindowDc screen(nullptr);
    backdrop_.reset(::CreateCompatibleBitmap(screen.Get(), width, height));
    if (!backdrop_) return;
    const MemoryDc copy(screen.Get(), backdrop_.get());
    ::BitBlt(copy.Get(), 0, 0, width, height, screen.Get(), r.left, r.top, SRCCOPY);
    // Darkened: black laid over it at the glass's opacity.
    const UniqueGdi<HBITMAP> black(::CreateCompatibleBitmap(screen.Get(), 1, 1));
    const MemoryDc shade(screen.Get(), black.get());
    ::PatBlt(shade.Get(), 0, 0, 1, 1, BLACKNESS);
    // One black pixel stretched over the whole grab at constant alpha 200 of 255 keeps 55/255 of
    // each channel: a white 255 becomes 55.
    const BLENDFUNCTION blend{AC_SRC_OVER, 0, kGlassOpacity, 0};
    ::AlphaBlend(copy.Get(), 0, 0, width, height, shade.Get(), 0, 0, 1, 1, blend);
}

void PicturePeer::Paint(HDC dc, const RECT& client) {
    if (picture_.Glass() && backdrop_) {
        const MemoryDc backdrop(dc, backdrop_.get());
        ::BitBlt(dc, client.left, client.top, client.right - client.left, client.bottom - client.top, backdrop.Get(), 0,
                 0, SRCCOPY);
    }
    if (picture_.PictureShown()) PaintPicture(dc, client);
}

void PicturePeer::PaintPicture(HDC dc, const RECT& client) {
    const core::imaging::Image& image = picture_.Pixels();
    const core::imaging::Size natural = picture_.PictureSize();
    // Nothing is drawn for an empty image or a zero natural size, which would otherwise divide by
    // zero in the fit.
    if (image.Empty() || natural.width < 1 || natural.height < 1) return;
    const int boxWidth = client.right - client.left, boxHeight = client.bottom - client.top;
    // Shrink to fit; enlarge only when stretched. The pixels may be a copy
    // reduced to the control's design size: the picture's own size decides
    // how large it shows, also when display scaling makes the box larger.
    const double fit = std::min(double(boxWidth) / natural.width, double(boxHeight) / natural.height);
    // Box 300 × 200 and natural 600 × 300 give fit min(0.5, 0.67) = 0.5, drawn 300 × 150 at
    // vertical offset 25; natural 100 × 50 without Stretch has fit 3 but scale 1, drawn 100 × 50
    // centred.
    const double scale = picture_.Stretch() ? fit : std::min(1.0, fit);
    // Rounded to the nearest pixel and held at least 1 each way.
    const int width = std::max(1, int(natural.width * scale + 0.5)),
              height = std::max(1, int(natural.height * scale + 0.5));
    const bool grey = image.format == core::imaging::PixelFormat::Grey8;

    // A grey image needs a 256-entry palette after the header; entry i is the grey (i, i, i), so
    // each byte shows its own level.
    std::vector<uint8_t> info(sizeof(BITMAPINFOHEADER) + (grey ? 256 * sizeof(RGBQUAD) : 0));
    auto* header = reinterpret_cast<BITMAPINFOHEADER*>(info.data());
    header->biSize = sizeof(BITMAPINFOHEADER);
    // The DIB describes the stored pixels; StretchDIBits maps all of them onto the width × height
    // taken from the natural size, with HALFTONE needing the brush origin reset after it is set.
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

UniqueGdi<HBITMAP> PicturePeer::Snapshot() {
    RECT client{};
    ::GetClientRect(hwnd_, &client);
    const WindowDc window(hwnd_);
    // Sized to the client; if creation fails the empty handle is returned and RunTransition gives
    // up.
    UniqueGdi<HBITMAP> bitmap(::CreateCompatibleBitmap(window.Get(), client.right, client.bottom));
    if (bitmap) {
        // The page brush is laid first so parts the picture leaves uncovered match the page, as on
        // screen.
        const MemoryDc look(window.Get(), bitmap.get());
        ::FillRect(look.Get(), &client, context_.pageBrush);
        Paint(look.Get(), client);
    }
    return bitmap;
}

// Frames on the calling thread until the duration is over; a hidden control
// has nothing to show.
void PicturePeer::RunTransition() {
    // Moving prepared_ out clears it on every path, so a second Running without a new Prepared
    // finds nothing and returns.
    const UniqueGdi<HBITMAP> from = std::move(prepared_);
    if (!from || !::IsWindowVisible(hwnd_)) return;
    const UniqueGdi<HBITMAP> to = Snapshot();
    if (!to) return;
    RECT client{};
    ::GetClientRect(hwnd_, &client);
    {
        // The final blit after the loop leaves the new look exact, and ValidateRect afterwards
        // keeps a pending paint from drawing it again.
        const WindowDc window(hwnd_);
        const MemoryDc start(window.Get(), from.get()), end(window.Get(), to.get());
        // At least 1 ms, so the division in the loop never divides by zero.
        const double duration = std::max(1, picture_.TransitionEffect().durationMs);
        const DWORD began = ::GetTickCount();
        // t comes from elapsed ticks rather than a frame count, so slow frames skip steps instead
        // of lengthening the animation; DWORD subtraction stays right across a tick counter wrap.
        for (double t = 0; t < 1.0; t = std::min(1.0, (::GetTickCount() - began) / duration)) {
            // The dip below zero is cut to an empty rectangle; the overshoot above one is kept and
            // clipped to the client below.
            const double grown = std::max(0.0, ElasticBothEnds(t));
            // With a 200-wide client and grown 1.044, width is 208 and left −4, clipped to 0 and
            // 200 in the blit.
            const int width = static_cast<int>(client.right * grown), height = static_cast<int>(client.bottom * grown);
            const int left = (client.right - width) / 2, top = (client.bottom - height) / 2;
            ::BitBlt(window.Get(), 0, 0, client.right, client.bottom, start.Get(), 0, 0, SRCCOPY);
            ::BitBlt(window.Get(), std::max(0, left), std::max(0, top), std::min(width, int(client.right)),
                     std::min(height, int(client.bottom)), end.Get(), std::max(0, left), std::max(0, top), SRCCOPY);
            ::GdiFlush();
            ::Sleep(kFrameMs);
        }
        ::BitBlt(window.Get(), 0, 0, client.right, client.bottom, end.Get(), 0, 0, SRCCOPY);
    }
    ::ValidateRect(hwnd_, nullptr);
}

}  // namespace rotapix::ui::win32
