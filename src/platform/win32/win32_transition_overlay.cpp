#include "platform/win32/win32_transition_overlay.h"

#include <versionhelpers.h>

#include <algorithm>
#include <stdexcept>

#include "core/imaging/decode.h"
#include "core/trace.h"
#include "core/transitions/frame_pacer.h"
#include "win32/gdi.h"
#include "win32/handles.h"
#include "win32/window.h"

namespace rotapix::platform::win32 {

using rotapix::win32::UniqueGdi;

namespace {

constexpr wchar_t kCarrierClass[] = L"RotapixOverlayCarrier";
constexpr wchar_t kSurfaceClass[] = L"RotapixTransitionOverlay";
// Asks Progman (Windows 8 and later) for the WorkerW layer between the
// wallpaper and the icons; the shell's own wallpaper fade sends it too.
constexpr UINT kSpawnWorkerW = 0x052C;
constexpr LONG kFrameMs = 16;

void RegisterClasses() {
    static const bool registered = [] {
        rotapix::win32::Window::RegisterClass(kCarrierClass, 0);
        rotapix::win32::Window::RegisterClass(kSurfaceClass, 0);
        return true;
    }();
    (void)registered;
}

// What the desktop shows where no wallpaper covers it.
COLORREF Background() {
    return ::GetSysColor(COLOR_DESKTOP);
}

// A visible window with an area to draw in.
bool ShowsDesktop(HWND window) {
    RECT client{};
    return window && ::IsWindowVisible(window) && ::GetClientRect(window, &client) && client.right > 0 &&
           client.bottom > 0;
}

BOOL CALLBACK FindIconHolder(HWND window, LPARAM found) {
    if (!::FindWindowExW(window, nullptr, L"SHELLDLL_DefView", nullptr)) return TRUE;
    *reinterpret_cast<HWND*>(found) = window;
    return FALSE;
}

HWND WallpaperWorker(HWND progman) {
    DWORD_PTR ignored = 0;
    ::SendMessageTimeoutW(progman, kSpawnWorkerW, 0, 0, SMTO_NORMAL, 1000, &ignored);
    // Windows 11 24H2 keeps it inside Progman, behind the icons.
    if (HWND inner = ::FindWindowExW(progman, nullptr, L"WorkerW", nullptr); ShowsDesktop(inner)) return inner;
    // Before: the top-level WorkerW right behind the one that holds the icons.
    HWND icons = nullptr;
    ::EnumWindows(&FindIconHolder, reinterpret_cast<LPARAM>(&icons));
    if (!icons || icons == progman) return nullptr;
    HWND behind = ::FindWindowExW(nullptr, icons, L"WorkerW", nullptr);
    return ShowsDesktop(behind) ? behind : nullptr;
}

struct HostChoice {
    OverlayHost host;
    HWND parent;
};

HostChoice ChooseHost() {
    HWND progman = ::FindWindowW(L"Progman", L"Program Manager");
    if (progman && ::IsWindows8OrGreater()) {
        if (HWND worker = WallpaperWorker(progman)) return {OverlayHost::WorkerW, worker};
    }
    if (ShowsDesktop(progman)) return {OverlayHost::Progman, progman};
    return {OverlayHost::BottomWindow, nullptr};
}

core::imaging::Image DecodeFile(FileSystem& files, const std::string& path) {
    const std::optional<std::string> bytes = files.ReadWholeFile(path);
    if (!bytes) throw std::runtime_error("Cannot read the bitmap \"" + path + "\".");
    try {
        return core::imaging::DecodeImage(*bytes).image;
    } catch (const core::imaging::ImageError& error) {
        throw std::runtime_error("Cannot load the bitmap \"" + path + "\": " + error.what());
    }
}

struct Cover {
    HWND self;
    POINT origin;
    HRGN region;
};

BOOL CALLBACK CutOutWindow(HWND window, LPARAM data) {
    auto& cover = *reinterpret_cast<Cover*>(data);
    RECT rect{};
    if (window == cover.self || !::IsWindowVisible(window) || !::GetWindowRect(window, &rect)) return TRUE;
    ::OffsetRect(&rect, -cover.origin.x, -cover.origin.y);
    const UniqueGdi<HRGN> cut(::CreateRectRgnIndirect(&rect));
    if (cut) ::CombineRgn(cover.region, cover.region, cut.get(), RGN_DIFF);
    return TRUE;
}

// The part of a top-level window that no other visible top-level window
// covers, in the window's own coordinates.
UniqueGdi<HRGN> UncoveredPart(HWND window) {
    RECT rect{};
    ::GetWindowRect(window, &rect);
    UniqueGdi<HRGN> region(::CreateRectRgn(0, 0, rect.right - rect.left, rect.bottom - rect.top));
    if (!region) return region;
    Cover cover{window, {rect.left, rect.top}, region.get()};
    ::EnumWindows(&CutOutWindow, reinterpret_cast<LPARAM>(&cover));
    return region;
}

// Milliseconds since construction, finer than the tick count's 10 to 16 ms.
class Stopwatch {
public:
    Stopwatch() {
        ::QueryPerformanceFrequency(&frequency_);
        ::QueryPerformanceCounter(&start_);
    }
    uint32_t ElapsedMs() const {
        LARGE_INTEGER now{};
        ::QueryPerformanceCounter(&now);
        return static_cast<uint32_t>((now.QuadPart - start_.QuadPart) * 1000 / frequency_.QuadPart);
    }

private:
    LARGE_INTEGER frequency_{}, start_{};
};

}  // namespace

// The invisible form the overlay is made in: borderless, fully transparent,
// 1 x 1 at the screen's origin, shown without activation when asked. A tool
// window, so that no taskbar button flashes.
class Win32TransitionOverlay::Carrier : public rotapix::win32::Window {
public:
    explicit Carrier(bool show) {
        Create(kCarrierClass, L"", WS_POPUP, WS_EX_LAYERED | WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE, 0, 0, 1, 1, nullptr);
        if (!Handle()) throw std::runtime_error("Cannot create the transition window.");
        ::SetLayeredWindowAttributes(Handle(), 0, 0, LWA_ALPHA);
        if (show) ::ShowWindow(Handle(), SW_SHOWNOACTIVATE);
    }
};

// The overlay's window: shows one frame, never takes the focus.
class Win32TransitionOverlay::Surface : public rotapix::win32::Window {
public:
    // A child of the carrier, or a top-level window owned by it.
    Surface(HWND carrier, DWORD style, DWORD exStyle, const RECT& rect) {
        Create(kSurfaceClass, L"", style | WS_CLIPSIBLINGS, exStyle, rect.left, rect.top, rect.right - rect.left,
               rect.bottom - rect.top, carrier);
        if (!Handle()) throw std::runtime_error("Cannot create the transition window.");
    }

