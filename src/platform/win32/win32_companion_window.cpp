#include "platform/win32/win32_companion_window.h"

#include <algorithm>

namespace rotapix::platform::win32 {
namespace {

// An id of its own, apart from the form's timers (numbered from 1).
constexpr UINT_PTR kCursorWatchTimer = 0x5243;
constexpr UINT kCursorWatchMs = 250;

}  // namespace

void Win32CompanionWindow::SetWindow(HWND window) {
    window_ = window;
    SetOpacity(opacity_);
}

core::geometry::ScreenRect Win32CompanionWindow::Bounds() {
    RECT r{};
    if (window_) ::GetWindowRect(window_, &r);
    return {r.left, r.top, r.right, r.bottom};
}

void Win32CompanionWindow::MoveTo(int left, int top) {
    if (window_) ::SetWindowPos(window_, nullptr, left, top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void Win32CompanionWindow::SetOpacity(int opacity) {
    opacity_ = std::clamp(opacity, 0, 255);
    if (window_) ::SetLayeredWindowAttributes(window_, 0, static_cast<BYTE>(opacity_), LWA_ALPHA);
}

// The system blends a layered window at its new opacity by itself; a step
// paints what is still invalid, and the message loop between the steps the
// rest.
void Win32CompanionWindow::Repaint() {
    if (window_) ::UpdateWindow(window_);
}

void Win32CompanionWindow::PlaceOnTop() {
    if (window_) ::SetWindowPos(window_, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

void Win32CompanionWindow::Focus() {
    if (window_) ::SetFocus(window_);
}

void Win32CompanionWindow::SetForeground(WindowId window) {
    if (window) ::SetForegroundWindow(reinterpret_cast<HWND>(window));
}

void Win32CompanionWindow::WatchCursor() {
    if (!window_) return;
    const bool shown = ::IsWindowVisible(window_) != FALSE;
    if (shown == watching_) return;
    watching_ = shown;
    if (shown)
        ::SetTimer(window_, kCursorWatchTimer, kCursorWatchMs, nullptr);
    else
        ::KillTimer(window_, kCursorWatchTimer);
}

}  // namespace rotapix::platform::win32
