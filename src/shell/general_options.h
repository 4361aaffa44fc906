#pragma once

#include <functional>
#include <iterator>
#include <random>
#include <string>

#include "base/settings.h"
#include "base/shared_options.h"
#include "base/ui_language.h"
#include "core/themes.h"
#include "library/full_window_picture.h"
#include "platform/clock.h"
#include "platform/dialogs.h"
#include "platform/process_priority.h"
#include "platform/program_info.h"
#include "platform/registry.h"
#include "platform/shell_integration.h"
#include "ui/choice_controls.h"

namespace rotapix::shell {

struct GeneralOptionsServices {
    platform::Registry& registry;
    platform::ProgramInfo& program;
    platform::ProcessPriority& priority;
    platform::ShellIntegration& shell;
    platform::Clock& clock;
    platform::Dialogs& dialogs;
};

struct GeneralOptionsControls {
    ui::CheckBox& ocb1;
    ui::CheckBox& ocb2;
    ui::CheckBox& ocb3;
    ui::CheckBox& ocb4;
    ui::CheckBox& ocb6;
    ui::CheckBox& ocb12;
    ui::ComboBox& cbs1;
    ui::ComboBox& cbpr1;
    ui::ComboBox& cblogo1;
};

// The general options of the program settings page: start with Windows,
// the start-up switches, random play, the theme over both windows, the
// process priority and the start-up logo.
class GeneralOptions : public base::RandomPlayOption, public base::ThemeInForce {
public:
    // The main window, as the start-up's theme step names its sender.
    static constexpr const char* kStartUpSender = "Rotapix1";

    // The logo slides in and out over the whole window.
    GeneralOptions(const GeneralOptionsControls& controls, library::FullWindowPicture& fullWindow,
                   GeneralOptionsServices services, base::Settings& settings, const base::UiLanguage& language);

    // Writes or deletes the current user's Run value; a value of older
    // versions on the machine's Run key goes, where the user may delete it.
    // When the system refuses, the box goes back to what the registry
    // holds and the user is told why.
    void ocb1Click(ui::Control& sender);
    void ocb2Click(ui::Control& sender);
    void ocb3Click(ui::Control& sender);
    void ocb4Click(ui::Control& sender);
    void ocb6Click(ui::Control& sender);
    void ocb12Click(ui::Control& sender);
    // The theme over the main window and, unless the start-up asks (the
    // main window as sender), the companion window.
    void cbs1Change(ui::Control& sender);
    void cbpr1Change(ui::Control& sender);
    // Slides the chosen logo over the main window, or away when it shows.
    void cblogo1Change(ui::Control& sender);

    // Start-up: the logo, the switches, the theme with its step, and
    // whether Windows starts the program (as its Run value says); then,
    // in its turn, the priority with its step. A stored list item outside
    // its list selects the key's default.
    void Restore();
    void RestorePriority();

    bool SplashAtStart() const { return controls_.ocb12.Checked(); }
    std::string LogoName() const { return controls_.cblogo1.Text(); }
    bool ShowMainWindowAtStart() const { return controls_.ocb2.Checked(); }
    bool TimerAtStart() const { return controls_.ocb3.Checked(); }
    bool ChangeAtStart() const { return controls_.ocb4.Checked(); }
    // A list with no next image has nothing to change to: no change at
    // this start, whatever is stored.
    void CancelChangeAtStart() { controls_.ocb4.SetChecked(false); }

    bool RandomPlay() const override { return controls_.ocb6.Checked(); }
    // The preset of the last theme step (item 0 draws one).
    core::ThemePreset Preset() const override { return preset_; }

    // The theme step's preset for the main window (with the tips of both
    // windows), and for the companion window when it takes the theme too.
    std::function<void(core::ThemePreset preset)> onThemeChosen;
    std::function<void(core::ThemePreset preset)> onCompanionThemeChosen;

private:
    void ThemeStep(bool companionToo);
    void StoreCheck(const ui::CheckBox& box, const base::BoolKey& key);
    void RestoreListIndex(ui::ComboBox& list, const base::IntKey& key);

    GeneralOptionsControls controls_;
    library::FullWindowPicture& fullWindow_;
    GeneralOptionsServices services_;
    base::Settings& settings_;
    const base::UiLanguage& language_;

    std::mt19937 random_;
    core::ThemePreset preset_ = core::ThemePreset::Office2003Blue;
};

}  // namespace rotapix::shell
