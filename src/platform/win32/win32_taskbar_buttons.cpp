#include "platform/win32/win32_taskbar_buttons.h"

#include <cstdint>
#include <cstring>
#include <string>

#include "platform/win32/proc_address.h"
#include "platform/win32/wide.h"
#include "ui/win32/glyphs.h"

namespace rotapix::platform::win32 {
namespace {

// The Desktop Window Manager's values, absent from older SDK headers.
constexpr DWORD kForceIconicRepresentation = 7;
constexpr DWORD kHasIconicBitmap = 10;
constexpr UINT kSendIconicThumbnail = 0x0323;
constexpr UINT kSendIconicLivePreview = 0x0326;

constexpr int kIconSize = 16;

UINT TaskbarButtonCreatedMessage() {
    static const UINT message = ::RegisterWindowMessageW(L"TaskbarButtonCreated");
    return message;
}

// Run as administrator, the program hears from the shell, which runs with
// fewer rights, only the messages it lets through: the taskbar's
// announcement of the button and the buttons' clicks. Windows 7 filters per
// window, Vista per process; XP has no filter.
void AllowShellMessages(HWND window) {
    HMODULE user = ::GetModuleHandleW(L"user32.dll");
    using WindowFilter = BOOL(WINAPI*)(HWND, UINT, DWORD, void*);
    using ProcessFilter = BOOL(WINAPI*)(UINT, DWORD);
    constexpr DWORD kAllow = 1;  // MSGFLT_ALLOW, and MSGFLT_ADD of the process filter
    for (const UINT message : {TaskbarButtonCreatedMessage(), static_cast<UINT>(WM_COMMAND)}) {
        if (const auto allow = ProcAddress<WindowFilter>(user, "ChangeWindowMessageFilterEx"))
            allow(window, message, kAllow, nullptr);
        else if (const auto allowAll = ProcAddress<ProcessFilter>(user, "ChangeWindowMessageFilter"))
            allowAll(message, kAllow);
    }
}

// A top-down 32-bit DIB section; `bits` points at its pixels.
UniqueGdi<HBITMAP> MakeDib(int width, int height, uint32_t*& bits) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* pixels = nullptr;
    UniqueGdi<HBITMAP> bitmap(::CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &pixels, nullptr, 0));
    bits = bitmap ? static_cast<uint32_t*>(pixels) : nullptr;
    return bitmap;
}

// A memory DC with `bitmap` selected for as long as it lives.
class Selected {
public:
    explicit Selected(HBITMAP bitmap) : dc_(::CreateCompatibleDC(nullptr)) {
        if (dc_) previous_ = ::SelectObject(dc_.get(), bitmap);
    }
    ~Selected() {
        if (dc_) ::SelectObject(dc_.get(), previous_);
    }
    Selected(const Selected&) = delete;
    Selected& operator=(const Selected&) = delete;
    HDC Dc() const { return dc_.get(); }

private:
    UniqueDc dc_;
    HGDIOBJ previous_ = nullptr;
};

// The window's client area (children included) as it paints itself, into
// a new DIB of the client size.
UniqueGdi<HBITMAP> DrawClient(HWND window, uint32_t*& bits, SIZE& size) {
    RECT client{};
    if (!window || !::GetClientRect(window, &client) || client.right <= 0 || client.bottom <= 0) return nullptr;
    size = {client.right, client.bottom};
    UniqueGdi<HBITMAP> bitmap = MakeDib(size.cx, size.cy, bits);
    if (!bitmap) return nullptr;
    const Selected target(bitmap.get());
    ::SendMessageW(window, WM_PRINT, reinterpret_cast<WPARAM>(target.Dc()),
                   PRF_CLIENT | PRF_CHILDREN | PRF_ERASEBKGND | PRF_NONCLIENT);
    ::GdiFlush();
    return bitmap;
}

