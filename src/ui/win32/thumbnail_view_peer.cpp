/*
 * Draws a scrolling grid of thumbnail cells for a ThumbnailView in its own child window,
 * double-buffered, and fetches missing thumbnails in the background. Paint draws the rows in view
 * into a memory bitmap and then calls RequestThumbnails, which feeds a lazily created
 * ThumbnailLoader with the rows in and around the view. Results come back as kThumbnailMessage;
 * HandleMessage claims them and passes them to Deliver, which stores thumbnails, records failures
 * or arms a retry timer, and fires onAllDisplayed once the rows in view are complete. Scrolling
 * moves by whole rows: the view's TopRow is the position, kept within MaxTopRow by ScrollTo and
 * UpdateScrollBar, while context_.Scale and ToUnits convert between view units and device pixels.
 */
#include "ui/win32/thumbnail_view_peer.h"

#include <algorithm>

#include "ui/win32/theme_paint.h"
#include "win32/wide.h"

namespace rotapix::ui::win32 {

using core::listfile::Thumbnail;
using rotapix::win32::MemoryDc;
using rotapix::win32::UniqueGdi;
using rotapix::win32::Wide;

namespace {

constexpr wchar_t kClassName[] = L"RotapixThumbnailView";
// A private message in the WM_APP range; its LPARAM carries a loader result for Claim.
constexpr UINT kThumbnailMessage = WM_APP + 1;
// A thumbnail that could not be made for now (file locked, share offline,
// no memory) is asked for again on the next paint; this timer makes sure
// one comes.
constexpr UINT_PTR kRetryTimer = 1;
// Retry delay in milliseconds: three seconds.
constexpr UINT kRetryMs = 3000;
constexpr COLORREF kFrameYellow = RGB(255, 255, 0);
constexpr COLORREF kBorderBlack = RGB(0, 0, 0);
// In view units; multiplied by the scale when drawn.
constexpr int kFrameWidth = 3;
// The soft shadow: bands of translucent black, offset down and right.
constexpr int kShadowOffset = 3;
// Four bands, each at alpha 30 of 255; where they overlap the darkness stacks, so the middle gets
// all four.
constexpr int kShadowBands = 4;
constexpr BYTE kShadowBandAlpha = 30;

// A colour stored in the list may name a system colour.
COLORREF ToColorRef(uint32_t value) {
    // A set high byte marks a system colour, and the low byte is its GetSysColor index; any other
    // value is used as the colour itself.
    if (value & 0xFF000000u) return ::GetSysColor(static_cast<int>(value & 0xFFu));
    return static_cast<COLORREF>(value);
}

// The stock DC brush takes its colour from SetDCBrushColor, so no brush has to be created or
// deleted.
void Fill(HDC dc, const RECT& r, COLORREF colour) {
    ::SetDCBrushColor(dc, colour);
    ::FillRect(dc, &r, static_cast<HBRUSH>(::GetStockObject(DC_BRUSH)));
}

// The top and bottom strips span the full width and the sides fit between them, so no corner is
// painted twice.
void Frame(HDC dc, const RECT& outer, int width, COLORREF colour) {
    Fill(dc, {outer.left, outer.top, outer.right, outer.top + width}, colour);
    Fill(dc, {outer.left, outer.bottom - width, outer.right, outer.bottom}, colour);
    Fill(dc, {outer.left, outer.top + width, outer.left + width, outer.bottom - width}, colour);
    Fill(dc, {outer.right - width, outer.top + width, outer.right, outer.bottom - width}, colour);
}

// The stored rows are a DIB's bits already; only the header and the colour
// table are needed.
void DrawThumbnail(HDC dc, const RECT& r, const Thumbnail& thumbnail) {
    // The header followed by a 256-entry colour table has the layout of a BITMAPINFO, which is why
    // it can be cast below.
    struct {
        BITMAPINFOHEADER header;
        RGBQUAD colours[256];
    } info{};
    info.header.biSize = sizeof info.header;
    info.header.biWidth = thumbnail.width;
    info.header.biHeight = thumbnail.height;  // positive: bottom row first
    info.header.biPlanes = 1;
    info.header.biBitCount = static_cast<WORD>(thumbnail.bitsPerPixel);
    info.header.biCompression = BI_RGB;
    // An 8-bit thumbnail uses its stored palette only when that has exactly kPaletteBytes bytes,
    // read three per entry; otherwise entry i is the grey (i, i, i).
    if (thumbnail.bitsPerPixel == 8) {
        info.header.biClrUsed = 256;
        const bool palette = thumbnail.palette.size() == core::listfile::kPaletteBytes;
        for (int i = 0; i < 256; ++i) {
            const auto grey = static_cast<BYTE>(i);
            info.colours[i] = palette ? RGBQUAD{thumbnail.palette[3 * i], thumbnail.palette[3 * i + 1],
                                                thumbnail.palette[3 * i + 2], 0}
                                      : RGBQUAD{grey, grey, grey, 0};
        }
    } else if (thumbnail.bitsPerPixel == 1) {
        // Entry 0 stays black from the zero initialisation; entry 1 is white.
        info.header.biClrUsed = 2;
        info.colours[1] = RGBQUAD{255, 255, 255, 0};
    }
    const int width = r.right - r.left, height = r.bottom - r.top;
    // HALFTONE only when the size changes, for a smoother result; HALFTONE also needs the brush
    // origin set afterwards.
    const bool scaled = width != thumbnail.width || height != thumbnail.height;
    ::SetStretchBltMode(dc, scaled ? HALFTONE : COLORONCOLOR);
    if (scaled) ::SetBrushOrgEx(dc, 0, 0, nullptr);
    ::StretchDIBits(dc, r.left, r.top, width, height, 0, 0, thumbnail.width, thumbnail.height, thumbnail.rows.data(),
                    reinterpret_cast<const BITMAPINFO*>(&info), DIB_RGB_COLORS, SRCCOPY);
}

// Bands of translucent black, each one pixel tighter than the last, so the
// shadow darkens towards the middle over whatever lies beneath it. `shade`
// holds one black pixel.
void DrawShadow(HDC dc, HDC shade, const RECT& image, int scale) {
    // AlphaFormat 0 ignores per-pixel alpha, so only the constant alpha of 30 applies.
    const BLENDFUNCTION blend{AC_SRC_OVER, 0, kShadowBandAlpha, 0};
    // Drawn from the widest band (band 3, grown by 2 * scale) to the narrowest (band 0, shrunk by
    // 1 * scale), each stretching the single black pixel.
    for (int band = kShadowBands - 1; band >= 0; --band) {
        RECT r = image;
        ::OffsetRect(&r, kShadowOffset * scale, kShadowOffset * scale);
        ::InflateRect(&r, (band - 1) * scale, (band - 1) * scale);
        ::AlphaBlend(dc, r.left, r.top, r.right - r.left, r.bottom - r.top, shade, 0, 0, 1, 1, blend);
    }
}

int TextWidth(HDC dc, const std::wstring& text) {
    SIZE size{};
    ::GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
    return size.cx;
}

// The list cuts captions too wide for their cell at the start: "..." and
// the longest tail that fits.
std::wstring CutAtStart(HDC dc, const std::wstring& text, int width) {
    // Text that already fits is returned unchanged.
    if (TextWidth(dc, text) <= width) return text;
    const std::wstring dots = L"...";
    // Binary search for the smallest start index whose tail after "..." fits. Starting at 1 cuts
    // at least one character; high equal to the length means "..." alone. Example: "abcdef" where
    // "...def" fits but "...cdef" does not ends with low 3.
    size_t low = 1, high = text.size();  // the answer lies in [low, high]
    while (low < high) {
        const size_t mid = (low + high) / 2;
        if (TextWidth(dc, dots + text.substr(mid)) <= width)
            high = mid;
        else
            low = mid + 1;
    }
    // Never start on the second half of a surrogate pair.
    if (low < text.size() && text[low] >= 0xDC00 && text[low] <= 0xDFFF) ++low;
    return dots + text.substr(low);
}

}  // namespace

HWND ThumbnailViewPeer::Canvas::Create(HWND parent, const RECT& bounds) {
    // A function-local static registers the class once, on the first Create. CS_DBLCLKS is what
    // makes the window receive WM_LBUTTONDBLCLK.
    static const bool registered = (RegisterClass(kClassName, CS_DBLCLKS), true);
    (void)registered;
    // WS_VSCROLL supplies the bar that UpdateScrollBar drives.
    return Window::Create(kClassName, L"", WS_CHILD | WS_CLIPSIBLINGS | WS_TABSTOP | WS_VSCROLL, WS_EX_CLIENTEDGE,
                          bounds.left, bounds.top, bounds.right - bounds.left, bounds.bottom - bounds.top, parent);
}

ThumbnailViewPeer::ThumbnailViewPeer(ThumbnailView& view, NativeContext& context)
    : NativePeer(view, context), view_(view), canvas_(*this) {}

void ThumbnailViewPeer::Create(HWND parent) {
    // The caption font follows the default bottom-caption settings, its height scaled to device
    // pixels; it is made before the window, so the first paint already has it.
    const auto caption = core::listfile::DefaultCaption(core::listfile::kPlaceBottom);
    captionFont_.reset(::CreateFontW(context_.Scale(caption.fontHeight), 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE,
                                     DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                                     DEFAULT_PITCH, Wide(caption.fontName).c_str()));
    Adopt(canvas_.Create(parent, ScaledBounds()));
}

void ThumbnailViewPeer::Sync(Aspect aspect) {
    switch (aspect) {
        // A changed list can change the row count, the selected file name shown as window text,
        // and every cell.
        case Aspect::Items:
            UpdateScrollBar();
            UpdateText();
            ::InvalidateRect(hwnd_, nullptr, FALSE);
            break;
        case Aspect::Caption: UpdateText(); break;
        case Aspect::Colour: ::InvalidateRect(hwnd_, nullptr, FALSE); break;
        default: NativePeer::Sync(aspect);
    }
}

LRESULT ThumbnailViewPeer::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        // Paint covers the whole client area itself, so an erase would only cause flicker.
        case WM_ERASEBKGND: return TRUE;
        case WM_PAINT: {
            const rotapix::win32::PaintDc paint(hwnd_);
            Paint(paint.Get());
            return 0;
        }
        // WM_PRINTCLIENT draws into the DC it is given rather than a paint DC.
        case WM_PRINTCLIENT: Paint(reinterpret_cast<HDC>(wParam)); return 0;
        case WM_SIZE:
            UpdateScrollBar();
            ::InvalidateRect(hwnd_, nullptr, FALSE);
            return 0;
        case WM_SETFOCUS:
        // The focus cue around the selection depends on focus, so both changes repaint.
        case WM_KILLFOCUS: ::InvalidateRect(hwnd_, nullptr, FALSE); return 0;
        // Claiming the arrow keys keeps the dialog from using them to move focus, so they reach
        // OnKey.
        case WM_GETDLGCODE: return DLGC_WANTARROWS;
        case WM_KEYDOWN: OnKey(wParam); return 0;
        case WM_LBUTTONDOWN: {
            ::SetFocus(hwnd_);
            // The coordinates are signed 16-bit client pixels, converted to view units before the
            // hit test.
            const int position = view_.ListItemAt(ToUnits(static_cast<short>(LOWORD(lParam))),
                                                  ToUnits(static_cast<short>(HIWORD(lParam))));
            if (position < 0) return 0;
            view_.UserSelect(position);
            KeepVisible(view_.ListSelected());
            return 0;
        }
        case WM_LBUTTONDBLCLK:
            if (view_.onDoubleClick) view_.onDoubleClick(view_);
            return 0;
        case WM_MOUSEMOVE:
            if (view_.onMouseMove)
                view_.onMouseMove(ToUnits(static_cast<short>(LOWORD(lParam))),
                                  ToUnits(static_cast<short>(HIWORD(lParam))));
            return 0;
        case WM_MOUSEWHEEL: {
            // Partial wheel deltas add up: deltas of 40 scroll nothing until they reach 120, one
            // notch; 240 scrolls two rows. A positive delta moves up, and the remainder keeps its
            // sign.
            wheelDelta_ += GET_WHEEL_DELTA_WPARAM(wParam);
            const int rows = wheelDelta_ / WHEEL_DELTA;
            wheelDelta_ %= WHEEL_DELTA;
            if (rows) ScrollTo(view_.TopRow() - rows);
            return 0;
        }
        case WM_VSCROLL: OnVerticalScroll(LOWORD(wParam)); return 0;
        case kThumbnailMessage:
            // Stale results, and messages arriving before any loader exists, are ignored.
            if (loader_)
                if (auto result = loader_->Claim(lParam)) Deliver(*result);
            return 0;
        case WM_TIMER:
            // Other timers go to the default handling.
            if (wParam != kRetryTimer) return canvas_.CallDefault(message, wParam, lParam);
            ::KillTimer(hwnd_, kRetryTimer);
            ::InvalidateRect(hwnd_, nullptr, FALSE);
            return 0;
        default: return canvas_.CallDefault(message, wParam, lParam);
    }
}