    void Show(const DibFrame* frame) { shown_ = frame; }

    // For a top-level overlay. Wine stacks a newly shown top-level window
    // above all others whatever its place in the z-order; cut to what the
    // other windows leave uncovered, it looks as it would at the bottom.
    // The first Draw sets the region, once the window shows: set before,
    // Wine left the windows in the cut-out parts undrawn.
    void ClipToUncovered() { clipToUncovered_ = true; }

    // Puts the shown frame on the screen now instead of at the next paint.
    void Draw() {
        if (clipToUncovered_) UpdateClip();
        if (const rotapix::win32::WindowDc dc(Handle()); dc.Get() && shown_) shown_->BlitTo(dc.Get());
        ::GdiFlush();
        ::ValidateRect(Handle(), nullptr);
    }

protected:
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override {
        switch (message) {
            case WM_ERASEBKGND: return 1;
            case WM_MOUSEACTIVATE: return MA_NOACTIVATE;
            case WM_PAINT: {
                const rotapix::win32::PaintDc paint(Handle());
                if (paint.Get() && shown_) shown_->BlitTo(paint.Get());
                return 0;
            }
        }
        return Default(message, wParam, lParam);
    }

private:
    // Windows move while the effect runs; the region follows at each frame.
    void UpdateClip() {
        UniqueGdi<HRGN> uncovered = UncoveredPart(Handle());
        if (!uncovered) return;
        if (clip_ && ::EqualRgn(uncovered.get(), clip_.get())) return;
        if (!clip_) clip_.reset(::CreateRectRgn(0, 0, 0, 0));
        ::CombineRgn(clip_.get(), uncovered.get(), nullptr, RGN_COPY);
        ::SetWindowRgn(Handle(), uncovered.release(), FALSE);  // the window owns it now
    }