// The picture of the companion window's button of that name, 16 × 16.
UniqueIcon MakeButtonIcon(const std::string& picture) {
    uint32_t* bits = nullptr;
    UniqueGdi<HBITMAP> colour = MakeDib(kIconSize, kIconSize, bits);
    UniqueGdi<HBITMAP> mask(::CreateBitmap(kIconSize, kIconSize, 1, 1, nullptr));
    if (!colour || !mask) return nullptr;
    {
        const Selected target(colour.get());
        const RECT box{0, 0, kIconSize, kIconSize};
        ui::win32::DrawGlyph(target.Dc(), box, ui::GlyphFor(picture), RGB(255, 255, 255));
        ::GdiFlush();
    }
    // GDI leaves the alpha byte alone: what it drew becomes opaque.
    for (int i = 0; i < kIconSize * kIconSize; ++i)
        if (bits[i] & 0x00FFFFFF) bits[i] |= 0xFF000000;
    ICONINFO info{};
    info.fIcon = TRUE;
    info.hbmColor = colour.get();
    info.hbmMask = mask.get();
    return UniqueIcon(::CreateIconIndirect(&info));
}

}  // namespace

Win32TaskbarButtons::~Win32TaskbarButtons() {
    list_.reset();
    if (comStarted_) ::CoUninitialize();
}

void Win32TaskbarButtons::SetWindows(HWND button, HWND main, HWND preview) {
    button_ = button;
    main_ = main;
    preview_ = preview;
}

// Windows 7 and later: the thumbnail buttons need the taskbar list, the own
// pictures the window attributes that Vista's manager refuses. Where either
// is missing that half shows nothing.
void Win32TaskbarButtons::Activate() {
    if (active_) return;
    active_ = true;
    if (button_) AllowShellMessages(button_);
    dwm_.reset(::LoadLibraryW(L"dwmapi.dll"));
    if (dwm_) {
        setAttribute_ = ProcAddress<SetAttributeEntry>(dwm_.get(), "DwmSetWindowAttribute");
        setThumbnail_ = ProcAddress<SetThumbnailEntry>(dwm_.get(), "DwmSetIconicThumbnail");
        setLivePreview_ = ProcAddress<SetLivePreviewEntry>(dwm_.get(), "DwmSetIconicLivePreviewBitmap");
        invalidate_ = ProcAddress<InvalidateEntry>(dwm_.get(), "DwmInvalidateIconicBitmaps");
    }
    if (setAttribute_ && setThumbnail_) {
        const BOOL on = TRUE;
        for (HWND window : {button_, main_}) {
            if (!window) continue;
            setAttribute_(window, kForceIconicRepresentation, &on, sizeof on);
            setAttribute_(window, kHasIconicBitmap, &on, sizeof on);
        }
    }
    comStarted_ = SUCCEEDED(::CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED));
    ITaskbarList3* list = nullptr;
    if (SUCCEEDED(::CoCreateInstance(CLSID_TaskbarList, nullptr, CLSCTX_INPROC_SERVER, IID_ITaskbarList3,
                                     reinterpret_cast<void**>(&list)))) {
        list_.reset(list);
        if (FAILED(list_->HrInit())) list_.reset();
    }
    ShowButtons();
    ShowProgress();
}

void Win32TaskbarButtons::SetButtons(const std::vector<ThumbButton>& buttons) {
    if (icons_.size() != buttons.size()) {
        icons_.clear();
        for (const ThumbButton& button : buttons)
            icons_.push_back(button.picture.empty() ? nullptr : MakeButtonIcon(button.picture));
    }
    buttons_ = buttons;
    ShowButtons();
}

void Win32TaskbarButtons::ShowButtons() {
    if (!list_ || !button_ || buttons_.empty()) return;
    std::vector<THUMBBUTTON> shown(buttons_.size());
    for (size_t i = 0; i < buttons_.size(); ++i) {
        const ThumbButton& button = buttons_[i];
        THUMBBUTTON& native = shown[i];
        native.iId = static_cast<UINT>(button.id);
        native.dwMask = THB_FLAGS | THB_TOOLTIP;
        if (icons_[i]) {
            native.dwMask = static_cast<THUMBBUTTONMASK>(native.dwMask | THB_ICON);
            native.hIcon = icons_[i].get();
        }
        const std::wstring tip = button.tipShown ? Wide(button.tip) : std::wstring();
        wcsncpy(native.szTip, tip.c_str(), ARRAYSIZE(native.szTip) - 1);
        native.dwFlags = button.enabled ? THBF_ENABLED : THBF_DISABLED;
        if (button.closesThumbnail)
            native.dwFlags = static_cast<THUMBBUTTONFLAGS>(native.dwFlags | THBF_DISMISSONCLICK);
    }
    const UINT count = static_cast<UINT>(shown.size());
    // The buttons can be added once per taskbar button; later changes update.
    if (added_)
        list_->ThumbBarUpdateButtons(button_, count, shown.data());
    else
        added_ = SUCCEEDED(list_->ThumbBarAddButtons(button_, count, shown.data()));
}

