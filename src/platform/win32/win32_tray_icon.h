#pragma once

#include <windows.h>
#include <shellapi.h>

#include "platform/tray_icon.h"
#include "platform/win32/handles.h"

namespace rotapix::platform::win32 {

// The notification-area icon, owned by a window of ours that receives its
// callback messages. Added at creation, removed at destruction, and added
// again when Explorer restarts (the owner forwards "TaskbarCreated").
class Win32TrayIcon : public TrayIcon {
public:
    static constexpr UINT kCallbackMessage = WM_APP + 0x100;

    Win32TrayIcon(HWND owner, UINT id);
    ~Win32TrayIcon() override;
    Win32TrayIcon(const Win32TrayIcon&) = delete;
    Win32TrayIcon& operator=(const Win32TrayIcon&) = delete;

    void SetImage(int index) override;
    void Readd();
    static UINT TaskbarCreatedMessage();

private:
    NOTIFYICONDATAW Data(UINT flags) const;

    HWND owner_;
    UINT id_;
    UniqueIcon idle_;
    UniqueIcon busy_;
    int image_ = 0;
};

}  // namespace rotapix::platform::win32
