#include "companion/hint_form.h"

#include "companion/hint_form_map.h"

namespace rotapix::companion {

THintForm1::THintForm1() : ui::Form("HintForm1", kClientWidth, kClientHeight, CompanionControls()) {
    SetVisible(false);
}

}  // namespace rotapix::companion
