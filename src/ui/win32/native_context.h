#pragma once

#include <windows.h>

#include <functional>
#include <optional>
#include <string>

#include "ui/control.h"
#include "ui/thumbnail_store.h"

namespace rotapix::ui::win32 {

// What the peers of one window share: scale, fonts, colours and the tooltip.
struct NativeContext {
    int dpi = 96;
    HFONT font = nullptr;
    HFONT boldFont = nullptr;
    HFONT headingFont = nullptr;
    HWND tooltip = nullptr;
    COLORREF pageColour = RGB(227, 239, 255);
    // Captions on the pages: the theme's caption colour on the page colour.
    COLORREF textColour = RGB(21, 66, 139);
    COLORREF accentColour = RGB(89, 135, 214);
    HBRUSH pageBrush = nullptr;
    // The tips' background; none: the system's tips.
    std::optional<Fill> tipFill;
    // The theme's page colour for the whole window; it is repainted.
    std::function<void(COLORREF colour)> setPageColour;
    // Makes the thumbnail of an image file (UTF-8 path). Runs on the
    // thumbnail view's loader threads, two at a time. Empty: the view shows
    // no thumbnails.
    std::function<ThumbnailAttempt(const std::string& path)> makeThumbnail;

    int Scale(int pixels) const { return ::MulDiv(pixels, dpi, 96); }
};

}  // namespace rotapix::ui::win32
