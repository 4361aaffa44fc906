// Pictures of every page of the main window in both languages, for the
// documentation (scripts/docs-screenshots.sh turns them into docs/*.png).

#include <windows.h>

#include <string>

#include "control_actions.h"
#include "program_under_test.h"
#include "scenario.h"
#include "wait_until.h"
#include "window_lookup.h"

namespace rotapix::e2e {

E2E_SCENARIO(page_gallery) {
    ProgramUnderTest app(run.GetOptions().exe, run.Name());
    Process& rotapix = app.Start();
    HWND main = nullptr;
    REQUIRE_MSG(WaitUntil(
                    [&] {
                        main = FindTopLevelWindow(rotapix.Id(), kMainWindowClass);
                        return main && IsVisible(main);
                    },
                    10000),
                "main window not visible");
    HWND languages = RequireControl(main, "cbnyelv1");
    const struct {
        int item;
        const char* suffix;
    } kLanguages[] = {{0, "hu"}, {1, "en"}};
    for (const auto& language : kLanguages) {
        CHECK_EQ(SelectComboItem(languages, language.item), Delivery::Handled);
        for (const char* page : {"aop1", "aop4", "aop2", "aop3"}) {
            CHECK_MSG(SelectPage(main, page), std::string("page ") + page + " does not show");
            RedrawWindow(main, nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_UPDATENOW);
            Sleep(300);  // the program paints on its own thread; nothing to wait on
            run.Screenshot(std::string(page) + "-" + language.suffix, main);
        }
    }
}

}  // namespace rotapix::e2e
