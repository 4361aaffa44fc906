#pragma once

#include <windows.h>

#include "win32/handles.h"

namespace rotapix::win32 {

// Owners and scopes for GDI: every object made is deleted, every DC taken
// is given back, every object selected into a DC is swapped out again.

// Pens, brushes, fonts, bitmaps and regions the program made, and device
// contexts it made (CreateCompatibleDC).
template <class T>
using UniqueGdi = Unique<T, ::DeleteObject>;
using UniqueDc = Unique<HDC, ::DeleteDC>;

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
    // Before the DC, so that it is zeroed before BeginPaint fills it in.
    PAINTSTRUCT paint_{};
    HDC dc_;
};

// A change to a DC, undone at the end of the scope with `Undo(dc, before)`;
// a change that failed left nothing to undo.
template <class Before, auto Undo>
class DcChange {
public:
    DcChange(HDC dc, Before before) : dc_(dc), before_(before) {}
    ~DcChange() {
        if (before_) Undo(dc_, before_);
    }
    DcChange(const DcChange&) = delete;
    DcChange& operator=(const DcChange&) = delete;

private:
    HDC dc_;
    Before before_;
};

// A pen, brush, font or bitmap selected into a DC for one scope; the object
// it replaced goes back in at the end, also after other selections.
class SelectedObject : public DcChange<HGDIOBJ, ::SelectObject> {
public:
    SelectedObject(HDC dc, HGDIOBJ object) : DcChange(dc, ::SelectObject(dc, object)) {}
};

// The DC's state (clip region, colours, modes, selections) as it was, back
// at the end of the scope.
class SavedDc : public DcChange<int, ::RestoreDC> {
public:
    explicit SavedDc(HDC dc) : DcChange(dc, ::SaveDC(dc)) {}
};

// A memory DC compatible with `compatible` (the screen for null) with
// `bitmap` selected for as long as it lives. The bitmap must outlive it:
// GDI deletes no bitmap that a DC still holds.
class MemoryDc {
public:
    MemoryDc(HDC compatible, HBITMAP bitmap) : dc_(::CreateCompatibleDC(compatible)), bitmap_(dc_.get(), bitmap) {}

    HDC Get() const { return dc_.get(); }
    explicit operator bool() const { return dc_ != nullptr; }

private:
    UniqueDc dc_;
    // After the DC, so that it goes first.
    SelectedObject bitmap_;
};

}  // namespace rotapix::win32
