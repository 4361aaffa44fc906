#pragma once

#include <string>

#include "base/settings.h"
#include "base/ui_language.h"
#include "companion/companion_title.h"
#include "platform/locale.h"
#include "platform/system_monitor.h"
#include "platform/working_set.h"
#include "ui/choice_controls.h"
#include "ui/timer.h"
#include "ui/value_controls.h"

namespace rotapix::sysmon {

struct ResourceServices {
    platform::SystemMonitor& monitor;
    platform::WorkingSet& workingSet;
    platform::Locale& locale;
};

struct ResourcePanelControls {
    ui::CheckBox& ocb9;
    ui::SpinEdit& sp2;
    ui::Timer& CpuTimer;
    ui::ProgressBar& cpubar1;
    ui::ProgressBar& Memorypb;
    ui::ProgressBar& MemoryLoad;
    ui::ProgressBar& PageFilepb;
    ui::ProgressBar& VirtualMemorypb;
    ui::Control& Label13;
    ui::Control& TotalMemoryLabel;
    ui::Control& FreeMemoryLabel;
    ui::Control& TotalPageFileLabel;
    ui::Control& AvailPageFileLabel;
    ui::Control& TotalVirtualLabel;
    ui::Control& AvailVirtualLabel;
};

// The program's memory, the system's memory and the processor load on the
// program settings page, refreshed by `CpuTimer` while `ocb9` is ticked;
// while it runs, the companion window's title bar shows its readings.
class ResourcePanel {
public:
    ResourcePanel(const ResourcePanelControls& controls, companion::CompanionTitle& companionTitle,
                  const ResourceServices& services, base::Settings& settings, const base::UiLanguage& language);

    void CpuTimerTimer(ui::Control& sender);
    void ocb9Click(ui::Control& sender);
    void sp2Change(ui::Control& sender);

    // Start-up: the stored options; once the window shows, the timer
    // takes the interval and runs when the box says so (Start).
    void Restore();
    void Start();
    bool Running() const { return controls_.CpuTimer.Enabled(); }

private:
    std::string Text(const char* id) const { return language_.CatalogueText(id); }
    void ShowMemoryStatus(const std::string& separator);

    // Running follows the timer.
    void SetRunning(bool running);

    ResourcePanelControls controls_;
    companion::CompanionTitle& companionTitle_;
    ResourceServices services_;
    base::Settings& settings_;
    const base::UiLanguage& language_;
};

}  // namespace rotapix::sysmon
