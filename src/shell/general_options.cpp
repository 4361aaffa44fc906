// The general options: autostart, start-up switches, theme, priority, logo.

#include "shell/general_options.h"

#include "base/registry_keys.h"
#include "core/imaging/decode.h"

namespace rotapix::shell {
namespace {

// The value of older versions, written machine-wide.
constexpr const char* kOldAutostartValue = "Sarvelo";
// The current value name under the current user's Run key, which ocb1Click and Restore both read
// back by this name.
constexpr const char* kAutostartValue = "Orvani";

// The table is indexed by cbpr1's item, so item 0 is idle and item 3 is real-time. Any other item
// changes no priority but is still stored.
constexpr platform::PriorityClass kPriorities[] = {platform::PriorityClass::Idle, platform::PriorityClass::Normal,
                                                   platform::PriorityClass::High, platform::PriorityClass::Realtime};

}  // namespace

// The random engine is seeded from the clock, and a theme drawn at random comes from it.
GeneralOptions::GeneralOptions(const GeneralOptionsControls& controls, library::FullWindowPicture& fullWindow,
                               GeneralOptionsServices services, base::Settings& settings,
                               const base::UiLanguage& language)
    : controls_(controls),
      fullWindow_(fullWindow),
      services_(services),
      settings_(settings),
      language_(language),
      random_(platform::ClockSeed(services.clock)) {}

// Quoted: a path with blanks left unquoted in a Run value lets a program
// placed at its first word ("C:\Program.exe") start instead. The start
// reads the option back from the value, so after the click the box shows
// whether the value is there.
void GeneralOptions::ocb1Click(ui::Control&) {
    auto& ocb1 = controls_.ocb1;
    const bool wanted = ocb1.Checked();
    if (wanted)
        services_.registry.WriteString(platform::Hive::CurrentUser, base::kRunKey, kAutostartValue,
                                       "\"" + services_.program.ExecutablePath() + "\"");
    else
        services_.registry.DeleteValue(platform::Hive::CurrentUser, base::kRunKey, kAutostartValue);
    // The old machine-wide value is deleted on every click, whether the box was checked or
    // unchecked.
    services_.registry.DeleteValue(platform::Hive::LocalMachine, base::kRunKey, kOldAutostartValue);
    // The box's state is decided by reading the value back, not by the result of the write or
    // delete.
    const bool starts =
        services_.registry.ReadString(platform::Hive::CurrentUser, base::kRunKey, kAutostartValue).has_value();
    if (starts == wanted) return;
    // Suppose the box is checked but the write is refused: starts is false, the box is unchecked
    // and MSG_AUTOSTART_REFUSED is shown. If unchecking leaves the value in place, the box is
    // checked again and MSG_AUTOSTART_KEPT is shown.
    ocb1.SetChecked(starts);
    services_.dialogs.ShowMessage(language_.CatalogueText(wanted ? "MSG_AUTOSTART_REFUSED" : "MSG_AUTOSTART_KEPT"),
                                  "Rotapix", platform::MessageIcon::Warning, platform::MessageButtons::Ok);
}

void GeneralOptions::StoreCheck(const ui::CheckBox& box, const base::BoolKey& key) {
    settings_.Write(key, box.Checked());
}

void GeneralOptions::ocb2Click(ui::Control&) {
    StoreCheck(controls_.ocb2, base::keys::kShowMainWindow);
}

void GeneralOptions::ocb3Click(ui::Control&) {
    StoreCheck(controls_.ocb3, base::keys::kTimerAtStart);
}

void GeneralOptions::ocb4Click(ui::Control&) {
    StoreCheck(controls_.ocb4, base::keys::kChangeAtStart);
}

void GeneralOptions::ocb6Click(ui::Control&) {
    StoreCheck(controls_.ocb6, base::keys::kRandomPlay);
}

void GeneralOptions::ocb12Click(ui::Control&) {
    StoreCheck(controls_.ocb12, base::keys::kSplash);
}

// At creation the companion window does not exist yet: its first show asks
// for the theme.
void GeneralOptions::cbs1Change(ui::Control& sender) {
    // A sender named kStartUpSender themes only the main window; any other sender's change themes
    // the companion window too.
    ThemeStep(sender.Name() != kStartUpSender);
}

void GeneralOptions::ThemeStep(bool companionToo) {
    const int item = controls_.cbs1.ItemIndex();
    // Items 1 to kThemePresetCount map straight to a preset. Item 0 or any item out of that range
    // draws a preset uniformly from the range.
    preset_ =
        item >= 1 && item <= core::kThemePresetCount
            ? static_cast<core::ThemePreset>(item)
            : static_cast<core::ThemePreset>(std::uniform_int_distribution<int>(1, core::kThemePresetCount)(random_));
    if (onThemeChosen) onThemeChosen(preset_);
    if (companionToo && onCompanionThemeChosen) onCompanionThemeChosen(preset_);
    // The item is stored, not the drawn preset, so a random choice draws again at every theme
    // step.
    settings_.Write(base::keys::kTheme, item);
}

void GeneralOptions::cbpr1Change(ui::Control&) {
    const int item = controls_.cbpr1.ItemIndex();
    if (item >= 0 && item < static_cast<int>(std::size(kPriorities)))
        services_.priority.SetPriorityClass(kPriorities[item]);
    settings_.Write(base::keys::kPriority, item);
}

void GeneralOptions::cblogo1Change(ui::Control&) {
    settings_.Write(base::keys::kLogo, controls_.cblogo1.ItemIndex());
    std::optional<core::imaging::DecodedImage> logo;
    // The combo box's text names the RCDATA resource. A missing resource leaves logo empty, and
    // Toggle still runs with it.
    if (const auto jpeg = services_.shell.ReadResource("RCDATA", controls_.cblogo1.Text()))
        logo = core::imaging::DecodeJpeg(*jpeg);
    fullWindow_.Toggle(std::move(logo));
}

void GeneralOptions::RestoreListIndex(ui::ComboBox& list, const base::IntKey& key) {
    list.SetItemIndex(settings_.Read(key));
    // An index the list cannot take leaves ItemIndex negative, and the key's default is selected
    // instead.
    if (list.ItemIndex() < 0) list.SetItemIndex(key.defaultValue);
}

void GeneralOptions::Restore() {
    auto& c = controls_;
    RestoreListIndex(c.cblogo1, base::keys::kLogo);
    c.ocb12.SetChecked(settings_.Read(base::keys::kSplash));
    RestoreListIndex(c.cbs1, base::keys::kTheme);
    // Runs the theme step for the main window only, and this step also writes the restored item
    // back to the settings.
    ThemeStep(false);
    c.ocb2.SetChecked(settings_.Read(base::keys::kShowMainWindow));
    c.ocb3.SetChecked(settings_.Read(base::keys::kTimerAtStart));
    c.ocb4.SetChecked(settings_.Read(base::keys::kChangeAtStart));
    c.ocb6.SetChecked(settings_.Read(base::keys::kRandomPlay));
    const auto autostart = services_.registry.ReadString(platform::Hive::CurrentUser, base::kRunKey, kAutostartValue);
    // Any non-empty Run value counts as autostart, whatever path it holds; an absent value reads
    // as empty.
    c.ocb1.SetChecked(!autostart.value_or("").empty());
}

void GeneralOptions::RestorePriority() {
    RestoreListIndex(controls_.cbpr1, base::keys::kPriority);
    // Calling the handler applies the restored priority to the process and stores the item again.
    cbpr1Change(controls_.cbpr1);
}

}  // namespace rotapix::shell
