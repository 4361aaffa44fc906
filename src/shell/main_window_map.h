#pragma once

#include <vector>

#include "ui/control_spec.h"

namespace rotapix::shell {

// The designed controls of the main window `Rotapix1`: its four pages, their
// groups and controls, and the two controls that sit on the window itself.
// Parents come before their children. The page control "opc1" is not listed;
// the window creates it and hangs the pages on it.
//
// Beyond the fields' usual meaning: a progress bar's caption is its value
// text pattern; `value` holds the time picker's design time in seconds of the
// day and the hotkey field's design shortcut value.
const std::vector<ui::ControlSpec>& MainWindowControls();

}  // namespace rotapix::shell
