#pragma once

#include <windows.h>

#include "program_under_test.h"
#include "scenario.h"

namespace rotapix::e2e {

// The program's main window once it is visible; ends the scenario if it
// does not show within `timeout_ms`.
HWND RequireMainWindow(ScenarioRun& run, const Process& process, unsigned timeout_ms = 10000);

}  // namespace rotapix::e2e
