#pragma once

#include <windows.h>
#include <shobjidl.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/taskbar_buttons.h"
#include "win32/handles.h"

namespace rotapix::platform::win32 {

// The taskbar list of Windows 7 (ITaskbarList3) for the thumbnail buttons
// and the progress, and the Desktop Window Manager for the thumbnail and
// peek pictures. Both are looked for at activation: Windows XP has neither,
// Vista no taskbar list of this kind and no iconic pictures; there nothing
// shows and nothing fails.
class Win32TaskbarButtons : public TaskbarButtons {
public:
    // Draws the picture of the companion window's button of that name in
    // `ink` into `box`; the buttons borrow those pictures.
    using PicturePainter = std::function<void(HDC dc, const RECT& box, const std::string& picture, COLORREF ink)>;

    explicit Win32TaskbarButtons(PicturePainter paintPicture);
    ~Win32TaskbarButtons() override;
    Win32TaskbarButtons(const Win32TaskbarButtons&) = delete;
    Win32TaskbarButtons& operator=(const Win32TaskbarButtons&) = delete;

    // The window whose taskbar button carries the buttons, the main window
    // (both give their own pictures) and the preview control the thumbnail
    // shows; made after the platform.
    void SetWindows(HWND button, HWND main, HWND preview);
    // The messages of the button's window and of the main window: clicks,
    // the taskbar's requests for pictures and its re-creation. True when
    // taken, `result` being the answer.
    bool HandleMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);

    void Activate() override;
    void SetButtons(const std::vector<ThumbButton>& buttons) override;
    void SetProgress(int value, int maximum) override;
    void InvalidatePreviews() override;

private:
    using SetAttributeEntry = HRESULT(WINAPI*)(HWND, DWORD, LPCVOID, DWORD);
    using SetThumbnailEntry = HRESULT(WINAPI*)(HWND, HBITMAP, DWORD);
    using SetLivePreviewEntry = HRESULT(WINAPI*)(HWND, HBITMAP, POINT*, DWORD);
    using InvalidateEntry = HRESULT(WINAPI*)(HWND);

    void ShowButtons();
    void ShowProgress();
    bool SendThumbnail(HWND window, int maxWidth, int maxHeight);
    bool SendLivePreview(HWND window);

    PicturePainter paintPicture_;
    HWND button_ = nullptr;
    HWND main_ = nullptr;
    HWND preview_ = nullptr;
    bool active_ = false;
    bool comStarted_ = false;
    bool added_ = false;
    rotapix::win32::UniqueModule dwm_;
    SetAttributeEntry setAttribute_ = nullptr;
    SetThumbnailEntry setThumbnail_ = nullptr;
    SetLivePreviewEntry setLivePreview_ = nullptr;
    InvalidateEntry invalidate_ = nullptr;
    // Released before COM ends.
    rotapix::win32::ComPtr<ITaskbarList3> list_;
    std::vector<ThumbButton> buttons_;
    std::vector<rotapix::win32::UniqueIcon> icons_;
    int progressValue_ = 0;
    int progressMaximum_ = 100;
};

}  // namespace rotapix::platform::win32
