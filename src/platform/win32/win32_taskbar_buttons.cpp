/*
 * Adds thumbnail-toolbar buttons and a progress bar through ITaskbarList3, and supplies the
 * Desktop Window Manager's thumbnail and live-preview pictures. SetWindows names the
 * taskbar-button, main and preview windows. Activate then loads the DWM entry points, starts COM
 * and shows any buttons and progress already stored. SetButtons and SetProgress store values and
 * show them once the list exists. HandleMessage answers button clicks, the DWM's picture requests
 * and the taskbar's announcement that the button was made anew. Each missing piece is skipped
 * rather than failing the rest.
 */
#include "platform/win32/win32_taskbar_buttons.h"

#include <cstdint>
#include <cstring>
#include <string>

#include "win32/dib_section.h"
#include "win32/proc_address.h"
#include "win32/wide.h"

namespace rotapix::platform::win32 {

using rotapix::win32::DibSection;
using rotapix::win32::MakeDibSection;
using rotapix::win32::MemoryDc;
using rotapix::win32::ProcAddress;
using rotapix::win32::UniqueIcon;

namespace {

// The Desktop Window Manager's values, absent from older SDK headers.
constexpr DWORD kForceIconicRepresentation = 7;
constexpr DWORD kHasIconicBitmap = 10;
constexpr UINT kSendIconicThumbnail = 0x0323;
constexpr UINT kSendIconicLivePreview = 0x0326;

// Edge of the square button pictures, in pixels.
constexpr int kIconSize = 16;

UINT TaskbarButtonCreatedMessage() {
    // Registered once per process; every process registering the same name gets the same value.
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
    // Each message is allowed on the window where the per-window filter exists, otherwise for the
    // whole process; with neither, nothing is done.
    for (const UINT message : {TaskbarButtonCreatedMessage(), static_cast<UINT>(WM_COMMAND)}) {
        if (const auto allow = ProcAddress<WindowFilter>(user, "ChangeWindowMessageFilterEx"))
            allow(window, message, kAllow, nullptr);
        else if (const auto allowAll = ProcAddress<ProcessFilter>(user, "ChangeWindowMessageFilter"))
            allowAll(message, kAllow);
    }
}

// The window's client area (children included) as it paints itself, into
// a new DIB of the client size.
DibSection DrawClient(HWND window, SIZE& size) {
    RECT client{};
    // A missing window or an empty client area gives an empty DibSection and leaves size
    // untouched.
    if (!window || !::GetClientRect(window, &client) || client.right <= 0 || client.bottom <= 0) return {};
    size = {client.right, client.bottom};
    DibSection dib = MakeDibSection(size.cx, size.cy);
    if (!dib.bitmap) return {};
    // WM_PRINT has the window draw itself into the memory DC; GdiFlush makes GDI finish before the
    // pixels are read.
    const MemoryDc target(nullptr, dib.bitmap.get());
    ::SendMessageW(window, WM_PRINT, reinterpret_cast<WPARAM>(target.Get()),
                   PRF_CLIENT | PRF_CHILDREN | PRF_ERASEBKGND | PRF_NONCLIENT);
    ::GdiFlush();
    return dib;
}

// The picture of the companion window's button of that name, 16 × 16,
// white on the taskbar.
UniqueIcon MakeButtonIcon(const Win32TaskbarButtons::PicturePainter& paint, const std::string& picture) {
    const DibSection colour = MakeDibSection(kIconSize, kIconSize);
    const rotapix::win32::UniqueGdi<HBITMAP> mask(::CreateBitmap(kIconSize, kIconSize, 1, 1, nullptr));
    if (!colour.bitmap || !mask) return nullptr;
    {
        const MemoryDc target(nullptr, colour.bitmap.get());
        paint(target.Get(), RECT{0, 0, kIconSize, kIconSize}, picture, RGB(255, 255, 255));
        ::GdiFlush();
    }
    // GDI leaves the alpha byte alone: what it drew becomes opaque.
    uint32_t* const bits = colour.pixels;
    // For example, a drawn 0x00FFFFFF becomes 0xFFFFFFFF, while a pixel with all colour bits zero
    // keeps its alpha.
    for (int i = 0; i < kIconSize * kIconSize; ++i)
        if (bits[i] & 0x00FFFFFF) bits[i] |= 0xFF000000;
    ICONINFO info{};
    info.fIcon = TRUE;
    info.hbmColor = colour.bitmap.get();
    info.hbmMask = mask.get();
    return UniqueIcon(::CreateIconIndirect(&info));
}

}  // namespace

Win32TaskbarButtons::Win32TaskbarButtons(PicturePainter paintPicture) : paintPicture_(std::move(paintPicture)) {}

Win32TaskbarButtons::~Win32TaskbarButtons() {
    // The list is released while COM still runs on this thread. COM is uninitialized only if this
    // object's CoInitializeEx succeeded.
    list_.reset();
    if (comStarted_) ::CoUninitialize();
}

// Activate reads these windows, so they are set before it; a null one is skipped.
void Win32TaskbarButtons::SetWindows(HWND button, HWND main, HWND preview) {
    button_ = button;
    main_ = main;
    preview_ = preview;
}

// Windows 7 and later: the thumbnail buttons need the taskbar list, the own
// pictures the window attributes that Vista's manager refuses. Where either
// is missing that half shows nothing.
void Win32TaskbarButtons::Activate() {
    // Later calls do nothing, so the library and COM are set up once.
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
    // Both attributes are set only when DwmSetIconicThumbnail exists too. Each present window then
    // has its pictures requested through the messages HandleMessage answers.
    if (setAttribute_ && setThumbnail_) {
        const BOOL on = TRUE;
        for (HWND window : {button_, main_}) {
            if (!window) continue;
            setAttribute_(window, kForceIconicRepresentation, &on, sizeof on);
            setAttribute_(window, kHasIconicBitmap, &on, sizeof on);
        }
    }
    // If COM already runs on this thread in another mode, the call fails and comStarted_ stays
    // false. A success, S_FALSE included, is balanced in the destructor.
    comStarted_ = SUCCEEDED(::CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED));
    ITaskbarList3* list = nullptr;
    if (SUCCEEDED(::CoCreateInstance(CLSID_TaskbarList, nullptr, CLSCTX_INPROC_SERVER, IID_ITaskbarList3,
                                     reinterpret_cast<void**>(&list)))) {
        list_.reset(list);
        // The list is usable only after HrInit succeeds; otherwise it is dropped and the taskbar
        // half stays off.
        if (FAILED(list_->HrInit())) list_.reset();
    }
    ShowButtons();
    ShowProgress();
}

