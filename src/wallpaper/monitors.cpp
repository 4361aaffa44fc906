/*
 * Fills the monitor page and reports the chosen monitor to callers. Restore sets the check boxes
 * from settings and calls ListMonitors, which fills `monitors_` from the display and lists one
 * `org4` item per monitor. SelectedMonitor and OverlayLeft read `monitors_`, so they see monitors
 * only after a listing. Each click stores its control's state in settings at once. ApplyAeroColour
 * tints the colourisation it reads from the display towards an image colour and logs what the
 * system then reports.
 */
#include "wallpaper/monitors.h"

#include "core/geometry/aero_colour.h"

namespace rotapix::wallpaper {

Monitors::Monitors(const MonitorsControls& controls, platform::Display& display, base::Settings& settings,
                   base::EventLog& log)
    : controls_(controls), display_(display), settings_(settings), log_(log) {}

void Monitors::FelbontasFrissitesClick(ui::Control&) {
    ListMonitors();
}

// The window colour follows the image only where desktop composition runs.
void Monitors::Restore() {
    controls_.ocb20.SetChecked(settings_.Read(base::keys::kAeroColour) && display_.IsCompositionEnabled());
    controls_.ocb20.SetVisible(display_.IsVistaOrLater());
    controls_.ocb21.SetChecked(settings_.Read(base::keys::kEveryMonitor));
    ListMonitors();
    controls_.org4.SetItemIndex(settings_.Read(base::keys::kMonitor));
}

void Monitors::ListMonitors() {
    monitors_ = display_.Monitors();
    std::vector<std::string> items;
    for (size_t i = 0; i < monitors_.size(); ++i)
        items.push_back(
            core::geometry::MonitorItemText(i, display_.MonitorDisplayName(static_cast<int>(i)), monitors_[i]));
    controls_.org4.SetItems(std::move(items));
    // A stored index is passed through ClampMonitorIndex with the monitor count, so a monitor that
    // has gone since the index was stored does not pick an item past the list.
    controls_.org4.SetItemIndex(
        core::geometry::ClampMonitorIndex(settings_.Read(base::keys::kMonitor), static_cast<int>(monitors_.size())));
}

void Monitors::org4Click(ui::Control&) {
    settings_.Write(base::keys::kMonitor, controls_.org4.ItemIndex());
}

void Monitors::ocb20Click(ui::Control&) {
    settings_.Write(base::keys::kAeroColour, controls_.ocb20.Checked());
}

void Monitors::ocb21Click(ui::Control&) {
    settings_.Write(base::keys::kEveryMonitor, controls_.ocb21.Checked());
}

core::geometry::MonitorInfo Monitors::SelectedMonitor() const {
    const int index = controls_.org4.ItemIndex();
    // Any index outside the list, including -1 when no item is chosen, falls through to the
    // primary screen.
    if (index >= 0 && index < static_cast<int>(monitors_.size())) return monitors_[static_cast<size_t>(index)];
    const core::geometry::PixelSize primary = display_.PrimaryScreenSize();
    // The fallback takes the primary screen's size at the origin (0, 0), so a 1920×1080 primary
    // gives a 1920×1080 monitor at the desktop's corner.
    return core::geometry::MonitorInfo{0, 0, primary.width, primary.height, true, {}};
}

void Monitors::ApplyAeroColour(core::imaging::Rgb colour) {
    if (!display_.IsCompositionEnabled()) return;
    const auto current = display_.ReadColourisation();
    // Nothing is written when composition is off or the current colourisation cannot be read,
    // since the tint is derived from it.
    if (!current) return;
    display_.WriteColourisation(core::geometry::TintedParams(*current, colour.red, colour.green, colour.blue));
    // The log gets the values read back after the write, so it records what the system kept and
    // not only what was asked for.
    const auto readBack = display_.ReadColourisation();
    if (log_.Enabled() && readBack) log_.WriteLogLine(core::geometry::AeroLogBody(*readBack));
}

}  // namespace rotapix::wallpaper
