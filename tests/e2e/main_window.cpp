/*
 * Waits for the program's main window to become visible and fails the scenario, telling apart an
 * early exit from a timeout, when it does not.
 */
#include "main_window.h"

#include "control_actions.h"
#include "wait_until.h"
#include "window_lookup.h"

namespace rotapix::e2e {

HWND RequireMainWindow(ScenarioRun& run, const Process& process, unsigned timeout_ms) {
    HWND main = nullptr;
    WaitUntil(
        [&] {
            main = FindTopLevelWindow(process.Id(), kMainWindowClass);
            // The wait also stops once the process has ended, so an early exit fails at once
            // instead of after the timeout.
            return (main && IsVisible(main)) || !process.Running();
        },
        timeout_ms);
    if (main && IsVisible(main)) return main;
    if (std::optional<DWORD> code = process.WaitForExit(0))
        run.Fail("program ended with exit code " + std::to_string(*code) + " before its main window showed");
    else
        run.Fail("main window not visible within " + std::to_string(timeout_ms / 1000) + " s");
    // Thrown after Fail, so the run already carries the reason.
    throw ScenarioAborted{};
}

}  // namespace rotapix::e2e
