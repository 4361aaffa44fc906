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

PauseRules::PauseRules(const ui::Form& form, Countdown& countdown, const Monitors& monitors,
                       const library::ImageList& list, const PauseRulesServices& services, std::string programFolder,
                       shell::Settings& settings, shell::EventLog& log, const shell::UiLanguage& language)
    : ocb13_(form.Get<ui::CheckBox>("ocb13")),
      ocb8_(form.Get<ui::CheckBox>("ocb8")),
      ocb15_(form.Get<ui::CheckBox>("ocb15")),
      sp3_(form.Get<ui::SpinEdit>("sp3")),
      lb1_(form.Get<ui::ListBox>("lb1")),
      lb2_(form.Get<ui::ListBox>("lb2")),
      Edit3_(form.Get<ui::FileNameEdit>("Edit3")),
      ido2_(form.Get<ui::Control>("ido2")),
      Fullscreen_(form.Get<ui::Timer>("Fullscreen")),
      Programtimer_(form.Get<ui::Timer>("Programtimer")),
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
    Edit3_.SetUpperCase(true);
    Edit3_.SetDefaultExtension("exe");
    lb2_.SetMultiSelect(true);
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
        const core::MonitorInfo monitor = monitors_.SelectedMonitor();
        const core::ScreenRect& r = window->bounds;
        fullScreen = core::ToLowerAscii(program) != "explorer.exe" && r.left == 0 && r.top == 0 &&
                     r.right == monitor.width && r.bottom == monitor.height;
    }
    if (fullScreen) {
        if (!countdown_.Running()) return;
        log_.Log(Text("LOG03") + " - " + program + " - " + ido2_.Caption());
        Programtimer_.SetEnabled(false);
        countdown_.Halt();
    } else if (!countdown_.Running() && list_.Count() > 0) {
        log_.Log(Text("LOG04"));
        countdown_.Resume();
        if (ocb8_.Checked()) Programtimer_.SetEnabled(true);
    }
}

void PauseRules::ProgramtimerTimer(ui::Control& sender) {
    if (Held()) return;
    processfriss1Click(sender);
    const std::string found = LastListedRunning();
    if (!found.empty()) {
        if (!countdown_.Running()) return;
        log_.Log(Text("LOG13") + " - " + found + " - " + ido2_.Caption());
        Fullscreen_.SetEnabled(false);
        countdown_.Halt();
    } else if (!countdown_.Running() && list_.Count() > 0) {
        log_.Log(Text("LOG14"));
        countdown_.Resume();
        if (ocb13_.Checked()) Fullscreen_.SetEnabled(true);
    }
}

bool PauseRules::Held() {
    if (countdown_.Running()) held_ = false;
    return held_;
}

// Names compare exactly: both lists hold them in upper case.
std::string PauseRules::LastListedRunning() const {
    const auto& running = lb1_.Items();
    const auto& listed = lb2_.Items();
    for (auto it = listed.rbegin(); it != listed.rend(); ++it)
        for (const std::string& name : running)
            if (name == *it) return *it;
    return {};
}

void PauseRules::ocb13Click(ui::Control&) {
    settings_.Write(shell::keys::kFullScreenPause, ocb13_.Checked());
    Fullscreen_.SetEnabled(ocb13_.Checked());
    if (!countdown_.Running() && ocb13_.Checked()) {
        log_.Log(Text("LOG04") + kUserClick);
        countdown_.Resume();
    }
}

void PauseRules::ocb8Click(ui::Control&) {
    settings_.Write(shell::keys::kProgramPause, ocb8_.Checked());
    Programtimer_.SetEnabled(ocb8_.Checked());
    if (!countdown_.Running() && ocb8_.Checked()) {
        log_.Log(Text("LOG14") + kUserClick);
        countdown_.Resume();
    }
}

void PauseRules::sp3Change(ui::Control&) {
    settings_.Write(shell::keys::kProgramCheckInterval, sp3_.Value());
    Programtimer_.SetInterval(sp3_.Value());
}

