#include "shell/main_window.h"

namespace rotapix::shell {

// The creation step: everything that needs no visible window, before the
// companion window exists and before the message loop runs.
void TRotapix1::FormCreate() {
    settings_ = std::make_unique<Settings>(platform_.files, platform_.locale,
                                           platform_.program.ExecutableFolder() + "Rotapix.ini");

    SetCaption(CatalogueText("IDS_1") + " " + platform_.program.FileVersion());

    Get<ui::CheckBox>("ocb2").SetChecked(settings_->Read(keys::kShowMainWindow));
    Get<ui::CheckBox>("ocb14").SetChecked(settings_->Read(keys::kCloseToTray));
    ocb17.SetChecked(settings_->Read(keys::kEventLogging));
    Get<ui::CheckBox>("ocb19").SetChecked(settings_->Read(keys::kKeepTaskbarButton));

    logmemo1.Clear();
    LoadImageListAtStart();
    StartTimer1.SetEnabled(true);
}

// Runs once from the message loop, when both windows exist.
void TRotapix1::StartTimer1Timer(ui::Control&) {
    StartTimer1.SetEnabled(false);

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
