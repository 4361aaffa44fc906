// The tray icon's clicks, the options around them and the global hotkey.

#include "shell/tray_and_hotkey.h"

#include "core/geometry/shortcut.h"

namespace rotapix::shell {
namespace {
constexpr const char* kHotkeyAtomName = "MyHotKey_1";
}

TrayAndHotkey::TrayAndHotkey(const ui::Form& form, platform::ShellIntegration& shell, platform::Dialogs& dialogs,
                             Settings& settings, const UiLanguage& language)
    : org5_(form.Get<ui::RadioGroup>("org5")),
      ocb14_(form.Get<ui::CheckBox>("ocb14")),
      ocb19_(form.Get<ui::CheckBox>("ocb19")),
      hotkeybutton1_(form.Get<ui::Button>("hotkeybutton1")),
      HotKey1_(form.Get<ui::HotKeyField>("HotKey1")),
      TrayIcon1_(form.Get<ui::Control>("TrayIcon1")),
      shell_(shell),
      dialogs_(dialogs),
      settings_(settings),
      language_(language) {
    ShowHotkeyPicture("HOTK1");
}

// The button and its pop-up hint show the same picture.
void TrayAndHotkey::ShowHotkeyPicture(const char* resourceName) {
    hotkeybutton1_.SetPicture(resourceName);
    hotkeybutton1_.SetHintPicture(resourceName);
}

void TrayAndHotkey::TrayIcon1Click() {
    if (onShowCompanion) onShowCompanion();
}

void TrayAndHotkey::TrayIcon1DblClick() {
    switch (org5_.ItemIndex()) {
        case 0:
            // A running countdown changes at its next tick.
            if (onChangeAtNextTick) onChangeAtNextTick();
            break;
        case 1:
            if (onShowMainWindow) onShowMainWindow(TrayIcon1_);
            break;
        default: break;
    }
}

void TrayAndHotkey::org5Click(ui::Control&) {
    settings_.Write(keys::kTrayDoubleClick, org5_.ItemIndex());
}

void TrayAndHotkey::ocb14Click(ui::Control&) {
    settings_.Write(keys::kCloseToTray, ocb14_.Checked());
}

void TrayAndHotkey::ocb19Click(ui::Control&) {
    settings_.Write(keys::kKeepTaskbarButton, ocb19_.Checked());
}

void TrayAndHotkey::hotkeybutton1Click(ui::Control&) {
    const uint16_t shortcut = HotKey1_.Shortcut();
    if (!hotkeyRegistered_) {
        ShowHotkeyPicture("HOTK2");
        const core::HotkeyCombination combination = core::SplitShortcut(shortcut);
        hotkeyId_ = shell_.AddGlobalAtom(kHotkeyAtomName);
        const bool registered = shell_.RegisterHotkey(hotkeyId_, combination.modifiers, combination.virtualKey);
        hotkeyRegistered_ = true;
        settings_.Write(keys::kHotKeyRegistered, 1);
        settings_.Write(keys::kHotKeyValue, shortcut);
        // The button still shows the combination as taken by us, as the
        // stored state says; the user learns that it does not work.
        if (!registered)
            dialogs_.ShowMessage(language_.CatalogueText("MSG_HOTKEY_TAKEN"), "Rotapix", platform::MessageIcon::Warning,
                                 platform::MessageButtons::Ok);
    } else {
        ShowHotkeyPicture("HOTK1");
        shell_.UnregisterHotkey(hotkeyId_);
        shell_.DeleteGlobalAtom(hotkeyId_);
        hotkeyRegistered_ = false;
        settings_.Write(keys::kHotKeyRegistered, 0);
        settings_.Write(keys::kHotKeyValue, shortcut);
    }
}

void TrayAndHotkey::WMHotKey(int id) {
    if (hotkeyRegistered_ && id == hotkeyId_ && onHotkey) onHotkey();
}

}  // namespace rotapix::shell
