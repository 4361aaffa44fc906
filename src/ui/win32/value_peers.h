#pragma once

#include "ui/value_controls.h"
#include "ui/win32/peer.h"
#include "win32/gdi.h"

namespace rotapix::ui::win32 {

// An edit with an up-down buddy; typed values take effect when the field
// loses the focus, so typing "2" on the way to "2000" is not clamped.
class SpinEditPeer : public NativePeer {
public:
    SpinEditPeer(SpinEdit& control, NativeContext& context) : NativePeer(control, context), spin_(control) {}
    ~SpinEditPeer() override;
    void Create(HWND parent) override;
    void OnCommand(HWND, WORD code) override;
    bool OnNotify(NMHDR* header, LRESULT& result) override;
    HBRUSH OnControlColour(HDC dc) override;

protected:
    void Sync(Aspect aspect) override;

private:
    SpinEdit& spin_;
    HWND upDown_ = nullptr;
};

class TimePickerPeer : public NativePeer {
public:
    TimePickerPeer(TimePicker& control, NativeContext& context) : NativePeer(control, context), picker_(control) {}
    void Create(HWND parent) override;
    bool OnNotify(NMHDR* header, LRESULT& result) override;

protected:
    void Sync(Aspect aspect) override;

private:
    TimePicker& picker_;
    bool syncing_ = false;
};

class HotKeyPeer : public NativePeer {
public:
    HotKeyPeer(HotKeyField& control, NativeContext& context) : NativePeer(control, context), field_(control) {}
    void Create(HWND parent) override;
    void OnCommand(HWND, WORD code) override;

protected:
    void Sync(Aspect aspect) override;

private:
    HotKeyField& field_;
    bool syncing_ = false;
};

class TrackBarPeer : public NativePeer {
public:
    TrackBarPeer(TrackBar& control, NativeContext& context) : NativePeer(control, context), bar_(control) {}
    void Create(HWND parent) override;
    void OnScroll() override;
    HBRUSH OnControlColour(HDC dc) override;

protected:
    void Sync(Aspect aspect) override;

private:
    TrackBar& bar_;
    rotapix::win32::UniqueGdi<HBRUSH> brush_;
    SIZE brushSize_{};
};

// A smooth bar with its value text drawn on top; the window text is that
// value text, so it can be read like any other caption.
class ProgressBarPeer : public NativePeer {
public:
    ProgressBarPeer(ProgressBar& control, NativeContext& context) : NativePeer(control, context), bar_(control) {}
    void Create(HWND parent) override;
    bool OnDrawItem(const DRAWITEMSTRUCT& item) override;

protected:
    void Sync(Aspect aspect) override;

private:
    ProgressBar& bar_;
};

}  // namespace rotapix::ui::win32
