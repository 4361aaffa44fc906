/*
 * Colours the main window from one preset's colours: the pages, the thumbnail view and both
 * windows' tips get the page-to-end gradient, the tabs their own pair, and each progress bar the
 * flat end colour. Unless the preset keeps it plain, pb1 afterwards takes the tab colours
 * reversed, replacing what the loop gave it.
 */
#include "shell/window_theme.h"

#include "ui/page_control.h"

namespace rotapix::shell {

void ColourMainWindow(ui::Form& window, ui::Form& companionWindow, core::ThemePreset preset) {
    const core::ThemeColours colours = core::ColoursOf(preset);
    const ui::Fill page{colours.page, colours.pageEnd};
    const ui::Fill pageEnd{colours.pageEnd, colours.pageEnd};
    auto& opc1 = window.Get<ui::PageControl>("opc1");
    opc1.SetBackground(page);
    opc1.SetTabBackground({colours.tab, colours.tabEnd});
    window.SetHintBackground(page);
    companionWindow.SetHintBackground(page);
    window.Get<ui::Control>("iemv1").SetBackground(page);
    for (ui::Control* control : window.Controls())
        if (control->Kind() == ui::ControlKind::ProgressBar) control->SetBackground(pageEnd);
    if (!core::KeepsPlainStatusBar(preset)) window.Get<ui::Control>("pb1").SetBackground({colours.tabEnd, colours.tab});
}

}  // namespace rotapix::shell
