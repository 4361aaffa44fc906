#include "wallpaper/pause_rules.h"

#include <vector>

#include "core/app_error.h"
#include "core/listfile/program_list_file.h"
#include "core/text.h"

namespace rotapix::wallpaper {
namespace {
constexpr int kEnterKey = 13;
// Written after a log line in either language.
constexpr const char* kUserClick = " - Felhasználói kattintás";
}  // namespace

PauseRules::PauseRules(const PauseRulesControls& controls, Countdown& countdown, const Monitors& monitors,
                       const library::ImageList& list, const PauseRulesServices& services, std::string programFolder,
                       base::Settings& settings, base::EventLog& log, const base::UiLanguage& language)
    : controls_(controls),
      countdown_(countdown),
      monitors_(monitors),
      list_(list),
      services_(services),
      programFolder_(std::move(programFolder)),
      settings_(settings),
      log_(log),
      language_(language) {
    // Running programs are listed in upper case, and a typed name must
    // match them.
    controls_.Edit3.SetUpperCase(true);
    controls_.Edit3.SetDefaultExtension("exe");
    controls_.lb2.SetMultiSelect(true);
}

// The window in front is full screen when it covers the chosen monitor's
// size from the desktop's origin; the desktop itself (explorer.exe) never
// is. A program that cannot be opened has no name: its window counts by
// its place alone.
void PauseRules::FullscreenTimer(ui::Control&) {
    if (Held()) return;
    std::string program;
    bool fullScreen = false;
    if (const auto window = services_.processes.Foreground()) {
        program = core::FileNameOf(services_.processes.ProgramPath(window->processId));
        const core::geometry::MonitorInfo monitor = monitors_.SelectedMonitor();
        const core::geometry::ScreenRect& r = window->bounds;
        fullScreen = core::ToLowerAscii(program) != "explorer.exe" && r.left == 0 && r.top == 0 &&
                     r.right == monitor.width && r.bottom == monitor.height;
    }
    if (fullScreen) {
        if (!countdown_.Running()) return;
        log_.Log(Text("LOG03") + " - " + program + " - " + countdown_.Remaining());
        controls_.Programtimer.SetEnabled(false);
        countdown_.Halt();
    } else if (!countdown_.Running() && list_.Count() > 0) {
        log_.Log(Text("LOG04"));
        countdown_.Resume();
        if (controls_.ocb8.Checked()) controls_.Programtimer.SetEnabled(true);
    }
}

void PauseRules::ProgramtimerTimer(ui::Control& sender) {
    if (Held()) return;
    processfriss1Click(sender);
    const std::string found = LastListedRunning();
    if (!found.empty()) {
        if (!countdown_.Running()) return;
        log_.Log(Text("LOG13") + " - " + found + " - " + countdown_.Remaining());
        controls_.Fullscreen.SetEnabled(false);
        countdown_.Halt();
    } else if (!countdown_.Running() && list_.Count() > 0) {
        log_.Log(Text("LOG14"));
        countdown_.Resume();
        if (controls_.ocb13.Checked()) controls_.Fullscreen.SetEnabled(true);
    }
}

bool PauseRules::Held() {
    if (countdown_.Running()) held_ = false;
    return held_;
}

// Names compare exactly: both lists hold them in upper case.
std::string PauseRules::LastListedRunning() const {
    const auto& running = controls_.lb1.Items();
    const auto& listed = controls_.lb2.Items();
    for (auto it = listed.rbegin(); it != listed.rend(); ++it)
        for (const std::string& name : running)
            if (name == *it) return *it;
    return {};
}

void PauseRules::ocb13Click(ui::Control&) {
    settings_.Write(base::keys::kFullScreenPause, controls_.ocb13.Checked());
    controls_.Fullscreen.SetEnabled(controls_.ocb13.Checked());
    if (!countdown_.Running() && controls_.ocb13.Checked()) {
        log_.Log(Text("LOG04") + kUserClick);
        countdown_.Resume();
    }
}

void PauseRules::ocb8Click(ui::Control&) {
    settings_.Write(base::keys::kProgramPause, controls_.ocb8.Checked());
    controls_.Programtimer.SetEnabled(controls_.ocb8.Checked());
    if (!countdown_.Running() && controls_.ocb8.Checked()) {
        log_.Log(Text("LOG14") + kUserClick);
        countdown_.Resume();
    }
}

void PauseRules::sp3Change(ui::Control&) {
    settings_.Write(base::keys::kProgramCheckInterval, controls_.sp3.Value());
    controls_.Programtimer.SetInterval(controls_.sp3.Value());
}

void PauseRules::ocb15Click(ui::Control&) {
    settings_.Write(base::keys::kMonitorOffPause, controls_.ocb15.Checked());
    if (controls_.ocb15.Checked())
        WatchMonitorPower();
    else
        services_.power.StopWatchingMonitorPower();
}

void PauseRules::WatchMonitorPower() {
    services_.power.WatchMonitorPower();
    monitorOn_.reset();
}

// A dimmed monitor still shows the desktop: it counts as on. A report of
// the state already known (the system repeats itself, and reports each
// state through two settings since Windows 8) changes nothing, so a pause
// by another rule stays. A countdown the user stopped (an empty display)
// is left alone.
void PauseRules::WMPowerBroadcast(unsigned event, std::optional<core::MonitorPower> monitor) {
    if (event != kPowerSettingChange || !monitor) return;
    const bool on = *monitor != core::MonitorPower::Off;
    if (monitorOn_ == on) return;
    monitorOn_ = on;
    // A held countdown counts as one the user stopped.
    const std::string shown = Held() ? std::string() : countdown_.Remaining();
    if (!shown.empty()) {
        if (on)
            countdown_.Resume();
        else
            countdown_.Halt();
    }
    if (countdown_.Running()) {
        log_.Log(Text("LOG06") + " - " + std::to_string(event));
        if (controls_.ocb13.Checked()) controls_.Fullscreen.SetEnabled(true);
        if (controls_.ocb8.Checked()) controls_.Programtimer.SetEnabled(true);
    } else if (!shown.empty()) {
        log_.Log(Text("LOG05") + " - " + shown + " - " + std::to_string(event));
        if (controls_.ocb13.Checked()) controls_.Fullscreen.SetEnabled(false);
        if (controls_.ocb8.Checked()) controls_.Programtimer.SetEnabled(false);
    }
}

void PauseRules::processfriss1Click(ui::Control&) {
    std::vector<std::string> names;
    for (const std::string& name : services_.processes.RunningProgramNames())
        names.push_back(core::ToUpperCase(core::FileNameOf(name)));
    controls_.lb1.SetItems(std::move(names));
    controls_.lb1.SetItemIndex(-1);
}

void PauseRules::AddProgram(const std::string& name) {
    std::vector<std::string> names = controls_.lb2.Items();
    names.push_back(name);
    controls_.lb2.SetItems(std::move(names));
}

void PauseRules::processhozzaad1Click(ui::Control&) {
    if (controls_.lb1.ItemIndex() >= 0)
        AddProgram(controls_.lb1.Text());
    else if (!controls_.Edit3.Text().empty())
        AddProgram(controls_.Edit3.Text());
}

void PauseRules::torlesjatekClick(ui::Control&) {
    controls_.lb2.DeleteSelected();
}

void PauseRules::mentesjatekClick(ui::Control&) {
    std::vector<std::string> names;
    for (const std::string& name : controls_.lb2.Items()) names.push_back(services_.locale.Utf8ToAnsi(name));
    const std::string path = ProgramListPath();
    if (!services_.files.WriteWholeFile(path, core::listfile::WriteProgramList(names)))
        throw core::AppError("Unable to write to " + path);
}

void PauseRules::Edit3KeyDown(ui::Control&, int key) {
    controls_.lb1.SetItemIndex(-1);
    if (key == kEnterKey && !controls_.Edit3.Text().empty()) AddProgram(controls_.Edit3.Text());
}

void PauseRules::Edit3DialogExit(ui::Control&) {
    controls_.Edit3.SetText(core::FileNameOf(controls_.Edit3.Text()));
}

// The monitor-power rule needs notifications that Windows XP lacks.
void PauseRules::Restore() {
    auto& c = controls_;
    c.ocb8.SetChecked(settings_.Read(base::keys::kProgramPause));
    c.sp3.SetValue(settings_.ReadInteger(base::keys::kProgramCheckInterval.name, c.sp3.Value()));
    c.ocb13.SetChecked(settings_.Read(base::keys::kFullScreenPause));
    const bool vista = services_.display.IsVistaOrLater();
    c.ocb15.SetChecked(settings_.Read(base::keys::kMonitorOffPause) && vista);
    c.ocb15.SetVisible(vista);
    LoadProgramList();
}

void PauseRules::WatchMonitorPowerAtStart() {
    if (controls_.ocb15.Checked()) WatchMonitorPower();
}

// A file that is missing or cannot be read now leaves the list empty.
void PauseRules::LoadProgramList() {
    const auto bytes = services_.files.ReadWholeFile(ProgramListPath());
    if (!bytes) return;
    std::vector<std::string> names;
    for (const std::string& name : core::listfile::ReadProgramList(*bytes))
        names.push_back(services_.locale.AnsiToUtf8(name));
    controls_.lb2.SetItems(std::move(names));
}

void PauseRules::StartWatches() {
    controls_.Fullscreen.SetEnabled(controls_.ocb13.Checked());
    controls_.Programtimer.SetEnabled(controls_.ocb8.Checked());
}

// An earlier change that never reached its end (an error on the way) left
// the mark set: this change's end switches the watch on again.
void PauseRules::PauseFullScreenWatch() {
    if (!controls_.ocb13.Checked() || !controls_.Fullscreen.Enabled()) return;
    controls_.Fullscreen.SetEnabled(false);
    watchRestingForChange_ = true;
}

// Only a watch the change itself switched off: one that another rule
// switched off while it paused the countdown stays off.
void PauseRules::ResumeFullScreenWatch() {
    if (!watchRestingForChange_) return;
    watchRestingForChange_ = false;
    if (controls_.ocb13.Checked()) controls_.Fullscreen.SetEnabled(true);
}

}  // namespace rotapix::wallpaper
