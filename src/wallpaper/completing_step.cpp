// The completing step of a wallpaper change: the animated overlay around the
// system wallpaper call, the tray icon and the Aero colour.

#include "core/imaging/average_colour.h"
#include "core/transitions/effect_table.h"
#include "shell/main_window.h"

namespace rotapix::shell {
namespace {
constexpr int kNoTransition = 17;
}

void TRotapix1::AtrajzolasClick(ui::Control&) {
    PauseFullScreenWatch();
    const core::MonitorInfo monitor = SelectedMonitor();
    const bool animate = org1.ItemIndex() != kNoTransition;
    const platform::OverlayPlacement placement{core::OverlayLeft(monitors_, org4.ItemIndex()), monitor.width,
                                               monitor.height};
    auto& overlay = platform_.overlay;
    overlay.Begin(placement, Get<ui::Edit>("Edit2b").Text(), animate);
    FocusCompanion();
    if (!Visible() && !ocb19.Checked()) platform_.application.ShowTaskbarButton(false);
    const auto effect = core::transitions::EffectForChoice(org1.ItemIndex(), effectRandom_);
    if (effect) overlay.Prepare(*effect);
    overlay.ShowNew(Get<ui::Edit>("Edit1b").Text());
    platform_.desktop.SetWallpaper(WallpaperPath);
    if (effect) overlay.Run();
    overlay.End();
    platform_.tray.SetImage(0);
    if (ocb20.Checked()) ApplyAeroColour(core::imaging::AverageColour(destImage_), ocb17.Checked());
    ResumeFullScreenWatch();
    platform_.workingSet.FreeRam(10);
}

void TRotapix1::org1Click(ui::Control&) { settings_->Write(keys::kEffect, org1.ItemIndex()); }

}  // namespace rotapix::shell