    const DibFrame* shown_ = nullptr;
    bool clipToUncovered_ = false;
    UniqueGdi<HRGN> clip_;  // a copy of the window's region, to skip unchanged ones
};

Win32TransitionOverlay::Win32TransitionOverlay(FileSystem& files) : files_(files) {}

Win32TransitionOverlay::~Win32TransitionOverlay() {
    End();
}

HWND Win32TransitionOverlay::Handle() const {
    return surface_ ? surface_->Handle() : nullptr;
}

void Win32TransitionOverlay::Begin(const OverlayPlacement& placement, const std::string& oldBitmap, bool loadOld) {
    End();
    RegisterClasses();
    const OverlayPlacement area{placement.left, std::max(1, placement.width), std::max(1, placement.height)};
    core::imaging::Image old;
    if (loadOld) {
        try {
            old = DecodeFile(files_, oldBitmap);
        } catch (const std::exception&) {
            // No start picture: the overlay starts empty.
        }
    }
    picture_ = std::make_unique<DibFrame>(area.width, area.height);
    picture_->PaintCentred(old, Background());

    const HostChoice choice = [] {
        const core::TraceStep step("choose the host");
        return ChooseHost();
    }();
    host_ = choice.host;
    {
        const core::TraceStep step(choice.parent ? "move into the desktop" : "place at the bottom");
        if (choice.parent)
            MoveIntoDesktop(choice.parent, area);
        else
            PlaceAtBottom(area);
    }
    const core::TraceStep step("draw");
    surface_->Draw();
}

// Built as the carrier's child, then moved into the desktop's window at the
// placement in its coordinates (it spans every monitor from the virtual
// screen's corner).
void Win32TransitionOverlay::MoveIntoDesktop(HWND desktop, const OverlayPlacement& area) {
    carrier_ = std::make_unique<Carrier>(true);
    const RECT rect{area.left, 0, area.left + area.width, area.height};
    surface_ = std::make_unique<Surface>(carrier_->Handle(), WS_CHILD, 0, rect);
    surface_->Show(picture_.get());
    ::SetParent(surface_->Handle(), desktop);
    ::SetWindowPos(surface_->Handle(), HWND_TOP, rect.left, rect.top, area.width, area.height,
                   SWP_NOACTIVATE | SWP_SHOWWINDOW);
}

// A top-level window at the same place on the screen. The carrier owns it and
// stays hidden: a shell that lists every visible unowned window (Wine's
// taskbar) then shows a button for neither. Owned windows stay above their
// owner, so the carrier goes to the bottom first.
void Win32TransitionOverlay::PlaceAtBottom(const OverlayPlacement& area) {
    carrier_ = std::make_unique<Carrier>(false);
    const int left = ::GetSystemMetrics(SM_XVIRTUALSCREEN) + area.left, top = ::GetSystemMetrics(SM_YVIRTUALSCREEN);
    const RECT rect{left, top, left + area.width, top + area.height};
    surface_ = std::make_unique<Surface>(carrier_->Handle(), WS_POPUP, WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE, rect);
    surface_->Show(picture_.get());
    surface_->ClipToUncovered();
    constexpr UINT kKeep = SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE;
    ::SetWindowPos(carrier_->Handle(), HWND_BOTTOM, 0, 0, 0, 0, kKeep);
    ::SetWindowPos(surface_->Handle(), HWND_BOTTOM, 0, 0, 0, 0, kKeep | SWP_SHOWWINDOW);
}

void Win32TransitionOverlay::RequireBuilt() const {
    if (!surface_) throw std::logic_error("The transition overlay is not built.");
}

void Win32TransitionOverlay::Prepare(const core::transitions::EffectSettings& effect) {
    RequireBuilt();
    // Prepared again: the look on the screen is still the first frame.
    if (!start_) {
        start_ = std::make_unique<DibFrame>(picture_->Width(), picture_->Height());
        start_->CopyFrom(*picture_);
        surface_->Show(start_.get());
    }
    transition_.emplace(effect, ::GetTickCount());
    transition_->Prepare(picture_->Width(), picture_->Height());
}

void Win32TransitionOverlay::ShowNew(const std::string& newBitmap) {
    RequireBuilt();
    picture_->PaintCentred(DecodeFile(files_, newBitmap), Background());
    if (!transition_) surface_->Draw();
}

void Win32TransitionOverlay::Run() {
    RequireBuilt();
    if (!transition_) return;
    if (!frame_) frame_ = std::make_unique<DibFrame>(picture_->Width(), picture_->Height());
    surface_->Show(frame_.get());

    const rotapix::win32::UniqueHandle timer(::CreateWaitableTimerW(nullptr, FALSE, nullptr));
    LARGE_INTEGER firstDue{};
    firstDue.QuadPart = -10000LL * kFrameMs;  // relative, in 100 ns units
    if (timer) ::SetWaitableTimer(timer.get(), &firstDue, kFrameMs, nullptr, nullptr, FALSE);

    const core::transitions::FramePacer pacer(transition_->Settings().durationMs);
    const Stopwatch clock;
    for (;;) {
        const uint32_t elapsed = clock.ElapsedMs();
        transition_->Render(start_->View(), picture_->View(), pacer.ProgressAt(elapsed), frame_->Pixels());
        surface_->Draw();
        if (pacer.Finished(elapsed)) break;
        WaitForFrame(timer.get());
    }

    // The last frame equals the picture; the prepared state goes.
    surface_->Show(picture_.get());
    transition_.reset();
    start_.reset();
    frame_.reset();
}

// Sleeps until the timer's next period, serving the overlay's paint requests
// (a window moved off it) meanwhile. Nothing else of the queue runs, so no
// handler of the program runs in the middle of the change.
void Win32TransitionOverlay::WaitForFrame(HANDLE timer) const {
    const DWORD count = timer ? 1 : 0;
    while (::MsgWaitForMultipleObjects(count, &timer, FALSE, kFrameMs, QS_PAINT) == WAIT_OBJECT_0 + count) {
        MSG message;
        while (::PeekMessageW(&message, surface_->Handle(), WM_PAINT, WM_PAINT, PM_REMOVE))
            ::DispatchMessageW(&message);
    }
}

void Win32TransitionOverlay::End() {
    if (surface_) {
        const core::TraceStep step("hide the overlay");
        ::ShowWindow(surface_->Handle(), SW_HIDE);
    }
    {
        const core::TraceStep step("destroy the overlay");
        surface_.reset();
        carrier_.reset();
    }
    transition_.reset();
    frame_.reset();
    start_.reset();
    picture_.reset();
    host_ = OverlayHost::None;
}

}  // namespace rotapix::platform::win32
