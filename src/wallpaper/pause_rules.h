#pragma once

#include <optional>
#include <string>

#include "base/event_log.h"
#include "base/settings.h"
#include "base/ui_language.h"
#include "core/monitor_power.h"
#include "library/image_list.h"
#include "platform/display.h"
#include "platform/file_system.h"
#include "platform/locale.h"
#include "platform/power.h"
#include "platform/processes.h"
#include "ui/choice_controls.h"
#include "ui/text_controls.h"
#include "ui/timer.h"
#include "ui/value_controls.h"
#include "wallpaper/countdown.h"
#include "wallpaper/monitors.h"

namespace rotapix::wallpaper {

// The services the pause rules reach the system through.
struct PauseRulesServices {
    platform::Processes& processes;
    platform::PowerNotifications& power;
    platform::FileSystem& files;
    platform::Locale& locale;
    platform::Display& display;
};

struct PauseRulesControls {
    ui::CheckBox& ocb13;
    ui::CheckBox& ocb8;
    ui::CheckBox& ocb15;
    ui::SpinEdit& sp3;
    ui::ListBox& lb1;
    ui::ListBox& lb2;
    ui::FileNameEdit& Edit3;
    ui::Timer& Fullscreen;
    ui::Timer& Programtimer;
};

// Three rules that stop the countdown while a change would disturb: a
// full-screen program in front (`ocb13`, timer `Fullscreen`), a program of
// the user's list running (`ocb8`, timer `Programtimer`, "rotapix.lst") and
// the monitor switched off (`ocb15`). They switch the countdown's timer
// directly and keep no paused state of their own: a watch that finds
// nothing to pause for starts a stopped countdown, whoever stopped it.
class PauseRules {
public:
    // The power-broadcast event that carries the monitor's state.
    static constexpr unsigned kPowerSettingChange = 32787;

    PauseRules(const PauseRulesControls& controls, Countdown& countdown, const Monitors& monitors,
               const library::ImageList& list, const PauseRulesServices& services, std::string programFolder,
               base::Settings& settings, base::EventLog& log, const base::UiLanguage& language);

    void FullscreenTimer(ui::Control& sender);
    void ProgramtimerTimer(ui::Control& sender);
    void ocb13Click(ui::Control& sender);
    void ocb8Click(ui::Control& sender);
    void sp3Change(ui::Control& sender);
    void ocb15Click(ui::Control& sender);
    // A power broadcast to the main window with the monitor's state it
    // reports, if any; only a change of that state counts.
    void WMPowerBroadcast(unsigned event, std::optional<core::MonitorPower> monitor);

    // The program list.
    void processfriss1Click(ui::Control& sender);
    void processhozzaad1Click(ui::Control& sender);
    void torlesjatekClick(ui::Control& sender);
    void mentesjatekClick(ui::Control& sender);
    void Edit3KeyDown(ui::Control& sender, int key);
    void Edit3DialogExit(ui::Control& sender);

    // Start-up: the stored options and program list; the monitor's
    // notifications when their option is on; the two watches as their
    // options say.
    void Restore();
    void LoadProgramList();
    void WatchMonitorPowerAtStart();
    void WatchMonitorPower();
    void StartWatches();

    // The completing step of a change: the full-screen watch rests while
    // the new wallpaper goes up, and runs again afterwards if it ran before.
    void PauseFullScreenWatch();
    void ResumeFullScreenWatch();

    // A stop asked from outside the window: while the countdown stays
    // stopped, neither the watches nor the monitor's return start it again.
    void HoldCountdown(bool held) { held_ = held; }

private:
    std::string Text(const char* id) const { return language_.CatalogueText(id); }
    std::string ProgramListPath() const { return programFolder_ + "rotapix.lst"; }
    void AddProgram(const std::string& name);
    // The last listed program that runs; empty when none does.
    std::string LastListedRunning() const;
    // The hold lasts until the countdown runs again, whoever starts it.
    bool Held();

    PauseRulesControls controls_;
    Countdown& countdown_;
    const Monitors& monitors_;
    const library::ImageList& list_;
    PauseRulesServices services_;
    std::string programFolder_;
    base::Settings& settings_;
    base::EventLog& log_;
    const base::UiLanguage& language_;

    // The monitor's state last reported; nothing since registering, as the
    // system then reports the state at once.
    std::optional<bool> monitorOn_;
    // The completing step switched the full-screen watch off and has not
    // switched it on again yet.
    bool watchRestingForChange_ = false;
    bool held_ = false;
};

}  // namespace rotapix::wallpaper
