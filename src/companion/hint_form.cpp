#include "companion/hint_form.h"

#include "companion/hint_form_map.h"

namespace rotapix::companion {

// Builds the companion window from its designed control list. It stays hidden until it is shown on
// purpose.
THintForm1::THintForm1() : ui::Form("HintForm1", kClientWidth, kClientHeight, CompanionControls()) {
    SetVisible(false);
}

void THintForm1::ApplyTheme(core::ThemePreset preset) {
    const core::ThemeColours colours = core::ColoursOf(preset);
    const ui::Fill pageEnd{colours.pageEnd, colours.pageEnd};
    SetBackground(pageEnd);
    for (const char* name : {"panel1", "Label3", "timepb1"}) Get<ui::Control>(name).SetBackground(pageEnd);
    // The slider alone gets both the page and end colours. The others use the end colour twice.
    Get<ui::Control>("trb1").SetBackground({colours.page, colours.pageEnd});
}

}  // namespace rotapix::companion
