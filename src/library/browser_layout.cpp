#include "library/browser_layout.h"

namespace rotapix::library {
namespace {

// Moves a control, keeping what the layout does not name.
void Place(ui::Control& control, int top, int left, int width, int height) {
    control.SetBounds({left, top, width, height});
}

void Place(ui::Control& control, int top, int left, int width) {
    Place(control, top, left, width, control.Bounds().height);
}

}  // namespace

BrowserLayout::BrowserLayout(const ui::Form& form, shell::Settings& settings)
    : ocb11_(form.Get<ui::CheckBox>("ocb11")),
      HideFolder_(form.Get<ui::Control>("HideFolder")),
      agb6_(form.Get<ui::Control>("agb6")),
      agb7_(form.Get<ui::Control>("agb7")),
      TEImage_(form.Get<ui::Control>("TEImage")),
      KovImage1_(form.Get<ui::Control>("KovImage1")),
      Label1_(form.Get<ui::Control>("Label1")),
      Label9_(form.Get<ui::Control>("Label9")),
      Label3_(form.Get<ui::Control>("Label3")),
      Label12_(form.Get<ui::Control>("Label12")),
      settings_(settings) {}

void BrowserLayout::ocb11Click(ui::Control& sender) {
    if (&sender == &HideFolder_) ocb11_.SetChecked(!ocb11_.Checked());
    settings_.Write(shell::keys::kHideFolderBrowser, ocb11_.Checked());
    HideFolderClick(sender);
}

void BrowserLayout::HideFolderClick(ui::Control&) {
    const bool compact = agb6_.Visible();
    agb7_.SetVisible(false);
    const ui::Rect group = agb7_.Bounds();
    if (compact) {
        Place(agb7_, 8, group.x, 330, 472);
        Place(TEImage_, 30, 8, 313, 196);
        Place(KovImage1_, 256, 8, 313, 196);
        Place(Label1_, 16, 8, 313);
        Place(Label9_, 240, 8, 313);
        Place(Label3_, 456, agb7_.Bounds().width - Label3_.Bounds().width - 1, Label3_.Bounds().width);
        Place(Label12_, 456, 8, Label12_.Bounds().width);
        agb6_.SetVisible(false);
        Label3_.SetVisible(false);
        ocb11_.SetChecked(true);
    } else {
        Place(agb7_, 280, group.x, 400, 200);
        Place(TEImage_, 30, 8, 185, 152);
        Place(KovImage1_, 30, 200, 185, 152);
        Place(Label1_, 16, 8, 185);
        Place(Label9_, 16, 200, 185);
        Place(Label3_, 184, 229, Label3_.Bounds().width);
        Place(Label12_, 184, 8, Label12_.Bounds().width);
        Label3_.SetVisible(true);
        agb6_.SetVisible(true);
        ocb11_.SetChecked(false);
    }
    agb7_.SetVisible(true);
}

}  // namespace rotapix::library
