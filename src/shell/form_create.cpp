#include "core/geometry/placement.h"
#include "shell/main_window.h"

namespace rotapix::shell {
namespace {
constexpr const char* kDesktopKey = "\\Control Panel\\Desktop";
}

// The creation step: everything that needs no visible window, before the
// companion window exists and before the message loop runs. Restoring a
// radio group or a spin edit runs its handler (which stores the value
// again); restoring a check box runs nothing.
void TRotapix1::FormCreate() {
    ido2.SetCaption("");
    settings_ = std::make_unique<Settings>(platform_.files, platform_.locale, ProgramFile("Rotapix.ini"));

    SetCaption(CatalogueText("IDS_1") + " " + platform_.program.FileVersion());

    // A stored duration of zero would never count down: the design value
    // stands instead.
    const core::TimeOfDay duration = settings_->ReadTime(keys::kInterval.name, TimeP1.Time());
    if (duration.hour * 3600 + duration.minute * 60 + duration.second > 0) TimeP1.SetTime(duration);
    lastDuration_ = TimeP1.Time();
    RemainingMs = DurationMs();

    org1.SetItemIndex(settings_->Read(keys::kEffect));
    Get<ui::CheckBox>("ocb2").SetChecked(settings_->Read(keys::kShowMainWindow));
    Get<ui::CheckBox>("ocb3").SetChecked(settings_->Read(keys::kTimerAtStart));
    ocb4.SetChecked(settings_->Read(keys::kChangeAtStart));
    ocb6.SetChecked(settings_->Read(keys::kRandomPlay));
    Get<ui::CheckBox>("ocb14").SetChecked(settings_->Read(keys::kCloseToTray));
    ocb17.SetChecked(settings_->Read(keys::kEventLogging));
    ocb19.SetChecked(settings_->Read(keys::kKeepTaskbarButton));
    // The window colour follows the image only where desktop composition runs.
    ocb20.SetChecked(settings_->Read(keys::kAeroColour) && platform_.display.IsCompositionEnabled());
    ocb20.SetVisible(platform_.display.IsVistaOrLater());

    logmemo1.Clear();
    org2.SetItemIndex(settings_->Read(keys::kPlacement));
    org3.SetItemIndex(settings_->Read(keys::kFilter));

    const auto hive = platform::Hive::CurrentUser;
    Get<ui::Edit>("Edit1b").SetText(platform_.registry.ReadString(hive, kDesktopKey, "Wallpaper").value_or(""));
    Get<ui::Edit>("Edit2b").SetText(platform_.registry.ReadString(hive, kDesktopKey, "PrevWallpaper").value_or(""));

    FelbontasFrissitesClick(*this);
    org4.SetItemIndex(settings_->Read(keys::kMonitor));

    LoadImageListAtStart();
    StartTimer1.SetEnabled(true);
}

// Runs once from the message loop, when both windows exist.
void TRotapix1::StartTimer1Timer(ui::Control&) {
    StartTimer1.SetEnabled(false);
    if (Get<ui::CheckBox>("ocb3").Checked() && iemv1.ListCount() > 0) IdozitoClick(StartTimer1);

    const unsigned short system = platform_.locale.SystemLanguage();
    const int language = settings_->ReadInteger(keys::kLanguage, core::DefaultLanguageNumber(system));
    cbnyelv1.SetItemIndex(language - 1);
    cbnyelv1Change(StartTimer1);

    if (Get<ui::CheckBox>("ocb2").Checked())
        FelfedAblak(&StartTimer1);
    else
        ElrejtAblak(&StartTimer1);
}

}  // namespace rotapix::shell
