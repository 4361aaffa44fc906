// The tray icon's clicks, the options around them and the global hotkey.

#include "companion/hint_form.h"
#include "core/geometry/shortcut.h"
#include "shell/main_window.h"

namespace rotapix::shell {
namespace {
constexpr const char* kHotkeyAtomName = "MyHotKey_1";
}

void TRotapix1::TrayIcon1Click() {
    const auto taskbar = platform_.shell.Taskbar();
    if (!taskbar) return;
    const ui::Rect companion = companion_ ? companion_->Bounds() : ui::Rect{};
    companionAnchor_ = core::CompanionAnchor(taskbar->edge, taskbar->rect, companion.width, companion.height);
    ShowCompanionNow();
}

void TRotapix1::TrayIcon1DblClick() {
    switch (Get<ui::RadioGroup>("org5").ItemIndex()) {
        case 0:
            // A running countdown changes at its next tick.
            RemainingMs = Timer1.Interval();
            break;
        case 1:
            FelfedAblak(&TrayIcon1);
            break;
        default:
            break;
    }
}

void TRotapix1::org5Click(ui::Control&) {
    settings_->Write(keys::kTrayDoubleClick, Get<ui::RadioGroup>("org5").ItemIndex());
}

void TRotapix1::ocb14Click(ui::Control&) { settings_->Write(keys::kCloseToTray, Get<ui::CheckBox>("ocb14").Checked()); }

void TRotapix1::ocb19Click(ui::Control&) { settings_->Write(keys::kKeepTaskbarButton, ocb19.Checked()); }

void TRotapix1::hotkeybutton1Click(ui::Control&) {
    const uint16_t shortcut = HotKey1.Shortcut();
    auto& shell = platform_.shell;
    if (!hotkeyRegistered_) {
        hotkeybutton1.SetPicture("HOTK2");
        const core::HotkeyCombination combination = core::SplitShortcut(shortcut);
        hotkeyId_ = shell.AddGlobalAtom(kHotkeyAtomName);
        const bool registered = shell.RegisterHotkey(hotkeyId_, combination.modifiers, combination.virtualKey);
        hotkeyRegistered_ = true;
        settings_->Write(keys::kHotKeyRegistered, 1);
        settings_->Write(keys::kHotKeyValue, shortcut);
        // The button still shows the combination as taken by us, as the
        // stored state says; the user learns that it does not work.
        if (!registered)
            platform_.dialogs.ShowMessage(CatalogueText("MSG_HOTKEY_TAKEN"), "Rotapix", platform::MessageIcon::Warning,
                                          platform::MessageButtons::Ok);
    } else {
        hotkeybutton1.SetPicture("HOTK1");
        shell.UnregisterHotkey(hotkeyId_);
        shell.DeleteGlobalAtom(hotkeyId_);
        hotkeyRegistered_ = false;
        settings_->Write(keys::kHotKeyRegistered, 0);
        settings_->Write(keys::kHotKeyValue, shortcut);
    }
}

void TRotapix1::WMHotKey(int id) {
    if (hotkeyRegistered_ && id == hotkeyId_) Get<ui::Button>("ValtKovetkezo1").Click();
}

void TRotapix1::aop1Hide(ui::Control&) { Get<ui::ProgressBar>("pb2").SetPosition(0); }

}  // namespace rotapix::shell
