#pragma once

#include <windows.h>

#include <memory>
#include <optional>

#include "core/transitions/transition.h"
#include "platform/file_system.h"
#include "platform/transition_overlay.h"
#include "platform/win32/dib_frame.h"

namespace rotapix::platform::win32 {

// The window the overlay was moved into, so that a log or a test can tell
// how the desktop was covered.
enum class OverlayHost {
    // No overlay is built.
    None,
    // A child of the shell's "Progman" window, above the wallpaper it paints
    // (Windows XP to 7).
    Progman,
    // A child of the WorkerW window that paints the wallpaper behind the
    // icons (Windows 8 and later; a child of Progman would be hidden there).
    WorkerW,
    // No shell window shows the wallpaper (Wine's desktop, another shell): a
    // top-level tool window at the bottom of the z-order, cut to the part of
    // the desktop that no other window covers.
    BottomWindow,
};

class Win32TransitionOverlay : public TransitionOverlay {
public:
    explicit Win32TransitionOverlay(FileSystem& files);
    ~Win32TransitionOverlay() override;

    // Removes an overlay left over from a change that failed before its end.
    void Begin(const OverlayPlacement& placement, const std::string& oldBitmap, bool loadOld) override;
    void Prepare(const core::transitions::EffectSettings& effect) override;
    // Without a prepared effect the new picture shows at once.
    void ShowNew(const std::string& newBitmap) override;
    // Draws a frame about every 16 ms on the calling thread until the effect
    // ends with exactly the new picture. Only the overlay's own paint
    // requests are served meanwhile; no other message of the queue runs.
    void Run() override;
    void End() override;

    OverlayHost Host() const { return host_; }
    // The overlay's window while it exists.
    HWND Handle() const;

private:
    class Carrier;
    class Surface;

    void MoveIntoDesktop(HWND desktop, const OverlayPlacement& area);
    void PlaceAtBottom(const OverlayPlacement& area);
    void WaitForFrame(HANDLE timer) const;
    void RequireBuilt() const;

    FileSystem& files_;
    OverlayHost host_ = OverlayHost::None;
    // The picture: what the overlay shows when no effect is prepared.
    std::unique_ptr<DibFrame> picture_;
    // The first frame of a prepared effect, and the frame being drawn.
    std::unique_ptr<DibFrame> start_, frame_;
    std::optional<core::transitions::Transition> transition_;
    std::unique_ptr<Carrier> carrier_;
    std::unique_ptr<Surface> surface_;
};

}  // namespace rotapix::platform::win32
