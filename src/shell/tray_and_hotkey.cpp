// The tray icon's clicks, the options around them and the global hotkey.

#include "shell/tray_and_hotkey.h"

#include "core/geometry/shortcut.h"

namespace rotapix::shell {
namespace {
// Name of the global atom whose identifier becomes the hotkey's identifier.
constexpr const char* kHotkeyAtomName = "MyHotKey_1";
}

TrayAndHotkey::TrayAndHotkey(const TrayAndHotkeyControls& controls, platform::ShellIntegration& shell,
                             platform::Dialogs& dialogs, base::Settings& settings, const base::UiLanguage& language)
    : controls_(controls), shell_(shell), dialogs_(dialogs), settings_(settings), language_(language) {
    // The starting picture is the unregistered one, matching hotkeyRegistered_ being false.
    ShowHotkeyPicture("HOTK1");
}

// The button and its pop-up hint show the same picture.
void TrayAndHotkey::ShowHotkeyPicture(const char* resourceName) {
    controls_.hotkeybutton1.SetPicture(resourceName);
    controls_.hotkeybutton1.SetHintPicture(resourceName);
}

void TrayAndHotkey::TrayIcon1Click() {
    if (onShowCompanion) onShowCompanion();
}

void TrayAndHotkey::TrayIcon1DblClick() {
    // The stored double-click choice: 0 asks for a change at the next tick, 1 shows the main
    // window, any other index does nothing.
    switch (controls_.org5.ItemIndex()) {
        case 0:
            // A running countdown changes at its next tick.
            if (onChangeAtNextTick) onChangeAtNextTick();
            break;
        case 1:
            if (onShowMainWindow) onShowMainWindow(controls_.TrayIcon1);
            break;
        default: break;
    }
}

void TrayAndHotkey::org5Click(ui::Control&) {
    // Each option is written as soon as it is clicked, so Restore finds it at the next start.
    settings_.Write(base::keys::kTrayDoubleClick, controls_.org5.ItemIndex());
}

void TrayAndHotkey::ocb14Click(ui::Control&) {
    settings_.Write(base::keys::kCloseToTray, controls_.ocb14.Checked());
}

void TrayAndHotkey::ocb19Click(ui::Control&) {
    settings_.Write(base::keys::kKeepTaskbarButton, controls_.ocb19.Checked());
}

void TrayAndHotkey::hotkeybutton1Click(ui::Control&) {
    const uint16_t shortcut = controls_.HotKey1.Shortcut();
    // The button toggles: unregistered, it registers the combination now in HotKey1; registered,
    // it frees the hotkey and its atom.
    if (!hotkeyRegistered_) {
        ShowHotkeyPicture("HOTK2");
        const core::geometry::HotkeyCombination combination = core::geometry::SplitShortcut(shortcut);
        hotkeyId_ = shell_.AddGlobalAtom(kHotkeyAtomName);
        const bool registered = shell_.RegisterHotkey(hotkeyId_, combination.modifiers, combination.virtualKey);
        // The state counts as registered even when RegisterHotkey failed, so the next click takes
        // the unregister branch.
        hotkeyRegistered_ = true;
        settings_.Write(base::keys::kHotKeyRegistered, 1);
        settings_.Write(base::keys::kHotKeyValue, shortcut);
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
        settings_.Write(base::keys::kHotKeyRegistered, 0);
        // The shortcut is stored on both branches, so the field's last value survives a restart.
        settings_.Write(base::keys::kHotKeyValue, shortcut);
    }
}

void TrayAndHotkey::Restore() {
    auto& c = controls_;
    c.org5.SetItemIndex(settings_.Read(base::keys::kTrayDoubleClick));
    c.ocb14.SetChecked(settings_.Read(base::keys::kCloseToTray));
    c.ocb19.SetChecked(settings_.Read(base::keys::kKeepTaskbarButton));
    // Falls back to the field's current shortcut when nothing is stored; a value outside 0 to
    // 65535, such as -1 or 70000, is not taken.
    const int32_t shortcut = settings_.ReadInteger(base::keys::kHotKeyValue.name, c.HotKey1.Shortcut());
    if (shortcut >= 0 && shortcut <= 0xFFFF) c.HotKey1.SetShortcut(static_cast<uint16_t>(shortcut));
    // Registration goes through the click handler, which registers only because hotkeyRegistered_
    // is still false; a second Restore after that would unregister instead.
    if (settings_.Read(base::keys::kHotKeyRegistered) == 1) hotkeybutton1Click(c.hotkeybutton1);
}

void TrayAndHotkey::WMHotKey(int id) {
    // A hotkey message counts only while registered and only with the identifier taken from the
    // atom.
    if (hotkeyRegistered_ && id == hotkeyId_ && onHotkey) onHotkey();
}

}  // namespace rotapix::shell
