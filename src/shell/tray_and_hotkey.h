#pragma once

#include <cstdint>
#include <functional>

#include "base/settings.h"
#include "base/shared_options.h"
#include "base/ui_language.h"
#include "platform/dialogs.h"
#include "platform/shell_integration.h"
#include "ui/choice_controls.h"
#include "ui/value_controls.h"

namespace rotapix::shell {

struct TrayAndHotkeyControls {
    ui::RadioGroup& org5;
    ui::CheckBox& ocb14;
    ui::CheckBox& ocb19;
    ui::Button& hotkeybutton1;
    ui::HotKeyField& HotKey1;
    // The cause of the double click's show.
    ui::Control& TrayIcon1;
};

// The tray icon's clicks, the options around them (`org5`, `ocb14`,
// `ocb19`) and the global hotkey with its button.
class TrayAndHotkey : public base::TaskbarButtonOption {
public:
    TrayAndHotkey(const TrayAndHotkeyControls& controls, platform::ShellIntegration& shell, platform::Dialogs& dialogs,
                  base::Settings& settings, const base::UiLanguage& language);

    void TrayIcon1Click();
    void TrayIcon1DblClick();
    void org5Click(ui::Control& sender);
    void ocb14Click(ui::Control& sender);
    void ocb19Click(ui::Control& sender);
    void hotkeybutton1Click(ui::Control& sender);
    void WMHotKey(int id);
    // Start-up: the stored options and shortcut, and the hotkey registered
    // again when it was. A stored value beyond 16 bits is no shortcut: the
    // design value stands.
    void Restore();

    bool CloseToTray() const { return controls_.ocb14.Checked(); }
    bool KeepsTaskbarButton() const override { return controls_.ocb19.Checked(); }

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

    TrayAndHotkeyControls controls_;
    platform::ShellIntegration& shell_;
    platform::Dialogs& dialogs_;
    base::Settings& settings_;
    const base::UiLanguage& language_;

    bool hotkeyRegistered_ = false;
    uint16_t hotkeyId_ = 0;
};

}  // namespace rotapix::shell
