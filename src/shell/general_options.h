#pragma once

#include <iterator>
#include <random>

#include "core/themes.h"
#include "platform/clock.h"
#include "platform/dialogs.h"
#include "platform/process_priority.h"
#include "platform/program_info.h"
#include "platform/registry.h"
#include "platform/shell_integration.h"
#include "shell/base/settings.h"
#include "shell/base/ui_language.h"
#include "ui/choice_controls.h"
#include "ui/form.h"
#include "ui/page_control.h"
#include "ui/picture.h"
#include "ui/thumbnail_view.h"
#include "ui/value_controls.h"

namespace rotapix::shell {

struct GeneralOptionsServices {
    platform::Registry& registry;
    platform::ProgramInfo& program;
    platform::ProcessPriority& priority;
    platform::ShellIntegration& shell;
    platform::Clock& clock;
    platform::Dialogs& dialogs;
};

// The general options of the program settings page: start with Windows,
// the start-up switches, random play, the theme over both windows, the
// process priority and the start-up logo.
class GeneralOptions {
public:
    GeneralOptions(ui::Form& form, ui::Form& companionForm, GeneralOptionsServices services, Settings& settings,
                   const UiLanguage& language);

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

    // The preset of the last theme step (item 0 draws one).
    core::ThemePreset Preset() const { return preset_; }

private:
    void StoreCheck(const char* name, const BoolKey& key);

    ui::Form& form_;
    ui::Form& companionForm_;
    ui::CheckBox& ocb1_;
    ui::ComboBox& cbs1_;
    ui::ComboBox& cbpr1_;
    ui::ComboBox& cblogo1_;
    ui::PageControl& opc1_;
    ui::ThumbnailView& iemv1_;
    ui::ProgressBar& pb1_;
    ui::Picture& Nagykep1_;
    GeneralOptionsServices services_;
    Settings& settings_;
    const UiLanguage& language_;

    std::mt19937 random_;
    core::ThemePreset preset_ = core::ThemePreset::Office2003Blue;
};

}  // namespace rotapix::shell
