#include "shell/main_window.h"

namespace rotapix::shell {
namespace {
constexpr unsigned kScMinimize = 61472;
constexpr unsigned kScClose = 61536;
}  // namespace

void TRotapix1::ElrejtAblak(ui::Control* sender) {
    if (ocb17.Checked())
        WriteLogLine(CatalogueText("LOG16") + " " + (sender ? sender->Name() : CatalogueText("LOG17")));
    SetVisible(false);
    platform_.application.ShowTaskbarButton(Get<ui::CheckBox>("ocb19").Checked());
}

void TRotapix1::FelfedAblak(ui::Control* sender) {
    if (ocb17.Checked())
        WriteLogLine(CatalogueText("LOG15") + " " + (sender ? sender->Name() : CatalogueText("LOG18")));
    SetVisible(true);
    platform_.application.ShowTaskbarButton(true);
    platform_.application.BringToForeground();
}

void TRotapix1::RestoreRequest() { FelfedAblak(nullptr); }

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
