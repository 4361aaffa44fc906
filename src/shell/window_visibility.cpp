/*
 * Hides and shows the main window for the tray: ElrejtAblak and FelfedAblak log who asked, by
 * sender name or a catalogue text when there is none, then hide or show. System minimise and close
 * arrive through WMSyscommand, the application's minimise and restore through
 * ApplicationEvents1Message, which toggles on the current visibility.
 */
#include "shell/main_window.h"

namespace rotapix::shell {
namespace {
constexpr unsigned kScMinimize = 61472;
constexpr unsigned kScClose = 61536;
constexpr unsigned kScRestore = 61728;
}  // namespace

void TRotapix1::ElrejtAblak(ui::Control* sender) {
    eventLog.Log(CatalogueText("LOG16") + " " + (sender ? sender->Name() : CatalogueText("LOG17")));
    HideMainWindow();
}

void TRotapix1::FelfedAblak(ui::Control* sender) {
    eventLog.Log(CatalogueText("LOG15") + " " + (sender ? sender->Name() : CatalogueText("LOG18")));
    ShowMainWindow();
}

void TRotapix1::HideMainWindow() {
    SetVisible(false);
    // The taskbar button stays only when the keep-taskbar-button option is ticked, and the working
    // set is trimmed after the hide.
    platform_.application.ShowTaskbarButton(trayAndHotkey.KeepsTaskbarButton());
    platform_.workingSet.FreeRam(0);
}

void TRotapix1::ShowMainWindow() {
    SetVisible(true);
    platform_.application.ShowTaskbarButton(true);
    platform_.application.BringToForeground();
}

// The system minimised the taskbar button's window itself (minimise all):
// both go to the tray, silently.
void TRotapix1::MinimisedBySystem() {
    SetVisible(false);
    platform_.application.ShowTaskbarButton(false);
}

void TRotapix1::RestoreRequest() {
    FelfedAblak(nullptr);
}

void TRotapix1::ApplicationEvents1Message(unsigned command) {
    if (command != kScMinimize && command != kScRestore) return;
    if (Visible())
        ElrejtAblak(&ApplicationEvents1_);
    else
        FelfedAblak(&ApplicationEvents1_);
}

unsigned TRotapix1::WMSyscommand(unsigned command) {
    if (command == kScMinimize) {
        ElrejtAblak(nullptr);
        return 0;
    }
    // Close either hides to the tray or ends the program; minimise and a close to the tray return
    // 0, any other command comes back unchanged.
    if (command == kScClose) {
        if (trayAndHotkey.CloseToTray()) {
            ElrejtAblak(nullptr);
            return 0;
        }
        platform_.application.Terminate();
    }
    return command;
}

}  // namespace rotapix::shell
