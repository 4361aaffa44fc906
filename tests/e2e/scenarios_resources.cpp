// The resource panel: its box starts the refresh, which fills the memory
// and processor lines at the chosen interval.

#include <windows.h>

#include <string>

#include "checks.h"
#include "control_actions.h"
#include "fixtures.h"
#include "main_window.h"
#include "program_under_test.h"
#include "scenario.h"
#include "text.h"
#include "wait_until.h"
#include "window_lookup.h"

namespace rotapix::e2e {
namespace {

constexpr unsigned kIntervalMs = 1000;
// One interval, and some more for a loaded machine.
constexpr unsigned kRefreshMs = kIntervalMs + 4000;

bool EndsWithKilobytes(const std::string& text) {
    return text.size() > 6 && text.compare(text.size() - 6, 6, " KByte") == 0;
}

}  // namespace

E2E_SCENARIO(resource_panel) {
    ProgramUnderTest app(run.GetOptions().exe, run.Name());
    app.WriteFile("Rotapix.ini", "[Beallitasok]\r\nNyelv=2\r\nCPU frissites=1000\r\n");
    Process& rotapix = app.Start();
    HWND main = RequireMainWindow(run, rotapix);
    REQUIRE_MSG(SelectPage(main, "aop1"), "program settings page does not show");
    HWND program = RequireControl(main, "Label13");
    HWND total = RequireControl(main, "TotalMemoryLabel");
    HWND virtualTotal = RequireControl(main, "TotalVirtualLabel");
    CHECK_EQ(GetText(total), "Total system memory:");

    CHECK_EQ(Click(RequireControl(main, "ocb9")), Delivery::Handled);
    CHECK_EQ(IniValue(app.Path("Rotapix.ini"), "Beallitasok", "Memoria info"), std::string("1"));
    CHECK_MSG(WaitUntil([&] { return EndsWithKilobytes(GetText(total)); }, kRefreshMs),
              "the memory lines are not filled: " + Quote(GetText(total)));
    CHECK_MSG(StartsWith(GetText(program), "Application memory usage: ") && EndsWithKilobytes(GetText(program)),
              "program memory: " + Quote(GetText(program)));
    // The virtual lines have no blank before the number.
    const std::string virtualText = GetText(virtualTotal);
    CHECK_MSG(virtualText.size() > 22 && virtualText[21] != ' ' && EndsWithKilobytes(virtualText),
              "virtual memory: " + Quote(virtualText));
    run.Screenshot("resource-panel");

    // Off: the lines keep their last texts.
    CHECK_EQ(Click(RequireControl(main, "ocb9")), Delivery::Handled);
    CHECK_EQ(IniValue(app.Path("Rotapix.ini"), "Beallitasok", "Memoria info"), std::string("0"));
    const std::string kept = GetText(total);
    Sleep(2 * kIntervalMs);
    CHECK_EQ(GetText(total), kept);
}

}  // namespace rotapix::e2e