void PauseRules::ocb15Click(ui::Control&) {
    settings_.Write(shell::keys::kMonitorOffPause, ocb15_.Checked());
    if (ocb15_.Checked())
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
    const std::string shown = Held() ? std::string() : ido2_.Caption();
    if (!shown.empty()) {
        if (on)
            countdown_.Resume();
        else
            countdown_.Halt();
    }
    if (countdown_.Running()) {
        log_.Log(Text("LOG06") + " - " + std::to_string(event));
        if (ocb13_.Checked()) Fullscreen_.SetEnabled(true);
        if (ocb8_.Checked()) Programtimer_.SetEnabled(true);
    } else if (!shown.empty()) {
        log_.Log(Text("LOG05") + " - " + shown + " - " + std::to_string(event));
        if (ocb13_.Checked()) Fullscreen_.SetEnabled(false);
        if (ocb8_.Checked()) Programtimer_.SetEnabled(false);
    }
}

void PauseRules::processfriss1Click(ui::Control&) {
    std::vector<std::string> names;
    for (const std::string& name : services_.processes.RunningProgramNames())
        names.push_back(core::ToUpperCase(core::FileNameOf(name)));
    lb1_.SetItems(std::move(names));
    lb1_.SetItemIndex(-1);
}

void PauseRules::AddProgram(const std::string& name) {
    std::vector<std::string> names = lb2_.Items();
    names.push_back(name);
    lb2_.SetItems(std::move(names));
}

void PauseRules::processhozzaad1Click(ui::Control&) {
    if (lb1_.ItemIndex() >= 0)
        AddProgram(lb1_.Text());
    else if (!Edit3_.Text().empty())
        AddProgram(Edit3_.Text());
}

void PauseRules::torlesjatekClick(ui::Control&) {
    lb2_.DeleteSelected();
}

void PauseRules::mentesjatekClick(ui::Control&) {
    std::vector<std::string> names;
    for (const std::string& name : lb2_.Items()) names.push_back(services_.locale.Utf8ToAnsi(name));
    const std::string path = ProgramListPath();
    if (!services_.files.WriteWholeFile(path, core::listfile::WriteProgramList(names)))
        throw core::AppError("Unable to write to " + path);
}

void PauseRules::Edit3KeyDown(ui::Control&, int key) {
    lb1_.SetItemIndex(-1);
    if (key == kEnterKey && !Edit3_.Text().empty()) AddProgram(Edit3_.Text());
}

void PauseRules::Edit3DialogExit(ui::Control&) {
    Edit3_.SetText(core::FileNameOf(Edit3_.Text()));
}

// A file that is missing or cannot be read now leaves the list empty.
void PauseRules::LoadProgramList() {
    const auto bytes = services_.files.ReadWholeFile(ProgramListPath());
    if (!bytes) return;
    std::vector<std::string> names;
    for (const std::string& name : core::listfile::ReadProgramList(*bytes))
        names.push_back(services_.locale.AnsiToUtf8(name));
    lb2_.SetItems(std::move(names));
}

void PauseRules::StartWatches() {
    Fullscreen_.SetEnabled(ocb13_.Checked());
    Programtimer_.SetEnabled(ocb8_.Checked());
}

// An earlier change that never reached its end (an error on the way) left
// the mark set: this change's end switches the watch on again.
void PauseRules::PauseFullScreenWatch() {
    if (!ocb13_.Checked() || !Fullscreen_.Enabled()) return;
    Fullscreen_.SetEnabled(false);
    watchRestingForChange_ = true;
}

// Only a watch the change itself switched off: one that another rule
// switched off while it paused the countdown stays off.
void PauseRules::ResumeFullScreenWatch() {
    if (!watchRestingForChange_) return;
    watchRestingForChange_ = false;
    if (ocb13_.Checked()) Fullscreen_.SetEnabled(true);
}

}  // namespace rotapix::wallpaper
