/*
 * Switches the images page between two fixed layouts of the image information group and its
 * pictures and labels. The choice depends on whether the folder browser group agb6 shows when
 * HideFolderClick runs. Each click stores the switch ocb11 in the settings, and Restore reads it
 * back at start. LayOutAtStart applies a checked switch. HideFolderClick flips the layout on every
 * call, so it must run only when the layout should change.
 */
#include "library/browser_layout.h"

namespace rotapix::library {
namespace {

// Moves a control, keeping what the layout does not name.
void Place(ui::Control& control, int top, int left, int width, int height) {
    control.SetBounds({left, top, width, height});
}

void Place(ui::Control& control, int top, int left, int width) {
    // Keeps the control's current height.
    Place(control, top, left, width, control.Bounds().height);
}

}  // namespace

BrowserLayout::BrowserLayout(const BrowserLayoutControls& controls, base::Settings& settings)
    : controls_(controls), settings_(settings) {}

void BrowserLayout::Restore() {
    controls_.ocb11.SetChecked(settings_.Read(base::keys::kHideFolderBrowser));
}

void BrowserLayout::LayOutAtStart(ui::Control& sender) {
    if (controls_.ocb11.Checked()) HideFolderClick(sender);
}

void BrowserLayout::ocb11Click(ui::Control& sender) {
    // Only the button flips the switch here; for ocb11 itself, its current state is stored as it
    // is.
    if (&sender == &controls_.HideFolder) controls_.ocb11.SetChecked(!controls_.ocb11.Checked());
    settings_.Write(base::keys::kHideFolderBrowser, controls_.ocb11.Checked());
    HideFolderClick(sender);
}

void BrowserLayout::HideFolderClick(ui::Control&) {
    const BrowserLayoutControls& c = controls_;
    const bool compact = c.agb6.Visible();
    // The group stays hidden during the moves and is shown again last.
    c.agb7.SetVisible(false);
    const ui::Rect group = c.agb7.Bounds();
    if (compact) {
        Place(c.agb7, 8, group.x, 330, 472);
        Place(c.TEImage, 30, 8, 313, 196);
        Place(c.KovImage1, 256, 8, 313, 196);
        Place(c.Label1, 16, 8, 313);
        Place(c.Label9, 240, 8, 313);
        // Right-aligned one pixel inside agb7, using the group's new width of 330.
        Place(c.Label3, 456, c.agb7.Bounds().width - c.Label3.Bounds().width - 1, c.Label3.Bounds().width);
        Place(c.Label12, 456, 8, c.Label12.Bounds().width);
        c.agb6.SetVisible(false);
        c.Label3.SetVisible(false);
        // The switch is set to match the new layout, so calls from the button and from start-up
        // leave ocb11 in step with what shows.
        c.ocb11.SetChecked(true);
    } else {
        Place(c.agb7, 280, group.x, 400, 200);
        Place(c.TEImage, 30, 8, 185, 152);
        Place(c.KovImage1, 30, 200, 185, 152);
        Place(c.Label1, 16, 8, 185);
        Place(c.Label9, 16, 200, 185);
        Place(c.Label3, 184, 229, c.Label3.Bounds().width);
        Place(c.Label12, 184, 8, c.Label12.Bounds().width);
        c.Label3.SetVisible(true);
        c.agb6.SetVisible(true);
        c.ocb11.SetChecked(false);
    }
    c.agb7.SetVisible(true);
}

}  // namespace rotapix::library
