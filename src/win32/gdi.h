#pragma once

#include <windows.h>

#include <memory>
#include <type_traits>

namespace rotapix::win32 {

// Owners and scopes for GDI: every object made is deleted, every DC taken
// is given back, every object selected into a DC is swapped out again.

// Pens, brushes, fonts, bitmaps and regions the program made.
struct GdiObjectDeleter {
    void operator()(HGDIOBJ object) const {
        if (object) ::DeleteObject(object);
    }
};
template <class T>
using UniqueGdi = std::unique_ptr<std::remove_pointer_t<T>, GdiObjectDeleter>;

// A device context the program made (CreateCompatibleDC).
struct DcDeleter {
    void operator()(HDC dc) const {
        if (dc) ::DeleteDC(dc);
    }
};
using UniqueDc = std::unique_ptr<std::remove_pointer_t<HDC>, DcDeleter>;

// A window's device context, or the screen's for no window, for one scope.
class WindowDc {
public:
    explicit WindowDc(HWND window) : window_(window), dc_(::GetDC(window)) {}
    ~WindowDc() {
        if (dc_) ::ReleaseDC(window_, dc_);
    }
    WindowDc(const WindowDc&) = delete;
    WindowDc& operator=(const WindowDc&) = delete;

    HDC Get() const { return dc_; }

private:
    HWND window_;
    HDC dc_;
};

// The painting of one WM_PAINT, between BeginPaint and EndPaint.
class PaintDc {
public:
    explicit PaintDc(HWND window) : window_(window), dc_(::BeginPaint(window, &paint_)) {}
    ~PaintDc() { ::EndPaint(window_, &paint_); }
    PaintDc(const PaintDc&) = delete;
    PaintDc& operator=(const PaintDc&) = delete;

    HDC Get() const { return dc_; }

private:
    HWND window_;
    // Before the DC: BeginPaint fills it in.
    PAINTSTRUCT paint_{};
    HDC dc_;
};

// A pen, brush, font or bitmap selected into a DC for one scope; the object
// it replaced goes back in at the end, also after other selections.
class SelectedObject {
public:
    SelectedObject(HDC dc, HGDIOBJ object) : dc_(dc), old_(::SelectObject(dc, object)) {}
    ~SelectedObject() {
        if (old_ && old_ != HGDI_ERROR) ::SelectObject(dc_, old_);
    }
    SelectedObject(const SelectedObject&) = delete;
    SelectedObject& operator=(const SelectedObject&) = delete;

private:
    HDC dc_;
    HGDIOBJ old_;
};

// The DC's state (clip region, colours, modes, selections) as it was, back
// at the end of the scope.
class SavedDc {
public:
    explicit SavedDc(HDC dc) : dc_(dc), saved_(::SaveDC(dc)) {}
    ~SavedDc() {
        if (saved_) ::RestoreDC(dc_, saved_);
    }
    SavedDc(const SavedDc&) = delete;
    SavedDc& operator=(const SavedDc&) = delete;

private:
    HDC dc_;
    int saved_;
};

// A memory DC compatible with `compatible` (the screen for null) with
// `bitmap` selected for as long as it lives. The bitmap must outlive it:
// GDI deletes no bitmap that a DC still holds.
class MemoryDc {
public:
    MemoryDc(HDC compatible, HBITMAP bitmap) : dc_(::CreateCompatibleDC(compatible)) {
        if (dc_) old_ = ::SelectObject(dc_.get(), bitmap);
    }
    ~MemoryDc() {
        if (old_ && old_ != HGDI_ERROR) ::SelectObject(dc_.get(), old_);
    }
    MemoryDc(const MemoryDc&) = delete;
    MemoryDc& operator=(const MemoryDc&) = delete;

    HDC Get() const { return dc_.get(); }
    explicit operator bool() const { return dc_ != nullptr; }

private:
    UniqueDc dc_;
    HGDIOBJ old_ = nullptr;
};

}  // namespace rotapix::win32