void Win32TaskbarButtons::SetProgress(int value, int maximum) {
    progressValue_ = value;
    progressMaximum_ = maximum;
    ShowProgress();
}

void Win32TaskbarButtons::ShowProgress() {
    if (!list_ || !button_) return;
    list_->SetProgressState(button_, TBPF_NORMAL);
    if (progressMaximum_ > 0)
        list_->SetProgressValue(button_, static_cast<ULONGLONG>(progressValue_ < 0 ? 0 : progressValue_),
                                static_cast<ULONGLONG>(progressMaximum_));
}

void Win32TaskbarButtons::InvalidatePreviews() {
    if (!invalidate_) return;
    for (HWND window : {button_, main_})
        if (window) invalidate_(window);
}

bool Win32TaskbarButtons::HandleMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    if (!active_) return false;
    if (message == WM_COMMAND && HIWORD(wParam) == THBN_CLICKED && window == button_) {
        if (const auto handler = onButtonClick) handler(static_cast<int16_t>(LOWORD(wParam)));
        result = 0;
        return true;
    }
    if (message == kSendIconicThumbnail) {
        // A request unanswered leaves the taskbar's own picture.
        SendThumbnail(window, HIWORD(lParam), LOWORD(lParam));
        result = 0;
        return true;
    }
    if (message == kSendIconicLivePreview) {
        SendLivePreview(window);
        result = 0;
        return true;
    }
    if (message == TaskbarButtonCreatedMessage() && window == button_) {
        added_ = false;
        ShowButtons();
        ShowProgress();
        result = 0;
        return true;
    }
    return false;
}

// The part of the preview control that shows the picture, scaled with
// halftone into the size the thumbnail handler chose.
bool Win32TaskbarButtons::SendThumbnail(HWND window, int maxWidth, int maxHeight) {
    if (!setThumbnail_ || !onNeedThumbnail) return false;
    const auto thumbnail = onNeedThumbnail({maxWidth, maxHeight});
    if (!thumbnail) return false;
    uint32_t* drawnBits = nullptr;
    SIZE drawnSize{};
    UniqueGdi<HBITMAP> drawn = DrawClient(preview_, drawnBits, drawnSize);
    if (!drawn) return false;
    uint32_t* bits = nullptr;
    UniqueGdi<HBITMAP> result = MakeDib(thumbnail->size.width, thumbnail->size.height, bits);
    if (!result) return false;
    {
        const Selected source(drawn.get());
        const Selected target(result.get());
        ::SetStretchBltMode(target.Dc(), HALFTONE);
        ::SetBrushOrgEx(target.Dc(), 0, 0, nullptr);
        const core::ScreenRect& r = thumbnail->source;
        ::StretchBlt(target.Dc(), 0, 0, thumbnail->size.width, thumbnail->size.height, source.Dc(), r.left, r.top,
                     r.right - r.left, r.bottom - r.top, SRCCOPY);
        ::GdiFlush();
    }
    for (int i = 0; i < thumbnail->size.width * thumbnail->size.height; ++i) bits[i] &= 0x00FFFFFF;
    return SUCCEEDED(setThumbnail_(window, result.get(), 0));
}

// The main window's client area; in negative, every bit inverted, which
// also makes it opaque.
bool Win32TaskbarButtons::SendLivePreview(HWND window) {
    if (!setLivePreview_ || !onNeedLivePreview) return false;
    const auto preview = onNeedLivePreview();
    if (!preview) return false;
    uint32_t* bits = nullptr;
    SIZE size{};
    UniqueGdi<HBITMAP> drawn = DrawClient(main_, bits, size);
    if (!drawn) return false;
    const size_t count = static_cast<size_t>(size.cx) * static_cast<size_t>(size.cy);
    for (size_t i = 0; i < count; ++i) bits[i] = preview->negative ? ~(bits[i] & 0x00FFFFFF) : (bits[i] & 0x00FFFFFF);
    POINT origin{preview->origin.x, preview->origin.y};
    return SUCCEEDED(setLivePreview_(window, drawn.get(), &origin, 0));
}

}  // namespace rotapix::platform::win32
