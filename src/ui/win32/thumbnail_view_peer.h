#pragma once

#include <memory>
#include <string>

#include "ui/thumbnail_view.h"
#include "ui/win32/peer.h"
#include "ui/win32/thumbnail_loader.h"
#include "win32/gdi.h"
#include "win32/window.h"

namespace rotapix::ui::win32 {

// The image list as a grid of thumbnails: a custom-painted, double-buffered
// window with a vertical scroll bar over rows of cells, laid out on the
// view's own grid so that clicks and drawing agree. Thumbnails missing for
// the rows in view are made by a ThumbnailLoader and handed to the view.
// The window text is the selected item's file name.
class ThumbnailViewPeer : public NativePeer {
public:
    ThumbnailViewPeer(ThumbnailView& view, NativeContext& context);
    void Create(HWND parent) override;

protected:
    void Sync(Aspect aspect) override;

private:
    class Canvas : public rotapix::win32::Window {
    public:
        explicit Canvas(ThumbnailViewPeer& owner) : owner_(owner) {}
        HWND Create(HWND parent, const RECT& bounds);
        LRESULT CallDefault(UINT message, WPARAM wParam, LPARAM lParam) { return Default(message, wParam, lParam); }

    private:
        LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override {
            return owner_.HandleMessage(message, wParam, lParam);
        }
        ThumbnailViewPeer& owner_;
    };

    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);
    void Paint(HDC target);
    // Behind the cells: the theme's colour of the view, else the page's.
    COLORREF ViewColour() const;
    void PaintItem(HDC dc, HDC shade, int position);
    void RequestThumbnails();
    void Deliver(ThumbnailLoader::Result& result);
    // Items in view still without a thumbnail.
    bool MissingInView() const;

    // Rows of the grid: all of them, those wholly in view, those at least
    // partly in view.
    int RowCount() const;
    int FullRows() const;
    int VisibleRows() const;
    int MaxTopRow() const { return RowCount() > FullRows() ? RowCount() - FullRows() : 0; }
    void ScrollTo(int row);
    void UpdateScrollBar();
    void KeepVisible(int position);
    void OnKey(WPARAM key);
    void OnVerticalScroll(WORD request);
    void UpdateText();
    RECT ToDevice(const Rect& r) const;
    int ToUnits(int devicePixels) const { return ::MulDiv(devicePixels, 96, context_.dpi); }

    ThumbnailView& view_;
    Canvas canvas_;
    rotapix::win32::UniqueGdi<HFONT> captionFont_;
    std::wstring text_;
    int wheelDelta_ = 0;
    // Thumbnails in view were asked for and not all have come yet.
    bool waitingForView_ = false;
    // Last, so its workers are joined before the window goes.
    std::unique_ptr<ThumbnailLoader> loader_;
};

}  // namespace rotapix::ui::win32
