// The general options: autostart, start-up switches, theme, priority, logo.

#include "shell/general_options.h"

#include "core/imaging/decode.h"
#include "library/list_view.h"
#include "shell/base/registry_keys.h"

namespace rotapix::shell {
namespace {

// The value of older versions, written machine-wide.
constexpr const char* kOldAutostartValue = "Sarvelo";
constexpr const char* kAutostartValue = "Orvani";

constexpr platform::PriorityClass kPriorities[] = {platform::PriorityClass::Idle, platform::PriorityClass::Normal,
                                                   platform::PriorityClass::High, platform::PriorityClass::Realtime};

}  // namespace

GeneralOptions::GeneralOptions(ui::Form& form, ui::Form& companionForm, GeneralOptionsServices services,
                               Settings& settings, const UiLanguage& language)
    : form_(form),
      companionForm_(companionForm),
      ocb1_(form.Get<ui::CheckBox>("ocb1")),
      cbs1_(form.Get<ui::ComboBox>("cbs1")),
      cbpr1_(form.Get<ui::ComboBox>("cbpr1")),
      cblogo1_(form.Get<ui::ComboBox>("cblogo1")),
      opc1_(form.Get<ui::PageControl>("opc1")),
      iemv1_(form.Get<ui::ThumbnailView>("iemv1")),
      pb1_(form.Get<ui::ProgressBar>("pb1")),
      Nagykep1_(form.Get<ui::Picture>("Nagykep1")),
      services_(services),
      settings_(settings),
      language_(language),
      random_(platform::ClockSeed(services.clock)) {}

// Quoted: a path with blanks left unquoted in a Run value lets a program
// placed at its first word ("C:\Program.exe") start instead. The start
// reads the option back from the value, so after the click the box shows
// whether the value is there.
void GeneralOptions::ocb1Click(ui::Control&) {
    const bool wanted = ocb1_.Checked();
    if (wanted)
        services_.registry.WriteString(platform::Hive::CurrentUser, kRunKey, kAutostartValue,
                                       "\"" + services_.program.ExecutablePath() + "\"");
    else
        services_.registry.DeleteValue(platform::Hive::CurrentUser, kRunKey, kAutostartValue);
    services_.registry.DeleteValue(platform::Hive::LocalMachine, kRunKey, kOldAutostartValue);
    const bool starts =
        services_.registry.ReadString(platform::Hive::CurrentUser, kRunKey, kAutostartValue).has_value();
    if (starts == wanted) return;
    ocb1_.SetChecked(starts);
    services_.dialogs.ShowMessage(language_.CatalogueText(wanted ? "MSG_AUTOSTART_REFUSED" : "MSG_AUTOSTART_KEPT"),
                                  "Rotapix", platform::MessageIcon::Warning, platform::MessageButtons::Ok);
}

void GeneralOptions::StoreCheck(const char* name, const BoolKey& key) {
    settings_.Write(key, form_.Get<ui::CheckBox>(name).Checked());
}

void GeneralOptions::ocb2Click(ui::Control&) {
    StoreCheck("ocb2", keys::kShowMainWindow);
}

void GeneralOptions::ocb3Click(ui::Control&) {
    StoreCheck("ocb3", keys::kTimerAtStart);
}

void GeneralOptions::ocb4Click(ui::Control&) {
    StoreCheck("ocb4", keys::kChangeAtStart);
}

void GeneralOptions::ocb6Click(ui::Control&) {
    StoreCheck("ocb6", keys::kRandomPlay);
}

void GeneralOptions::ocb12Click(ui::Control&) {
    StoreCheck("ocb12", keys::kSplash);
}

void GeneralOptions::cbs1Change(ui::Control& sender) {
    const int item = cbs1_.ItemIndex();
    preset_ =
        item >= 1 && item <= core::kThemePresetCount
            ? static_cast<core::ThemePreset>(item)
            : static_cast<core::ThemePreset>(std::uniform_int_distribution<int>(1, core::kThemePresetCount)(random_));
    const core::ThemeColours colours = core::ColoursOf(preset_);
    const ui::Fill page{colours.page, colours.pageEnd};
    const ui::Fill pageEnd{colours.pageEnd, colours.pageEnd};

    opc1_.SetBackground(page);
    opc1_.SetTabBackground({colours.tab, colours.tabEnd});
    // The tips of every window follow the one tips component.
    form_.SetHintBackground(page);
    companionForm_.SetHintBackground(page);
    iemv1_.SetBackground(page);
    for (ui::Control* control : form_.Controls())
        if (control->Kind() == ui::ControlKind::ProgressBar) control->SetBackground(pageEnd);
    if (!core::KeepsPlainStatusBar(preset_)) pb1_.SetBackground({colours.tabEnd, colours.tab});

    // At creation the companion window does not exist yet: its first show
    // colours it.
    if (sender.Name() != form_.Name()) {
        companionForm_.SetBackground(pageEnd);
        for (const char* name : {"panel1", "Label3", "timepb1"})
            companionForm_.Get<ui::Control>(name).SetBackground(pageEnd);
        companionForm_.Get<ui::Control>("trb1").SetBackground(page);
    }
    settings_.Write(keys::kTheme, item);
}

void GeneralOptions::cbpr1Change(ui::Control&) {
    const int item = cbpr1_.ItemIndex();
    if (item >= 0 && item < static_cast<int>(std::size(kPriorities)))
        services_.priority.SetPriorityClass(kPriorities[item]);
    settings_.Write(keys::kPriority, item);
}

void GeneralOptions::cblogo1Change(ui::Control&) {
    settings_.Write(keys::kLogo, cblogo1_.ItemIndex());
    Nagykep1_.SetBounds({0, 0, form_.Bounds().width, form_.Bounds().height});
    if (const auto logo = services_.shell.ReadResource("RCDATA", cblogo1_.Text())) {
        core::imaging::DecodedImage decoded = core::imaging::DecodeJpeg(*logo);
        Nagykep1_.SetPicture(std::move(decoded.image), decoded.source_size);
    }
    Nagykep1_.SetPictureShown(false);
    Nagykep1_.SetVisible(!Nagykep1_.Visible());
    Nagykep1_.PrepareTransition();
    Nagykep1_.SetPictureShown(true);
    Nagykep1_.RunTransition(library::Nagyk());
}

}  // namespace rotapix::shell
