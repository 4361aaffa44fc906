#include "shell/main_window.h"

#include "companion/hint_form.h"
#include "shell/main_window_map.h"

namespace rotapix::shell {

TRotapix1::TRotapix1(platform::Platform& platform)
    : ui::Form("Rotapix1", kClientWidth, kClientHeight, MainWindowControls()),
      opc1(Get<ui::PageControl>("opc1")),
      ocb17(Get<ui::CheckBox>("ocb17")),
      cbnyelv1(Get<ui::ComboBox>("cbnyelv1")),
      logmemo1(Get<ui::Memo>("logmemo1")),
      StartTimer1(Add<ui::Timer>("StartTimer1", 200)),
      iemv1(Get<ui::ThumbnailView>("iemv1")),
      pb1(Get<ui::ProgressBar>("pb1")),
      Label5(Get<ui::Control>("Label5")),
      ocb4(Get<ui::CheckBox>("ocb4")),
      platform_(platform) {
    SetVisible(false);
    for (const char* memo : {"logmemo1", "VerzioMemo", "gplmemo1", "hibaskepmemo"}) Get<ui::Memo>(memo).SetReadOnly(true);
    for (const char* field : {"Edit1", "Edit2"}) Get<ui::Edit>(field).SetEnabled(false);
    opc1.SetActiveIndex(2);  // the images page
    WireHandlers();
}

TRotapix1::~TRotapix1() = default;

void TRotapix1::WireHandlers() {
    StartTimer1.onTimer = [this](ui::Control& sender) { StartTimer1Timer(sender); };
    cbnyelv1.onChange = [this](ui::Control& sender) { cbnyelv1Change(sender); };
    ocb17.onClick = [this](ui::Control& sender) { ocb17Click(sender); };
    Get<ui::Button>("Mentes").onClick = [this](ui::Control& sender) { MentesClick(sender); };
}

std::string TRotapix1::ProgramFile(const std::string& name) const {
    return platform_.program.ExecutableFolder() + name;
}

std::string TRotapix1::CatalogueText(std::string_view identifier) const {
    return core::CatalogueText(identifier, language_);
}

}  // namespace rotapix::shell
