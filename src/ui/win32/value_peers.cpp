/*
 * Win32 peers for the value controls: a spin edit with an up-down buddy, a time picker, a hotkey
 * field, a track bar and an owner-drawn progress bar. In each peer, Create makes the native child
 * and adopts it. Sync then pushes one aspect of the model control into that window and hands the
 * aspects it does not handle to NativePeer::Sync. Notification, command and scroll handlers write
 * the user's changes back to the model. The time picker and hotkey peers raise syncing_ around
 * their own updates, so a change notice raised while Sync sets the value is not read back as the
 * user's input.
 */
#include "ui/win32/value_peers.h"

#include <commctrl.h>

#include <algorithm>
#include <string>

#include "core/themes.h"
#include "ui/win32/theme_paint.h"
#include "win32/gdi.h"
#include "win32/wide.h"

namespace rotapix::ui::win32 {

using rotapix::win32::UniqueGdi;

SpinEditPeer::~SpinEditPeer() {
    // The up-down is a second window that Adopt never received, so the peer destroys it itself.
    // IsWindow skips it when it has already gone with its parent.
    if (upDown_ && ::IsWindow(upDown_)) ::DestroyWindow(upDown_);
}

void SpinEditPeer::Create(HWND parent) {
    Adopt(CreateChild(L"EDIT", WS_TABSTOP | ES_NUMBER | ES_RIGHT, WS_EX_CLIENTEDGE, parent, ScaledBounds()));
    // Created with empty bounds: once it becomes the buddy, UDS_ALIGNRIGHT places it against the
    // edit's right side.
    upDown_ = CreateChild(UPDOWN_CLASSW, UDS_ALIGNRIGHT | UDS_ARROWKEYS | UDS_NOTHOUSANDS | UDS_HOTTRACK, 0, parent,
                          RECT{0, 0, 0, 0});
    Route(upDown_);
    ::SendMessageW(upDown_, UDM_SETBUDDY, reinterpret_cast<WPARAM>(hwnd_), 0);
}

void SpinEditPeer::Sync(Aspect aspect) {
    switch (aspect) {
        case Aspect::Value:
            // The edit's text and the up-down's position both follow the model's value.
            SetText(std::to_string(spin_.Value()));
            ::SendMessageW(upDown_, UDM_SETPOS32, 0, spin_.Value());
            break;
        case Aspect::Style:
            ::SendMessageW(upDown_, UDM_SETRANGE32, static_cast<WPARAM>(spin_.Minimum()), spin_.Maximum());
            break;
        case Aspect::Visible:
            NativePeer::Sync(aspect);
            ::ShowWindow(upDown_, spin_.Visible() ? SW_SHOWNA : SW_HIDE);
            break;
        case Aspect::Bounds:
            NativePeer::Sync(aspect);
            ::SendMessageW(upDown_, UDM_SETBUDDY, reinterpret_cast<WPARAM>(hwnd_), 0);
            break;
        case Aspect::Caption: break;  // shows its value
        default: NativePeer::Sync(aspect);
    }
}

void SpinEditPeer::OnCommand(HWND child, WORD code) {
    if (child != hwnd_ || code != EN_KILLFOCUS) return;
    wchar_t text[32] = {};
    ::GetWindowTextW(hwnd_, text, 32);
    const long value = std::wcstol(text, nullptr, 10);
    spin_.SetValue(static_cast<int>(std::clamp<long>(value, spin_.Minimum(), spin_.Maximum())));
    Sync(Aspect::Value);
}

bool SpinEditPeer::OnNotify(NMHDR* header, LRESULT& result) {
    if (header->hwndFrom != upDown_ || header->code != UDN_DELTAPOS) return false;
    const auto* delta = reinterpret_cast<NMUPDOWN*>(header);
    // Each click moves the value by Step, or by 1 when Step is zero or less. The sign of iDelta
    // only picks the direction.
    const int step = spin_.Step() > 0 ? spin_.Step() : 1;
    spin_.SetValue(spin_.Value() + (delta->iDelta > 0 ? step : -step));
    Sync(Aspect::Value);
    result = TRUE;  // the control does not move by itself; we set it
    return true;
}

HBRUSH SpinEditPeer::OnControlColour(HDC dc) {
    ::SetBkColor(dc, ::GetSysColor(COLOR_WINDOW));
    return ::GetSysColorBrush(COLOR_WINDOW);
}

void TimePickerPeer::Create(HWND parent) {
    Adopt(CreateChild(DATETIMEPICK_CLASSW, WS_TABSTOP | DTS_TIMEFORMAT | DTS_UPDOWN, 0, parent, ScaledBounds()));
    ::SendMessageW(hwnd_, DTM_SETFORMATW, 0, reinterpret_cast<LPARAM>(L"HH:mm:ss"));
}

void TimePickerPeer::Sync(Aspect aspect) {
    if (aspect == Aspect::Caption) return;
    if (aspect != Aspect::Value) return NativePeer::Sync(aspect);
    SYSTEMTIME time{};
    ::GetLocalTime(&time);
    time.wHour = static_cast<WORD>(picker_.Time().hour);
    time.wMinute = static_cast<WORD>(picker_.Time().minute);
    time.wSecond = static_cast<WORD>(picker_.Time().second);
    time.wMilliseconds = 0;
    // Any DTN_DATETIMECHANGE sent while the time is set is ignored in OnNotify, so it never
    // reaches UserSetTime.
    syncing_ = true;
    ::SendMessageW(hwnd_, DTM_SETSYSTEMTIME, GDT_VALID, reinterpret_cast<LPARAM>(&time));
    syncing_ = false;
}

bool TimePickerPeer::OnNotify(NMHDR* header, LRESULT& result) {
    if (header->code != DTN_DATETIMECHANGE || syncing_) return false;
    const auto* change = reinterpret_cast<NMDATETIMECHANGE*>(header);
    // Milliseconds are always given as 0.
    picker_.UserSetTime({change->st.wHour, change->st.wMinute, change->st.wSecond, 0});
    result = 0;
    return true;
}

void HotKeyPeer::Create(HWND parent) {
    Adopt(CreateChild(HOTKEY_CLASSW, WS_TABSTOP, 0, parent, ScaledBounds()));
}

// The field's shortcut value keeps Shift, Ctrl and Alt in bits 13 to 15; the
// native control keeps them in the high byte as HOTKEYF_ flags.
void HotKeyPeer::Sync(Aspect aspect) {
    if (aspect == Aspect::Caption) return;
    if (aspect != Aspect::Value) return NativePeer::Sync(aspect);
    const uint16_t shortcut = field_.Shortcut();
    BYTE flags = 0;
    if (shortcut & kShortcutShift) flags |= HOTKEYF_SHIFT;
    if (shortcut & kShortcutCtrl) flags |= HOTKEYF_CONTROL;
    if (shortcut & kShortcutAlt) flags |= HOTKEYF_ALT;
    syncing_ = true;
    ::SendMessageW(hwnd_, HKM_SETHOTKEY, MAKEWORD(shortcut & 0xFF, flags), 0);
    syncing_ = false;
}

void HotKeyPeer::OnCommand(HWND, WORD code) {
    // The check on code is the only filter, because the child argument is ignored.
    if (code != EN_CHANGE || syncing_) return;
    const auto value = static_cast<WORD>(::SendMessageW(hwnd_, HKM_GETHOTKEY, 0, 0));
    const BYTE flags = HIBYTE(value);
    uint16_t shortcut = LOBYTE(value);
    if (flags & HOTKEYF_SHIFT) shortcut |= kShortcutShift;
    if (flags & HOTKEYF_CONTROL) shortcut |= kShortcutCtrl;
    if (flags & HOTKEYF_ALT) shortcut |= kShortcutAlt;
    field_.SetShortcut(shortcut);
}

void TrackBarPeer::Create(HWND parent) {
    Adopt(CreateChild(TRACKBAR_CLASSW, WS_TABSTOP | TBS_HORZ | TBS_NOTICKS, 0, parent, ScaledBounds()));
}

void TrackBarPeer::Sync(Aspect aspect) {
    switch (aspect) {
        case Aspect::Style:
            ::SendMessageW(hwnd_, TBM_SETRANGEMIN, FALSE, bar_.Minimum());
            ::SendMessageW(hwnd_, TBM_SETRANGEMAX, TRUE, bar_.Maximum());
            break;
        case Aspect::Value: ::SendMessageW(hwnd_, TBM_SETPOS, TRUE, bar_.Position()); break;
        case Aspect::Caption: break;
        case Aspect::Colour:
            // Dropping the brush makes the next OnControlColour build one in the new colours.
            brush_.reset();
            ::InvalidateRect(hwnd_, nullptr, TRUE);
            break;
        default: NativePeer::Sync(aspect);
    }
}

// The theme's gradient behind the slider: a brush of the control's size,
// made again when the size or the colours change.
HBRUSH TrackBarPeer::OnControlColour(HDC dc) {
    if (!bar_.Background()) return NativePeer::OnControlColour(dc);
    RECT client{};
    ::GetClientRect(hwnd_, &client);
    // The brush is rebuilt whenever the client size differs from the brush's size. A 200×30 brush
    // on a control grown to 240×30 is made again.
    if (!brush_ || brushSize_.cx != client.right || brushSize_.cy != client.bottom) {
        brush_.reset();
        const rotapix::win32::WindowDc window(hwnd_);
        const UniqueGdi<HBITMAP> pattern(::CreateCompatibleBitmap(window.Get(), client.right, client.bottom));
        bool painted = false;
        if (pattern) {
            // Out of the memory DC again before the brush copies it.
            const rotapix::win32::MemoryDc memory(window.Get(), pattern.get());
            if (memory) PaintGradient(memory.Get(), client, *bar_.Background());
            // This stays false when the memory DC could not be made. No brush is then created, and
            // the base class's brush is used.
            painted = static_cast<bool>(memory);
        }
        if (painted) {
            brush_.reset(::CreatePatternBrush(pattern.get()));
            brushSize_ = {client.right, client.bottom};
        }
    }
    if (!brush_) return NativePeer::OnControlColour(dc);
    ::SetBkMode(dc, TRANSPARENT);
    return brush_.get();
}

void TrackBarPeer::OnScroll() {
    // After the user moves the slider, the model takes the control's position.
    bar_.SetPosition(static_cast<int>(::SendMessageW(hwnd_, TBM_GETPOS, 0, 0)));
}

void ProgressBarPeer::Create(HWND parent) {
    // An owner-drawn static, so OnDrawItem paints the whole bar.
    Adopt(CreateChild(L"STATIC", SS_OWNERDRAW, 0, parent, ScaledBounds()));
}

void ProgressBarPeer::Sync(Aspect aspect) {
    if (aspect == Aspect::Value || aspect == Aspect::Caption) {
        SetText(bar_.DisplayText());
        ::InvalidateRect(hwnd_, nullptr, FALSE);
        return;
    }
    if (aspect == Aspect::Colour) {
        ::InvalidateRect(hwnd_, nullptr, FALSE);
        return;
    }
    NativePeer::Sync(aspect);
}

// The theme's background fill, the growing part over it, and the value text
// in the colour that reads on whichever of the two lies beneath it.
bool ProgressBarPeer::OnDrawItem(const DRAWITEMSTRUCT& item) {
    const RECT r = item.rcItem;
    const int width = r.right - r.left;
    const double span = bar_.Maximum() - bar_.Minimum();
    // With a minimum of 0, a maximum of 200 and a position of 50, the fraction is 0.25, and a
    // 160-pixel bar fills 40 pixels. A span of zero or less gives an empty bar, and a position
    // outside the range is clamped.
    const double fraction = span > 0 ? std::clamp((bar_.Position() - bar_.Minimum()) / span, 0.0, 1.0) : 0.0;
    // Without a theme background, both ends of the fill are the page colour.
    const Fill background = bar_.Background().value_or(Fill{context_.pageColour, context_.pageColour});
    PaintGradient(item.hDC, r, background);
    const RECT filled{r.left, r.top, r.left + static_cast<int>(width * fraction), r.bottom};
    PaintGradient(item.hDC, filled, Fill{core::kProgressFill, core::kProgressFillEnd});
    // The frame is a darker shade of the background.
    const UniqueGdi<HBRUSH> frame(::CreateSolidBrush(core::MixColour(background.gradientEnd, RGB(0, 0, 0), 0.3)));
    ::FrameRect(item.hDC, &r, frame.get());
    const std::wstring text = rotapix::win32::Wide(bar_.DisplayText());
    if (!text.empty()) {
        const rotapix::win32::SelectedObject font(item.hDC, context_.font);
        // The filled rectangle is passed so the text over the grown part and the text over the
        // background each take their own colour.
        DrawSplitText(item.hDC, text, r, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS, filled,
                      core::kProgressText, CaptionColourOn(background.colour));
    }
    return true;
}

}  // namespace rotapix::ui::win32
