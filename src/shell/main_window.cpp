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
      org1(Get<ui::RadioGroup>("org1")),
      org2(Get<ui::RadioGroup>("org2")),
      org3(Get<ui::RadioGroup>("org3")),
      org4(Get<ui::RadioGroup>("org4")),
      ocb19(Get<ui::CheckBox>("ocb19")),
      ocb20(Get<ui::CheckBox>("ocb20")),
      TEImage(Get<ui::Picture>("TEImage")),
      KovImage1(Get<ui::Picture>("KovImage1")),
      ocb6(Get<ui::CheckBox>("ocb6")),
      Timer1(Add<ui::Timer>("Timer1", 1000)),
      TimeP1(Get<ui::TimePicker>("TimeP1")),
      timepb1(Get<ui::ProgressBar>("timepb1")),
      globalpb1(Get<ui::ProgressBar>("globalpb1")),
      ido2(Get<ui::Control>("ido2")),
      Elozo1(Get<ui::Button>("Elozo1")),
      hotkeybutton1(Get<ui::Button>("hotkeybutton1")),
      HotKey1(Get<ui::HotKeyField>("HotKey1")),
      SourceImageEnView(Get<ui::Picture>("SourceImageEnView")),
      TrayIcon1(Add<ui::Container>("TrayIcon1", ui::ControlKind::Component)),
      ApplicationEvents1(Add<ui::Container>("ApplicationEvents1", ui::ControlKind::Component)),
      platform_(platform) {
    SetVisible(false);
    for (const char* memo : {"logmemo1", "VerzioMemo", "gplmemo1", "hibaskepmemo"}) Get<ui::Memo>(memo).SetReadOnly(true);
    for (const char* field : {"Edit1", "Edit2"}) Get<ui::Edit>(field).SetEnabled(false);
    opc1.SetActiveIndex(2);  // the images page
    WireHandlers();
}

TRotapix1::~TRotapix1() {
    AttachTrayHandlers(false);
    platform_.application.onTaskbarCommand = nullptr;
}

void TRotapix1::AttachTrayHandlers(bool attach) {
    auto& tray = platform_.tray;
    tray.onClick = attach ? std::function<void()>([this] { TrayIcon1Click(); }) : nullptr;
    tray.onDoubleClick = attach ? std::function<void()>([this] { TrayIcon1DblClick(); }) : nullptr;
    tray.onMouseEnter = attach ? std::function<void()>([this] { ShowCompanionSoon(); }) : nullptr;
    tray.onMouseExit = attach ? std::function<void()>([this] { CancelCompanionShow(); }) : nullptr;
}

void TRotapix1::WireHandlers() {
    StartTimer1.onTimer = [this](ui::Control& sender) { StartTimer1Timer(sender); };
    cbnyelv1.onChange = [this](ui::Control& sender) { cbnyelv1Change(sender); };
    ocb17.onClick = [this](ui::Control& sender) { ocb17Click(sender); };
    Get<ui::Button>("Mentes").onClick = [this](ui::Control& sender) { MentesClick(sender); };
    Get<ui::Button>("MasikKep1").onClick = [this](ui::Control& sender) { Kovetkezo1(sender); };
    Elozo1.onClick = [this](ui::Control& sender) { Elozo1Click(sender); };
    Get<ui::Button>("EzlegyenaKovetkezo").onClick = [this](ui::Control& sender) { EzlegyenaKovetkezoClick(sender); };
    Get<ui::Button>("Label3").onClick = [this](ui::Control& sender) { EzlegyenaKovetkezoClick(sender); };
    Get<ui::Button>("ValtKovetkezo1").onClick = [this](ui::Control& sender) { ValtKovetkezo1Click(sender); };
    Get<ui::Button>("Idozito").onClick = [this](ui::Control& sender) { IdozitoClick(sender); };
    Get<ui::Button>("IdozitoStop").onClick = [this](ui::Control& sender) { IdozitoStopClick(sender); };
    TimeP1.onChange = [this](ui::Control& sender) { TimeP1Change(sender); };
    Timer1.onTimer = [this](ui::Control& sender) { Timer1Timer(sender); };
    iemv1.onBeforeImageDraw = [this](int position) { iemv1BeforeImageDraw(position); };
    Get<ui::RadioGroup>("org5").onClick = [this](ui::Control& sender) { org5Click(sender); };
    Get<ui::CheckBox>("ocb14").onClick = [this](ui::Control& sender) { ocb14Click(sender); };
    ocb19.onClick = [this](ui::Control& sender) { ocb19Click(sender); };
    hotkeybutton1.onClick = [this](ui::Control& sender) { hotkeybutton1Click(sender); };
    hotkeybutton1.SetPicture("HOTK1");
    Get<ui::Page>("aop1").onHide = [this](ui::Control& sender) { aop1Hide(sender); };
    platform_.application.onTaskbarCommand = [this](unsigned command) { ApplicationEvents1Message(command); };
    AttachTrayHandlers(true);
    org1.onClick = [this](ui::Control& sender) { org1Click(sender); };
    org2.onClick = [this](ui::Control& sender) { org2Click(sender); };
    org3.onClick = [this](ui::Control& sender) { org3Click(sender); };
    org4.onClick = [this](ui::Control& sender) { org4Click(sender); };
    ocb20.onClick = [this](ui::Control& sender) { ocb20Click(sender); };
    Get<ui::Button>("FelbontasFrissites").onClick = [this](ui::Control& sender) { FelbontasFrissitesClick(sender); };
}

std::string TRotapix1::ProgramFile(const std::string& name) const {
    return platform_.program.ExecutableFolder() + name;
}

std::string TRotapix1::CatalogueText(std::string_view identifier) const {
    return core::CatalogueText(identifier, language_);
}

}  // namespace rotapix::shell
