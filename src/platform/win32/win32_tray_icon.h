#pragma once

#include <windows.h>
// shellapi.h needs windows.h first.
#include <shellapi.h>

#include "platform/tray_icon.h"
#include "win32/handles.h"

namespace rotapix::platform::win32 {

// The notification-area icon, owned by a window of ours that forwards its
// messages to HandleMessage: the icon's callbacks, the hover timer and
// "TaskbarCreated" (Explorer restarted: the icon is added again).
//
// Vista and later report hovering themselves (NOTIFYICON_VERSION_4's
// NIN_POPUPOPEN / NIN_POPUPCLOSE). Older shells, and Wine, only report mouse
// moves over the icon, so the first move counts as entering and a timer
// watches the cursor for leaving; either source may report first.
class Win32TrayIcon : public TrayIcon {
public:
    static constexpr UINT kCallbackMessage = WM_APP + 0x100;

    Win32TrayIcon(HWND owner, UINT id);
    ~Win32TrayIcon() override;
    Win32TrayIcon(const Win32TrayIcon&) = delete;
    Win32TrayIcon& operator=(const Win32TrayIcon&) = delete;

    void SetImage(int index) override;
    // True when the message was the icon's; `result` is then the answer.
    bool HandleMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);

private:
    static constexpr UINT_PTR kHoverTimer = 0x7E1;
    static constexpr UINT kHoverCheckMs = 200;

    NOTIFYICONDATAW Data(UINT flags) const;
    void Add();
    void OnCallback(UINT event);
    void Enter();
    void Exit();
    void CheckCursor();
    bool CursorOutsideIcon(POINT cursor) const;
    static void Raise(const std::function<void()>& event);

    HWND owner_;
    UINT id_;
    bool modern_;  // Vista or later: full structure size and version 4
    rotapix::win32::UniqueIcon idle_;
    rotapix::win32::UniqueIcon busy_;
    int image_ = 0;

    bool inside_ = false;
    bool movedSinceCheck_ = false;
    POINT lastMove_{};
    // A double click's own button-up is not a second click.
    bool swallowButtonUp_ = false;
};

}  // namespace rotapix::platform::win32
