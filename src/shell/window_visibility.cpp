#include "shell/main_window.h"

namespace rotapix::shell {
namespace {
constexpr unsigned kScMinimize = 61472;
constexpr unsigned kScClose = 61536;
constexpr unsigned kScRestore = 61728;
}  // namespace

void TRotapix1::ElrejtAblak(ui::Control* sender) {
    if (ocb17.Checked())
        WriteLogLine(CatalogueText("LOG16") + " " + (sender ? sender->Name() : CatalogueText("LOG17")));
    SetVisible(false);
    platform_.application.ShowTaskbarButton(ocb19.Checked());
    platform_.workingSet.FreeRam(0);
}

void TRotapix1::FelfedAblak(ui::Control* sender) {
    if (ocb17.Checked())
        WriteLogLine(CatalogueText("LOG15") + " " + (sender ? sender->Name() : CatalogueText("LOG18")));
    SetVisible(true);
    platform_.application.ShowTaskbarButton(true);
    platform_.application.BringToForeground();
}

void TRotapix1::RestoreRequest() { FelfedAblak(nullptr); }

void TRotapix1::ApplicationEvents1Message(unsigned command) {
    if (command != kScMinimize && command != kScRestore) return;
    if (Visible())
        ElrejtAblak(&ApplicationEvents1);
    else
        FelfedAblak(&ApplicationEvents1);
}

unsigned TRotapix1::WMSyscommand(unsigned command) {
    if (command == kScMinimize) {
        ElrejtAblak(nullptr);
        return 0;
    }
    if (command == kScClose) {
        if (Get<ui::CheckBox>("ocb14").Checked()) {
            ElrejtAblak(nullptr);
            return 0;
        }
        platform_.application.Terminate();
    }
    return command;
}

}  // namespace rotapix::shell
