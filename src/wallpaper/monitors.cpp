#include "wallpaper/monitors.h"

#include "core/geometry/aero_colour.h"

namespace rotapix::wallpaper {

Monitors::Monitors(const ui::Form& form, platform::Display& display, shell::Settings& settings, shell::EventLog& log)
    : org4_(form.Get<ui::RadioGroup>("org4")),
      ocb20_(form.Get<ui::CheckBox>("ocb20")),
      display_(display),
      settings_(settings),
      log_(log) {}

void Monitors::FelbontasFrissitesClick(ui::Control&) {
    monitors_ = display_.Monitors();
    std::vector<std::string> items;
    for (size_t i = 0; i < monitors_.size(); ++i)
        items.push_back(core::MonitorItemText(i, display_.MonitorDisplayName(static_cast<int>(i)), monitors_[i]));
    org4_.SetItems(std::move(items));
    org4_.SetItemIndex(
        core::ClampMonitorIndex(settings_.Read(shell::keys::kMonitor), static_cast<int>(monitors_.size())));
}

void Monitors::org4Click(ui::Control&) {
    settings_.Write(shell::keys::kMonitor, org4_.ItemIndex());
}

void Monitors::ocb20Click(ui::Control&) {
    settings_.Write(shell::keys::kAeroColour, ocb20_.Checked());
}

core::MonitorInfo Monitors::SelectedMonitor() const {
    const int index = org4_.ItemIndex();
    if (index >= 0 && index < static_cast<int>(monitors_.size())) return monitors_[static_cast<size_t>(index)];
    const core::PixelSize primary = display_.PrimaryScreenSize();
    return core::MonitorInfo{0, 0, primary.width, primary.height, true, {}};
}

void Monitors::ApplyAeroColour(core::imaging::Rgb colour) {
    if (!display_.IsCompositionEnabled()) return;
    const auto current = display_.ReadColourisation();
    if (!current) return;
    display_.WriteColourisation(core::TintedParams(*current, colour.red, colour.green, colour.blue));
    const auto readBack = display_.ReadColourisation();
    if (log_.Enabled() && readBack) log_.WriteLogLine(core::AeroLogBody(*readBack));
}

}  // namespace rotapix::wallpaper
