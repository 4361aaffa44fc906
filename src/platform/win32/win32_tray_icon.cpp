#include "platform/win32/win32_tray_icon.h"

#include <shellapi.h>

namespace rotapix::platform::win32 {
namespace {

HICON LoadTrayIcon(const wchar_t* name) {
    return static_cast<HICON>(::LoadImageW(::GetModuleHandleW(nullptr), name, IMAGE_ICON,
                                           ::GetSystemMetrics(SM_CXSMICON), ::GetSystemMetrics(SM_CYSMICON), 0));
}

}  // namespace

Win32TrayIcon::Win32TrayIcon(HWND owner, UINT id)
    : owner_(owner), id_(id), idle_(LoadTrayIcon(L"TRAY_IDLE")), busy_(LoadTrayIcon(L"TRAY_BUSY")) {
    Readd();
}

Win32TrayIcon::~Win32TrayIcon() {
    NOTIFYICONDATAW data = Data(0);
    ::Shell_NotifyIconW(NIM_DELETE, &data);
}

// The size of the XP-era structure, so the shell of every version accepts it.
NOTIFYICONDATAW Win32TrayIcon::Data(UINT flags) const {
    NOTIFYICONDATAW data{};
    data.cbSize = NOTIFYICONDATAW_V2_SIZE;
    data.hWnd = owner_;
    data.uID = id_;
    data.uFlags = flags;
    data.uCallbackMessage = kCallbackMessage;
    data.hIcon = image_ == 1 ? busy_.get() : idle_.get();
    return data;
}

void Win32TrayIcon::SetImage(int index) {
    image_ = index == 1 ? 1 : 0;
    NOTIFYICONDATAW data = Data(NIF_ICON);
    ::Shell_NotifyIconW(NIM_MODIFY, &data);
}

void Win32TrayIcon::Readd() {
    NOTIFYICONDATAW data = Data(NIF_ICON | NIF_MESSAGE);
    ::Shell_NotifyIconW(NIM_ADD, &data);
}

UINT Win32TrayIcon::TaskbarCreatedMessage() {
    static const UINT message = ::RegisterWindowMessageW(L"TaskbarCreated");
    return message;
}

}  // namespace rotapix::platform::win32
