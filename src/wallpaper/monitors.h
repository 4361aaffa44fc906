#pragma once

#include <vector>

#include "base/event_log.h"
#include "base/settings.h"
#include "core/geometry/monitors.h"
#include "core/imaging/average_colour.h"
#include "platform/display.h"
#include "ui/choice_controls.h"

namespace rotapix::wallpaper {

struct MonitorsControls {
    ui::RadioGroup& org4;
    ui::CheckBox& ocb20;
    ui::CheckBox& ocb21;
};

// The monitor the wallpaper is made for (`org4`), the Aero window colour
// that may follow the new wallpaper (`ocb20`) and whether every monitor
// gets an image of its own (`ocb21`), `org4`'s then leading.
class Monitors {
public:
    Monitors(const MonitorsControls& controls, platform::Display& display, base::Settings& settings,
             base::EventLog& log);

    void FelbontasFrissitesClick(ui::Control& sender);
    // Start-up: the Aero colour where composition runs (the option shows
    // from Vista on), the monitors found and the stored one chosen.
    void Restore();
    void org4Click(ui::Control& sender);
    void ocb20Click(ui::Control& sender);
    void ocb21Click(ui::Control& sender);

    // The chosen monitor; the primary screen when none is chosen.
    core::geometry::MonitorInfo SelectedMonitor() const;
    // Left edge of the transition overlay for the chosen monitor.
    int OverlayLeft() const { return core::geometry::OverlayLeft(monitors_, controls_.org4.ItemIndex()); }

    // The `org4` item chosen; -1 for none (the primary then).
    int SelectedIndex() const { return controls_.org4.ItemIndex(); }
    bool AeroColourOn() const { return controls_.ocb20.Checked(); }
    bool EveryMonitorOn() const { return controls_.ocb21.Checked(); }
    // Tints the window colour towards `colour` where composition runs.
    void ApplyAeroColour(core::imaging::Rgb colour);

private:
    void ListMonitors();

    MonitorsControls controls_;
    platform::Display& display_;
    base::Settings& settings_;
    base::EventLog& log_;
    std::vector<core::geometry::MonitorInfo> monitors_;
};

}  // namespace rotapix::wallpaper
