#pragma once

#include "base/settings.h"
#include "ui/choice_controls.h"

namespace rotapix::library {

// Hiding the folder browser: the switch `ocb11` (kept in "Konyvtar
// elrejtese") and the button `HideFolder` toggle the images page between
// the browser above the image information and a compact layout where the
// information group takes the browser's place.
// The controls it places belong to the parts that fill them.
struct BrowserLayoutControls {
    ui::CheckBox& ocb11;
    ui::Control& HideFolder;
    ui::Control& agb6;
    ui::Control& agb7;
    ui::Control& TEImage;
    ui::Control& KovImage1;
    ui::Control& Label1;
    ui::Control& Label9;
    ui::Control& Label3;
    ui::Control& Label12;
};

class BrowserLayout {
public:
    BrowserLayout(const BrowserLayoutControls& controls, base::Settings& settings);

    // The handler of `ocb11` and of `HideFolder`, which flips `ocb11` first.
    void ocb11Click(ui::Control& sender);
    // Switches the layout according to whether the browser shows now.
    void HideFolderClick(ui::Control& sender);
    // Start-up: the stored choice, which the first show applies
    // (LayOutAtStart).
    void Restore();
    void LayOutAtStart(ui::Control& sender);

private:
    BrowserLayoutControls controls_;
    base::Settings& settings_;
};

}  // namespace rotapix::library
