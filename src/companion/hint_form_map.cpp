/*
 * Lays out the companion window's controls. A button bar sits at the top, with a slider over the
 * same rectangle, then the preview picture, then the caption label with the countdown bar beneath
 * it at the bottom. Each spec gives the control's name, kind, parent, position, size and its
 * texts, Hungarian first and English second.
 */
#include "companion/hint_form_map.h"

namespace rotapix::companion {

using ui::ControlKind;

namespace {

// Returns a copy of the spec with right alignment set, so one entry can take that flag while every
// entry stays in the list's braced form.
ui::ControlSpec RightAligned(ui::ControlSpec spec) {
    spec.rightAligned = true;
    return spec;
}

}  // namespace

const std::vector<ui::ControlSpec>& CompanionControls() {
    // Built once, on the first call, as a function-local static, so every caller shares the same
    // vector. panel1 comes before the six buttons it holds. trb1 takes the same rectangle as
    // panel1, at 0, 0, 210 by 32.
    static const std::vector<ui::ControlSpec> controls = {
        {"panel1", ControlKind::Panel, "HintForm1", 0, 0, 210, 32},
        {"Delete1",
         ControlKind::GlowButton,
         "panel1",
         4,
         4,
         26,
         24,
         {},
         {"Aktuális tétel Törlése", "Delete current item"}},
        {"Beallitas1",
         ControlKind::GlowButton,
         "panel1",
         48,
         4,
         26,
         24,
         {},
         {"Beállítások megjelenítése", "Show options"}},
        {"Elozo1", ControlKind::GlowButton, "panel1", 80, 4, 26, 24, {}, {"Előző kép", "Previous picture"}},
        {"HintValt1",
         ControlKind::GlowButton,
         "panel1",
         112,
         4,
         26,
         24,
         {},
         {"Váltás a következő képre", "Change the next picture now"}},
        {"Masik1", ControlKind::GlowButton, "panel1", 144, 4, 26, 24, {}, {"Következő kép", "Next picture"}},
        {"Kilepes1",
         ControlKind::GlowButton,
         "panel1",
         176,
         4,
         26,
         24,
         {},
         {"Kilépés a programból", "Application Terminate"}},
        {"trb1",
         ControlKind::TrackBar,
         "HintForm1",
         0,
         0,
         210,
         32,
         {"Átlátszóság", "Transparency"},
         {},
         {},
         1,
         0,
         255,
         1,
         255,
         false},
        {"KovImage1", ControlKind::Picture, "HintForm1", 0, 32, 210, 129},
        // The countdown bar lies over its left part; the caption sits at the
        // right end.
        RightAligned(
            {"Label3", ControlKind::HtmlLabel, "HintForm1", 0, 161, 210, 15, {"Átlátszóság    ", "Transparent    "}}),
        {"timepb1", ControlKind::ProgressBar, "HintForm1", 2, 162, 138, 14, {}, {}, {}, 1, 0, 100, 10, 0},
    };
    // A reference is returned, so callers see the one static list and never a copy.
    return controls;
}

}  // namespace rotapix::companion
