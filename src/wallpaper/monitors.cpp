// The monitor choice and the Aero window colour.

#include "core/geometry/aero_colour.h"
#include "shell/main_window.h"

namespace rotapix::shell {

void TRotapix1::FelbontasFrissitesClick(ui::Control&) {
    monitors_ = platform_.display.Monitors();
    std::vector<std::string> items;
    for (size_t i = 0; i < monitors_.size(); ++i)
        items.push_back(core::MonitorItemText(i, platform_.display.MonitorDisplayName(static_cast<int>(i)), monitors_[i]));
    org4.SetItems(std::move(items));
    org4.SetItemIndex(core::ClampMonitorIndex(settings_->Read(keys::kMonitor), static_cast<int>(monitors_.size())));
}

void TRotapix1::org4Click(ui::Control&) { settings_->Write(keys::kMonitor, org4.ItemIndex()); }

void TRotapix1::ocb20Click(ui::Control&) { settings_->Write(keys::kAeroColour, ocb20.Checked()); }

void TRotapix1::ApplyAeroColour(core::imaging::Rgb colour, bool writeLog) {
    auto& display = platform_.display;
    if (!display.IsCompositionEnabled()) return;
    const auto current = display.ReadColourisation();
    if (!current) return;
    display.WriteColourisation(core::TintedParams(*current, colour.red, colour.green, colour.blue));
    const auto readBack = display.ReadColourisation();
    if (writeLog && readBack) WriteLogLine(core::AeroLogBody(*readBack));
}

}  // namespace rotapix::shell
