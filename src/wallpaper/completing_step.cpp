// The completing step of a wallpaper change: the animated overlay around the
// system wallpaper call, the tray icon and the Aero colour.

#include <exception>
#include <optional>

#include "core/imaging/average_colour.h"
#include "core/trace.h"
#include "core/transitions/effect_table.h"
#include "wallpaper/renderer.h"

namespace rotapix::wallpaper {
namespace {
constexpr int kNoTransition = 17;
}

void Renderer::AtrajzolasClick(ui::Control&) {
    const core::TraceStep step("AtrajzolasClick");
    // The rendered image is wanted only for its colour; it goes before the
    // overlay loads the old and the new bitmap.
    std::optional<core::imaging::Rgb> colour;
    if (monitors_.AeroColourOn()) {
        const core::TraceStep averaging("average colour");
        colour = core::imaging::AverageColour(destImage_);
    }
    destImage_ = {};
    Complete(colour, OverlayBitmaps{controls_.Edit2b.Text(), controls_.Edit1b.Text()},
             [this] { services_.desktop.SetWallpaper(wallpaperPath_); });
}

void Renderer::Complete(std::optional<core::imaging::Rgb> colour, const std::optional<OverlayBitmaps>& bitmaps,
                        const std::function<void()>& wallpaperCall) {
    if (onChangeStarting) onChangeStarting();
    const core::geometry::MonitorInfo monitor = monitors_.SelectedMonitor();
    const bool animate = controls_.org1.ItemIndex() != kNoTransition;
    const platform::OverlayPlacement placement{monitors_.OverlayLeft(), monitor.width, monitor.height};
    auto& overlay = services_.overlay;
    if (bitmaps) {
        const core::TraceStep beginning("overlay with the old bitmap");
        overlay.Begin(placement, bitmaps->previous, animate);
    }
    if (bitmaps && onOverlayShown) onOverlayShown();
    if (!controls_.mainWindow.Visible() && !taskbarButton_.KeepsTaskbarButton())
        services_.application.ShowTaskbarButton(false);
    const auto effect = core::transitions::EffectForChoice(controls_.org1.ItemIndex(), effectRandom_);
    if (bitmaps && effect) overlay.Prepare(*effect);
    bool showsNew = bitmaps.has_value();
    if (bitmaps) {
        try {
            const core::TraceStep loading("overlay loads the new bitmap");
            overlay.ShowNew(bitmaps->next);
        } catch (const std::exception&) {
            // Nothing to animate to; the bitmap on disk and the registry already
            // name the new wallpaper, so the system call still makes it so.
            overlay.End();
            showsNew = false;
        }
    }
    try {
        const core::TraceStep calling("system wallpaper call");
        wallpaperCall();
    } catch (...) {
        if (showsNew) overlay.End();
        services_.tray.SetImage(0);
        if (onChangeFinished) onChangeFinished();
        throw;
    }
    if (showsNew) {
        if (effect) {
            const core::TraceStep running("transition");
            overlay.Run();
        }
        const core::TraceStep ending("overlay end");
        overlay.End();
    }
    services_.tray.SetImage(0);
    if (colour) {
        const core::TraceStep applying("Aero colour");
        monitors_.ApplyAeroColour(*colour);
    }
    if (onChangeFinished) onChangeFinished();
    const core::TraceStep trimming("working-set trim");
    services_.workingSet.FreeRam(10);
}

}  // namespace rotapix::wallpaper