void ThumbnailViewPeer::Paint(HDC target) {
    RECT client{};
    ::GetClientRect(hwnd_, &client);
    // A window with no area has nothing to draw.
    if (client.right <= 0 || client.bottom <= 0) return;
    // Everything is drawn off screen and copied in one go: no flicker.
    const UniqueGdi<HBITMAP> buffer(::CreateCompatibleBitmap(target, client.right, client.bottom));
    // A one-pixel bitmap, filled black below, that DrawShadow stretches as its blend source.
    const UniqueGdi<HBITMAP> shadePixel(::CreateCompatibleBitmap(target, 1, 1));
    if (!buffer || !shadePixel) return;
    {
        const MemoryDc memory(target, buffer.get());
        const MemoryDc shade(target, shadePixel.get());
        if (!memory || !shade) return;
        ::PatBlt(shade.Get(), 0, 0, 1, 1, BLACKNESS);
        const rotapix::win32::SelectedObject font(memory.Get(), captionFont_.get());
        ::SetBkMode(memory.Get(), TRANSPARENT);
        Fill(memory.Get(), client, ViewColour());

        // The view may have been scrolled from code while its paint was
        // locked; the range may have shrunk since.
        if (view_.TopRow() > MaxTopRow()) UpdateScrollBar();
        // `end` counts VisibleRows, so a partly shown last row is drawn too.
        const int first = view_.TopRow() * view_.Columns();
        const int end = first + VisibleRows() * view_.Columns();
        // A handler run before an item is drawn may change the list.
        for (int position = first; position < end && position < view_.ListCount(); ++position)
            PaintItem(memory.Get(), shade.Get(), position);
        ::BitBlt(target, 0, 0, client.right, client.bottom, memory.Get(), 0, 0, SRCCOPY);
    }
    // Every paint reschedules the loader for the rows now in view.
    RequestThumbnails();
}

