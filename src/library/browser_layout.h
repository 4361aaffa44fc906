#pragma once

#include "shell/base/settings.h"
#include "ui/choice_controls.h"
#include "ui/form.h"

namespace rotapix::library {

// Hiding the folder browser: the switch `ocb11` (kept in "Konyvtar
// elrejtese") and the button `HideFolder` toggle the images page between
// the browser above the image information and a compact layout where the
// information group takes the browser's place.
class BrowserLayout {
public:
    BrowserLayout(const ui::Form& form, shell::Settings& settings);

    // The handler of `ocb11` and of `HideFolder`, which flips `ocb11` first.
    void ocb11Click(ui::Control& sender);
    // Switches the layout according to whether the browser shows now.
    void HideFolderClick(ui::Control& sender);

private:
    ui::CheckBox& ocb11_;
    ui::Control& HideFolder_;
    ui::Control& agb6_;
    ui::Control& agb7_;
    ui::Control& TEImage_;
    ui::Control& KovImage1_;
    ui::Control& Label1_;
    ui::Control& Label9_;
    ui::Control& Label3_;
    ui::Control& Label12_;
    shell::Settings& settings_;
};

}  // namespace rotapix::library
