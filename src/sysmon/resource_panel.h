#pragma once

#include <string>

#include "platform/locale.h"
#include "platform/system_monitor.h"
#include "platform/working_set.h"
#include "shell/base/settings.h"
#include "shell/base/ui_language.h"
#include "ui/choice_controls.h"
#include "ui/form.h"
#include "ui/timer.h"
#include "ui/value_controls.h"

namespace rotapix::sysmon {

struct ResourceServices {
    platform::SystemMonitor& monitor;
    platform::WorkingSet& workingSet;
    platform::Locale& locale;
};

// The program's memory, the system's memory and the processor load on the
// program settings page, refreshed by `CpuTimer` while `ocb9` is ticked;
// while it runs, the companion window's title bar shows the program's
// memory and the processor load.
class ResourcePanel {
public:
    ResourcePanel(const ui::Form& mainWindow, ui::Form& hintForm, const ResourceServices& services,
                  shell::Settings& settings, const shell::UiLanguage& language);

    void CpuTimerTimer(ui::Control& sender);
    void ocb9Click(ui::Control& sender);
    void sp2Change(ui::Control& sender);

    // Start-up: the timer takes the stored interval and runs when the box
    // says so.
    void Start();
    bool Running() const { return CpuTimer_.Enabled(); }

private:
    std::string Text(const char* id) const { return language_.CatalogueText(id); }
    void ShowMemoryStatus(const std::string& separator);

    ui::CheckBox& ocb9_;
    ui::SpinEdit& sp2_;
    ui::Timer& CpuTimer_;
    ui::ProgressBar& cpubar1_;
    ui::ProgressBar& Memorypb_;
    ui::ProgressBar& MemoryLoad_;
    ui::ProgressBar& PageFilepb_;
    ui::ProgressBar& VirtualMemorypb_;
    ui::Control& Label13_;
    ui::Control& TotalMemoryLabel_;
    ui::Control& FreeMemoryLabel_;
    ui::Control& TotalPageFileLabel_;
    ui::Control& AvailPageFileLabel_;
    ui::Control& TotalVirtualLabel_;
    ui::Control& AvailVirtualLabel_;
    ui::Form& hintForm_;
    ResourceServices services_;
    shell::Settings& settings_;
    const shell::UiLanguage& language_;
};

}  // namespace rotapix::sysmon