COLORREF ThumbnailViewPeer::ViewColour() const {
    // The theme's starting colour when there is a theme, else the page colour.
    return view_.Background() ? view_.Background()->colour : context_.pageColour;
}

void ThumbnailViewPeer::PaintItem(HDC dc, HDC shade, int position) {
    // The handler runs before the item is read and may shrink the list, hence the count check
    // after it.
    if (view_.onBeforeImageDraw) view_.onBeforeImageDraw(position);
    if (position >= view_.ListCount()) return;
    const ThumbnailView::Item& item = view_.ItemAt(position);
    const RECT cell = ToDevice(view_.CellRect(position));
    // One view unit in device pixels, at least 1 so frame widths never drop to zero.
    const int scale = std::max(1, context_.Scale(1));
    // The theme gives every cell its colour; without one, the item's own.
    const auto& theme = view_.Background();
    // With a theme every cell takes the gradient's end colour; without one, the item's stored
    // background.
    Fill(dc, cell, theme ? theme->gradientEnd : ToColorRef(item.background));

    const Thumbnail* thumbnail = view_.ThumbnailFor(position);
    // Only a non-empty, well-formed thumbnail is drawn; otherwise the cell keeps just its fill.
    if (thumbnail && thumbnail->width > 0 && thumbnail->height > 0 && core::listfile::IsWellFormed(*thumbnail)) {
        // Thumbnails fit the cell already; a larger one is shrunk to fit.
        const int size = ThumbnailView::kCellSize;
        int width = thumbnail->width, height = thumbnail->height;
        // The longer side is scaled to `size` and the other side in proportion: a 2:1 thumbnail
        // larger than `size` becomes size by size/2. The max(1) keeps a very thin one at least one
        // unit wide.
        if (width > size || height > size) {
            const int longer = std::max(width, height);
            width = std::max(1, ::MulDiv(width, size, longer));
            height = std::max(1, ::MulDiv(height, size, longer));
        }
        const int deviceWidth = context_.Scale(width), deviceHeight = context_.Scale(height);
        // The image is centred in the cell.
        RECT image{cell.left + (cell.right - cell.left - deviceWidth) / 2,
                   cell.top + (cell.bottom - cell.top - deviceHeight) / 2, 0, 0};
        image.right = image.left + deviceWidth;
        image.bottom = image.top + deviceHeight;
        // The shadow goes first, so the border and image cover its middle.
        if (view_.Decorated()) DrawShadow(dc, shade, image, scale);
        RECT border = image;
        ::InflateRect(&border, 1, 1);
        Frame(dc, border, 1, kBorderBlack);
        DrawThumbnail(dc, image, *thumbnail);

        if (!item.infoCaption.empty()) {
            // On a band over the lower edge, as wide as the text needs
            // within the cell.
            const std::wstring info = Wide(item.infoCaption);
            TEXTMETRICW metrics{};
            ::GetTextMetricsW(dc, &metrics);
            const int cellWidth = cell.right - cell.left;
            // Text width plus padding, at least the image's width and at most the cell's. Example
            // at scale 1: text 50, image 100 and cell 120 give 100.
            const int bandWidth = std::clamp(TextWidth(dc, info) + 6 * scale, deviceWidth, cellWidth);
            // The band sits on the image's lower edge, one text height plus 2 * scale tall.
            RECT band{cell.left + (cellWidth - bandWidth) / 2, image.bottom - metrics.tmHeight - 2 * scale, 0,
                      image.bottom};
            band.right = band.left + bandWidth;
            Fill(dc, band, ToColorRef(item.infoBackground));
            ::SetTextColor(dc, kBorderBlack);
            const std::wstring shown = CutAtStart(dc, info, bandWidth);
            ::DrawTextW(dc, shown.c_str(), -1, &band, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
        }
    }

    // The frame and the focus cue go round the cell and its caption.
    RECT outline{cell.left, cell.top, cell.right, cell.bottom + context_.Scale(ThumbnailView::kCaptionBand)};
    if (position == view_.ListSelected()) {
        RECT frame = outline;
        ::InflateRect(&frame, kFrameWidth * scale, kFrameWidth * scale);
        Frame(dc, frame, kFrameWidth * scale, kFrameYellow);
        if (::GetFocus() == hwnd_) {
            RECT focus = outline;
            ::InflateRect(&focus, (kFrameWidth + 1) * scale, (kFrameWidth + 1) * scale);
            ::DrawFocusRect(dc, &focus);
        }
    }
    if (!item.bottomCaption.empty()) {
        RECT band{cell.left, cell.bottom, cell.right, outline.bottom};
        ::SetTextColor(dc, CaptionColourOn(ViewColour()));
        const std::wstring shown = CutAtStart(dc, Wide(item.bottomCaption), cell.right - cell.left);
        ::DrawTextW(dc, shown.c_str(), -1, &band, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    }
}

// Asks for the thumbnails missing in the rows in view, then one row ahead
// and one behind; whatever was queued for rows further away is dropped.
void ThumbnailViewPeer::RequestThumbnails() {
    // While items are being added the view waits for the whole batch.
    if (!context_.makeThumbnail || view_.PaintLocked()) return;
    // Created on first use, with this window as its target.
    if (!loader_) loader_ = std::make_unique<ThumbnailLoader>(hwnd_, kThumbnailMessage, context_.makeThumbnail);
    const int top = view_.TopRow(), visible = VisibleRows(), columns = view_.Columns();
    std::vector<int> rows;
    // Order matters, since Schedule takes the most urgent first: the rows in view, then the row
    // after them, then the row before the top.
    for (int row = top; row <= top + visible; ++row) rows.push_back(row);
    if (top > 0) rows.push_back(top - 1);
    std::vector<ThumbnailLoader::Request> requests;
    for (int row : rows)
        for (int position = row * columns; position < (row + 1) * columns && position < view_.ListCount(); ++position) {
            const ThumbnailView::Item& item = view_.ItemAt(position);
            if (!item.path.empty() && !view_.Thumbnails().Contains(item.serial))
                requests.push_back({item.serial, item.path});
        }
    // Deliver clears this flag once the view is complete and then fires onAllDisplayed.
    if (MissingInView()) waitingForView_ = true;
    // Replacing the queue drops requests for rows that have left this range.
    loader_->Schedule(std::move(requests));
}

bool ThumbnailViewPeer::MissingInView() const {
    const int first = view_.TopRow() * view_.Columns();
    const int end = std::min(view_.ListCount(), first + VisibleRows() * view_.Columns());
    for (int position = first; position < end; ++position) {
        const ThumbnailView::Item& item = view_.ItemAt(position);
        if (!item.path.empty() && !view_.Thumbnails().Contains(item.serial)) return true;
    }
    return false;
}

void ThumbnailViewPeer::Deliver(ThumbnailLoader::Result& result) {
    const int position = view_.PositionOf(result.serial);
    // Gone, or given another file while it was being made: the next paint
    // asks again for what is still missing.
    if (position < 0 || view_.ListFileName(position) != result.path) return;
    switch (result.attempt.outcome) {
        case ThumbnailOutcome::Made: view_.SetThumbnail(result.serial, std::move(result.attempt.thumbnail)); break;
        case ThumbnailOutcome::CannotDecode: view_.ThumbnailFailed(result.serial); break;
        // Nothing is stored; the timer forces a repaint after kRetryMs, which asks again.
        case ThumbnailOutcome::TryLater: ::SetTimer(hwnd_, kRetryTimer, kRetryMs, nullptr); break;
    }
    // Fires once for each stretch of waiting.
    if (waitingForView_ && !MissingInView()) {
        waitingForView_ = false;
        if (view_.onAllDisplayed) view_.onAllDisplayed(view_);
    }
}

int ThumbnailViewPeer::RowCount() const {
    const int columns = view_.Columns();
    // Rounds up: 10 items in 4 columns make 3 rows.
    return (view_.ListCount() + columns - 1) / columns;
}

int ThumbnailViewPeer::FullRows() const {
    RECT client{};
    ::GetClientRect(hwnd_, &client);
    // Counts only rows whose whole pitch fits after half a gap at the top, at least 1; page moves
    // and KeepVisible use this.
    return std::max(1, (ToUnits(client.bottom) - ThumbnailView::kCellGap / 2) / ThumbnailView::kRowPitch);
}

int ThumbnailViewPeer::VisibleRows() const {
    RECT client{};
    ::GetClientRect(hwnd_, &client);
    const int pitch = ThumbnailView::kRowPitch;
    // Rounds up, so a partly shown last row is counted; paint and requests use this.
    return std::max(1, (ToUnits(client.bottom) - ThumbnailView::kCellGap / 2 + pitch - 1) / pitch);
}

void ThumbnailViewPeer::ScrollTo(int row) {
    // Out-of-range rows are clamped; landing on the current row does nothing, avoiding a needless
    // repaint.
    row = std::clamp(row, 0, MaxTopRow());
    if (row == view_.TopRow()) return;
    view_.SetTopRow(row);
    ::SetScrollPos(hwnd_, SB_VERT, row, TRUE);
    ::InvalidateRect(hwnd_, nullptr, FALSE);
}

// The scroll range covers every row; the top row is kept inside it, which
// is also where a scroll from code (to an item in the last rows) ends.
void ThumbnailViewPeer::UpdateScrollBar() {
    // Clamped first so the position handed to the bar is inside the new range.
    view_.SetTopRow(std::min(view_.TopRow(), MaxTopRow()));
    SCROLLINFO info{};
    info.cbSize = sizeof info;
    // SIF_DISABLENOSCROLL leaves the bar shown but disabled when every row fits.
    info.fMask = SIF_ALL | SIF_DISABLENOSCROLL;
    info.nMin = 0;
    // nMax is the last row index and nPage the full rows, so the thumb spans the share of rows
    // fully visible.
    info.nMax = std::max(0, RowCount() - 1);
    info.nPage = static_cast<UINT>(FullRows());
    info.nPos = view_.TopRow();
    ::SetScrollInfo(hwnd_, SB_VERT, &info, TRUE);
}

void ThumbnailViewPeer::KeepVisible(int position) {
    if (position < 0) return;
    // Above the view the row goes to the top; below the full rows it becomes the last full row.
    // Example: FullRows 3, top 0, row 5 scrolls to 3.
    const int row = position / view_.Columns();
    if (row < view_.TopRow())
        ScrollTo(row);
    else if (row >= view_.TopRow() + FullRows())
        ScrollTo(row - FullRows() + 1);
}

void ThumbnailViewPeer::OnKey(WPARAM key) {
    const int count = view_.ListCount();
    if (count == 0) return;
    const int columns = view_.Columns();
    const int page = columns * FullRows();
    const int selected = view_.ListSelected();
    // Without a selection the keys start from the first item in view.
    const int from = selected >= 0 ? selected : std::min(view_.TopRow() * columns, count - 1);
    int to;
    switch (key) {
        case VK_LEFT: to = from - 1; break;
        case VK_RIGHT: to = from + 1; break;
        case VK_UP: to = from - columns; break;
        case VK_DOWN: to = from + columns; break;
        case VK_PRIOR: to = from - page; break;
        case VK_NEXT: to = from + page; break;
        case VK_HOME: to = 0; break;
        case VK_END: to = count - 1; break;
        default: return;
    }
    // With a selection, arrows that would leave the list keep it; page keys, and arrows without a
    // selection, are clamped instead. Example: 10 items, 4 columns, from 8: Down stays on 8, Page
    // Down goes to 9.
    if (selected >= 0 && (key == VK_LEFT || key == VK_RIGHT || key == VK_UP || key == VK_DOWN) &&
        (to < 0 || to >= count))
        to = from;  // the arrows stop at the ends
    to = std::clamp(to, 0, count - 1);
    // KeepVisible still runs when the selection did not change, to bring it back into view.
    if (to != selected) view_.UserSelect(to);
    KeepVisible(view_.ListSelected());
}

void ThumbnailViewPeer::OnVerticalScroll(WORD request) {
    const int top = view_.TopRow();
    switch (request) {
        case SB_LINEUP: ScrollTo(top - 1); break;
        case SB_LINEDOWN: ScrollTo(top + 1); break;
        case SB_PAGEUP: ScrollTo(top - FullRows()); break;
        case SB_PAGEDOWN: ScrollTo(top + FullRows()); break;
        case SB_TOP: ScrollTo(0); break;
        case SB_BOTTOM: ScrollTo(MaxTopRow()); break;
        case SB_THUMBTRACK:
        case SB_THUMBPOSITION: {
            SCROLLINFO info{};
            info.cbSize = sizeof info;
            // SIF_TRACKPOS gives the thumb's live position while it is dragged, which the stored
            // position does not yet show.
            info.fMask = SIF_TRACKPOS;
            ::GetScrollInfo(hwnd_, SB_VERT, &info);
            ScrollTo(info.nTrackPos);
            break;
        }
        default: break;
    }
}

void ThumbnailViewPeer::UpdateText() {
    // The window text is the selected item's file name, set only when it changes.
    const std::wstring text = Wide(core::FileNameOf(view_.ListFileName(view_.ListSelected())));
    if (text == text_) return;
    text_ = text;
    ::SetWindowTextW(hwnd_, text_.c_str());
}

RECT ThumbnailViewPeer::ToDevice(const Rect& r) const {
    // Each edge is scaled on its own, so neighbouring cells whose edges meet in view units also
    // meet in device pixels.
    return {context_.Scale(r.x), context_.Scale(r.y), context_.Scale(r.x + r.width), context_.Scale(r.y + r.height)};
}

}  // namespace rotapix::ui::win32
