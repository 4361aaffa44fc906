#pragma once

#include <cstdint>
#include <functional>

#include "platform/dialogs.h"
#include "platform/shell_integration.h"
#include "shell/base/settings.h"
#include "shell/base/ui_language.h"
#include "ui/choice_controls.h"
#include "ui/form.h"
#include "ui/value_controls.h"

namespace rotapix::shell {

// The tray icon's clicks, the options around them (`org5`, `ocb14`,
// `ocb19`) and the global hotkey with its button.
class TrayAndHotkey {
public:
    TrayAndHotkey(const ui::Form& form, platform::ShellIntegration& shell, platform::Dialogs& dialogs,
                  Settings& settings, const UiLanguage& language);

    void TrayIcon1Click();
    void TrayIcon1DblClick();
    void org5Click(ui::Control& sender);
    void ocb14Click(ui::Control& sender);
    void ocb19Click(ui::Control& sender);
    void hotkeybutton1Click(ui::Control& sender);
    void WMHotKey(int id);

    bool CloseToTray() const { return ocb14_.Checked(); }
    bool KeepTaskbarButton() const { return ocb19_.Checked(); }

    // A click on the tray icon: the companion window shows at once.
    std::function<void()> onShowCompanion;
    // The double click's choices: change at the next tick, or show the
    // main window (`sender` is the tray icon).
    std::function<void()> onChangeAtNextTick;
    std::function<void(ui::Control& sender)> onShowMainWindow;
    // The registered hotkey was pressed.
    std::function<void()> onHotkey;

private:
    void ShowHotkeyPicture(const char* resourceName);

    ui::RadioGroup& org5_;
    ui::CheckBox& ocb14_;
    ui::CheckBox& ocb19_;
    ui::Button& hotkeybutton1_;
    ui::HotKeyField& HotKey1_;
    ui::Control& TrayIcon1_;
    platform::ShellIntegration& shell_;
    platform::Dialogs& dialogs_;
    Settings& settings_;
    const UiLanguage& language_;

    bool hotkeyRegistered_ = false;
    uint16_t hotkeyId_ = 0;
};

}  // namespace rotapix::shell
