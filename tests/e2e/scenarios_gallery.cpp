// Pictures for the documentation (scripts/docs-screenshots.sh turns them
// into docs/*.png): every page of the main window and the companion window
// in both languages, and the images page in every theme.

#include <windows.h>

#include <string>

#include "control_actions.h"
#include "fixtures.h"
#include "main_window.h"
#include "program_under_test.h"
#include "scenario.h"
#include "wait_until.h"
#include "window_lookup.h"

namespace rotapix::e2e {
namespace {

constexpr wchar_t kApplicationClass[] = L"TApplication";
constexpr UINT kTrayCallback = WM_APP + 0x100;

// The items of the theme list after "Random", as the pictures are named.
constexpr const char* kThemes[] = {
    "office-2003-blue",     "office-2003-classic", "office-2003-olive", "office-2003-silver", "office-2007-luna",
    "office-2007-obsidian", "office-2007-silver",  "whidbey",           "windows-xp"};

// The program paints on its own thread; there is nothing to wait on.
void LetItPaint(HWND window) {
    RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    Sleep(300);
}

}  // namespace

E2E_SCENARIO(page_gallery) {
    ProgramUnderTest app(run.GetOptions().exe, run.Name());
    // Office 2003 Blue, a quick fade, and some pictures in the list.
    app.WriteFile("Rotapix.ini", "[Beallitasok]\r\nTema=1\r\nKisablak sebesseg=20\r\n");
    std::vector<FixtureImage> images;
    for (unsigned i = 0; i < 8; ++i)
        images.push_back(
            {"photo" + std::to_string(i) + ".jpg", PhotoJpeg(i % 3 ? 640 : 480, i % 3 ? 420 : 640, i + 1)});
    WriteImageList(app, images);
    Process& rotapix = app.Start();
    HWND main = RequireMainWindow(run, rotapix);
    HWND companion = FindTopLevelWindow(rotapix.Id(), kCompanionWindowClass);
    HWND application = FindTopLevelWindow(rotapix.Id(), kApplicationClass);
    REQUIRE_MSG(companion && application, "no companion or application window");
    // The companion window shown at start goes, so it covers nothing.
    SetCursorPos(10, 10);
    WaitUntil([&] { return IsVisible(companion); }, 5000);
    REQUIRE_MSG(WaitUntil([&] { return !IsVisible(companion); }, 15000), "the companion shown at start stays");

    HWND languages = RequireControl(main, "cbnyelv1");
    const struct {
        int item;
        const char* suffix;
    } kLanguages[] = {{0, "hu"}, {1, "en"}};
    for (const auto& language : kLanguages) {
        REQUIRE_MSG(SelectPage(main, "aop1"), "the program settings page does not show");
        CHECK_EQ(SelectComboItem(languages, language.item), Delivery::Handled);
        for (const char* page : {"aop1", "aop4", "aop2", "aop3"}) {
            CHECK_MSG(SelectPage(main, page), std::string("page ") + page + " does not show");
            LetItPaint(main);
            run.Screenshot(std::string("main-") + page + "-" + language.suffix, main);
        }
        // The companion window at the tray, held there by the cursor.
        PostMessageW(application, kTrayCallback, 1, WM_LBUTTONDOWN);
        PostMessageW(application, kTrayCallback, 1, WM_LBUTTONUP);
        CHECK_MSG(WaitUntil([&] { return IsVisible(companion); }, 3000), "a click on the tray shows no companion");
        RECT shown{};
        GetWindowRect(companion, &shown);
        SetCursorPos((shown.left + shown.right) / 2, (shown.top + shown.bottom) / 2);
        LetItPaint(companion);
        run.Screenshot(std::string("companion-") + language.suffix, companion);
        SetCursorPos(10, 10);
        CHECK_MSG(WaitUntil([&] { return !IsVisible(companion); }, 10000), "the companion window stays");
    }

    HWND themes = RequireControl(main, "cbs1");
    for (int item = 1; item <= 9; ++item) {
        REQUIRE_MSG(SelectPage(main, "aop1"), "the program settings page does not show");
        CHECK_EQ(SelectComboItem(themes, item), Delivery::Handled);
        CHECK_MSG(SelectPage(main, "aop2"), "the images page does not show");
        LetItPaint(main);
        run.Screenshot(std::string("theme-") + kThemes[item - 1], main);
    }
}

}  // namespace rotapix::e2e