void Win32TaskbarButtons::SetButtons(const std::vector<ThumbButton>& buttons) {
    // Icons are rebuilt only when the number of buttons changes; with the same count the existing
    // icons stay. ShowButtons indexes icons_ by button, so both vectors keep the same length.
    if (icons_.size() != buttons.size()) {
        icons_.clear();
        for (const ThumbButton& button : buttons)
            icons_.push_back(button.picture.empty() ? nullptr : MakeButtonIcon(paintPicture_, button.picture));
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
        const std::wstring tip = button.tipShown ? rotapix::win32::Wide(button.tip) : std::wstring();
        // Each value-initialized entry has a zeroed szTip, and wcsncpy copies at most one
        // character less than the array, so the tip stays terminated.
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
    // The state is set again on each call. A negative value shows as 0, so -5 of 100 shows as 0 of
    // 100. A maximum of 0 or less leaves the bar's value unchanged.
    list_->SetProgressState(button_, TBPF_NORMAL);
    if (progressMaximum_ > 0)
        list_->SetProgressValue(button_, static_cast<ULONGLONG>(progressValue_ < 0 ? 0 : progressValue_),
                                static_cast<ULONGLONG>(progressMaximum_));
}

// Makes the DWM drop the stored pictures and ask for them again through the thumbnail and
// live-preview messages.
void Win32TaskbarButtons::InvalidatePreviews() {
    if (!invalidate_) return;
    for (HWND window : {button_, main_})
        if (window) invalidate_(window);
}

// Returns true when the message is consumed, with result set; false leaves it to the window's own
// procedure. Nothing is consumed before Activate.
bool Win32TaskbarButtons::HandleMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    if (!active_) return false;
    // For a thumbnail-button click, the high word of wParam is THBN_CLICKED and the low word is
    // the button's id, narrowed back to a signed 16-bit value.
    if (message == WM_COMMAND && HIWORD(wParam) == THBN_CLICKED && window == button_) {
        // The handler is copied before the call, so replacing onButtonClick from inside it does
        // not destroy the running handler.
        if (const auto handler = onButtonClick) handler(static_cast<int16_t>(LOWORD(wParam)));
        result = 0;
        return true;
    }
    // The DWM packs the largest allowed width in lParam's high word and the height in its low
    // word.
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
    // Sent when the shell makes the taskbar button anew, for example after it restarts. The
    // buttons must then be added again, so added_ is cleared first.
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
    // The handler gives the thumbnail size to produce and the rectangle of the preview window to
    // show, or nothing to decline.
    const auto thumbnail = onNeedThumbnail({maxWidth, maxHeight});
    if (!thumbnail) return false;
    SIZE drawnSize{};
    const DibSection drawn = DrawClient(preview_, drawnSize);
    if (!drawn.bitmap) return false;
    const DibSection result = MakeDibSection(thumbnail->size.width, thumbnail->size.height);
    if (!result.bitmap) return false;
    {
        const MemoryDc source(nullptr, drawn.bitmap.get());
        // HALFTONE averages source pixels when shrinking and needs the brush origin reset once the
        // mode is set.
        const MemoryDc target(nullptr, result.bitmap.get());
        ::SetStretchBltMode(target.Get(), HALFTONE);
        ::SetBrushOrgEx(target.Get(), 0, 0, nullptr);
        const core::geometry::ScreenRect& r = thumbnail->source;
        ::StretchBlt(target.Get(), 0, 0, thumbnail->size.width, thumbnail->size.height, source.Get(), r.left, r.top,
                     r.right - r.left, r.bottom - r.top, SRCCOPY);
        ::GdiFlush();
    }
    // The alpha byte of each pixel is cleared, keeping only the colour bits.
    for (int i = 0; i < thumbnail->size.width * thumbnail->size.height; ++i) result.pixels[i] &= 0x00FFFFFF;
    return SUCCEEDED(setThumbnail_(window, result.bitmap.get(), 0));
}

// The main window's client area; in negative, every bit inverted, which
// also makes it opaque.
bool Win32TaskbarButtons::SendLivePreview(HWND window) {
    if (!setLivePreview_ || !onNeedLivePreview) return false;
    const auto preview = onNeedLivePreview();
    if (!preview) return false;
    SIZE size{};
    const DibSection drawn = DrawClient(main_, size);
    if (!drawn.bitmap) return false;
    uint32_t* const bits = drawn.pixels;
    const size_t count = static_cast<size_t>(size.cx) * static_cast<size_t>(size.cy);
    // For example, in negative 0x00102030 becomes 0xFFEFDFCF, which is opaque; otherwise the same
    // pixel keeps its colour with alpha zero.
    for (size_t i = 0; i < count; ++i) bits[i] = preview->negative ? ~(bits[i] & 0x00FFFFFF) : (bits[i] & 0x00FFFFFF);
    POINT origin{preview->origin.x, preview->origin.y};
    return SUCCEEDED(setLivePreview_(window, drawn.bitmap.get(), &origin, 0));
}

}  // namespace rotapix::platform::win32
