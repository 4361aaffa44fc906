// Program shell: first start, single instance, language switch, settings
// file that cannot be written.

#include <windows.h>

#include <regex>
#include <string>

#include "checks.h"
#include "control_actions.h"
#include "main_window.h"
#include "message_boxes.h"
#include "program_under_test.h"
#include "scenario.h"
#include "text.h"
#include "wait_until.h"
#include "window_lookup.h"

namespace rotapix::e2e {
namespace {

constexpr unsigned kReactMs = 5000;
// Posted straight to the main window in language_switch; the scenario then waits for the hidden
// window to show again, so no second copy of the program is started there.
constexpr UINT kSecondStartMessage = 27238;
const std::string kIni = "Rotapix.ini";
const std::string kSection = "Beallitasok";

// The program starts in Hungarian only on a Hungarian system.
bool HungarianSystem() {
    return GetSystemDefaultLangID() == 1038;
}
// Gives the value a first start is expected to store under "Nyelv": "1" on a Hungarian system, "2"
// on any other.
std::string SystemLanguage() {
    return HungarianSystem() ? "1" : "2";
}
// Picks the expected control or log text for the language the program starts in when the settings
// file holds no "Nyelv" key.
std::string InSystemLanguage(const std::string& hungarian, const std::string& english) {
    return HungarianSystem() ? hungarian : english;
}

bool IsVersionCaption(const std::string& caption) {
    static const std::regex pattern(R"(Orvani \d+\.\d+\.\d+\.\d+)");
    return std::regex_match(caption, pattern);
}

// Hides the main window the way its minimise button does.
bool Minimise(HWND main) {
    // Posted, not sent, so the test does not block on the program's handler; the wait then
    // confirms the window really hid, and false comes back if it still shows after kReactMs.
    PostMessageW(main, WM_SYSCOMMAND, SC_MINIMIZE, 0);
    return WaitUntil([main] { return !IsVisible(main); }, kReactMs);
}

}  // namespace

E2E_SCENARIO(first_start) {
    ProgramUnderTest app(run.GetOptions().exe, run.Name());
    Process& rotapix = app.Start();
    HWND main = RequireMainWindow(run, rotapix);
    run.Screenshot("window");

    const std::string caption = GetText(main);
    CHECK_MSG(IsVersionCaption(caption), "caption " + Quote(caption) + " is not \"Orvani \" and a version a.b.c.d");

    // The language step stores the language; options the user has not
    // touched stay out of the file.
    const std::wstring ini = app.Path(kIni);
    // Waits for the key to appear before comparing, since the window may show before the language
    // step writes the file.
    CHECK(WaitUntil([&] { return IniValue(ini, kSection, "Nyelv").has_value(); }, kReactMs));
    CHECK_EQ(IniValue(ini, kSection, "Nyelv"), SystemLanguage());
    CHECK_EQ(IniValue(ini, kSection, "Foablak"), std::nullopt);
    CHECK_EQ(IniValue(ini, kSection, "Naplo"), std::nullopt);

    CHECK_EQ(GetText(RequireControl(main, "ocb17")), InSystemLanguage("Események naplózása", "Event logging"));
    // On a first start only page aop2 is visible; the other three pages must all be hidden.
    CHECK_MSG(IsVisible(RequireControl(main, "aop2")), "page aop2 is not shown");
    for (const char* page : {"aop1", "aop4", "aop3"})
        CHECK_MSG(!IsVisible(RequireControl(main, page)), std::string("page ") + page + " is shown");
}

E2E_SCENARIO(second_start) {
    ProgramUnderTest app(run.GetOptions().exe, run.Name());
    app.WriteFile(kIni, "[Beallitasok]\r\nNaplo=1\r\n");
    Process& first = app.Start();
    HWND main = RequireMainWindow(run, first);
    // The first copy is hidden first, so its showing again can only come from the second start.
    REQUIRE_MSG(Minimise(main), "main window still visible after minimise");

    Process& second = app.Start();
    bool second_window = false;
    // Polls until the second copy exits, recording any main window it makes on the way; a window
    // seen only briefly would be missed by a single check at the end. The result is ignored, and
    // WaitForExit(0) below then requires exit code 0.
    WaitUntil(
        [&] {
            if (FindTopLevelWindow(second.Id(), kMainWindowClass)) second_window = true;
            return !second.Running();
        },
        kReactMs);
    CHECK_MSG(!second_window, "the second copy made a main window");
    CHECK_EQ(second.WaitForExit(0), DWORD{0});

    CHECK_MSG(WaitUntil([main] { return IsVisible(main); }, kReactMs), "first main window not shown again");
    CHECK_EQ(TopLevelWindows(0, kMainWindowClass).size(), size_t{1});
    run.Screenshot("shown-again");

    HWND log = RequireControl(main, "logmemo1");
    const std::string expected =
        " - " + InSystemLanguage("Ablak látható: Duplaindítás", "Window is visible: Double start");
    std::string first_line;
    // The assignment inside the lambda keeps the last line read, so the failure message shows what
    // the log held when the wait gave up.
    CHECK_MSG(WaitUntil([&] { return EndsWith(first_line = Line(GetText(log), 0), expected); }, kReactMs),
              "first log line " + Quote(first_line) + " does not end with " + Quote(expected));
}

E2E_SCENARIO(language_switch) {
    ProgramUnderTest app(run.GetOptions().exe, run.Name());
    app.WriteFile(kIni, "[Beallitasok]\r\nNaplo=1\r\n");
    Process& rotapix = app.Start();
    HWND main = RequireMainWindow(run, rotapix);

    // Two log lines in the start language: hidden, then shown by a second start.
    REQUIRE_MSG(Minimise(main), "main window still visible after minimise");
    PostMessageW(main, kSecondStartMessage, 0, 0);
    REQUIRE_MSG(WaitUntil([main] { return IsVisible(main); }, kReactMs), "main window not shown again");
    HWND log = RequireControl(main, "logmemo1");
    // Taken after the two log lines; after each switch below this text must still be the tail of
    // the log.
    const std::string log_before = GetText(log);
    CHECK_MSG(!log_before.empty(), "nothing logged before the switch");

    struct Language {
        int item;
        const char* logging;
        const char* page;
        const char* stored;
    };
    // Hungarian first, then English, so whichever language the program starts in, at least one
    // switch changes the texts; item is the combo index, and stored is the "Nyelv" value it must
    // write.
    const Language languages[] = {{0, "Események naplózása", "Program Beállítások", "1"},
                                  {1, "Event logging", "Program Options", "2"}};
    HWND list = RequireControl(main, "cbnyelv1");
    HWND logging = RequireControl(main, "ocb17");
    HWND page = RequireControl(main, "aop1");
    for (const Language& language : languages) {
        const std::string item = "item " + std::to_string(language.item) + ": ";
        CHECK_EQ(SelectComboItem(list, language.item), Delivery::Handled);
        CHECK_EQ(GetText(logging), language.logging);
        CHECK_EQ(GetText(page), language.page);
        const std::string caption = GetText(main);
        CHECK_MSG(IsVersionCaption(caption), item + "caption " + Quote(caption));
        CHECK_EQ(IniValue(app.Path(kIni), kSection, "Nyelv"), language.stored);
        // Lines already written keep their language; new ones go on top.
        const std::string log_after = GetText(log);
        // EndsWith rather than equality lets the switch add new lines on top, while the older
        // lines must stay unchanged.
        CHECK_MSG(EndsWith(log_after, log_before), item + "log " + Quote(log_before) + " became " + Quote(log_after));
    }
}

E2E_SCENARIO(readonly_settings) {
    ProgramUnderTest app(run.GetOptions().exe, run.Name());
    app.WriteFile(kIni, "[Beallitasok]\r\nNaplo=0\r\n");
    Process& rotapix = app.Start();
    HWND main = RequireMainWindow(run, rotapix);

    // Read-only only now: every start stores some values again (the theme,
    // the priority, the language), and a write of an unchanged value is
    // refused as well, so a start on a read-only file reports those.
    const std::string before = ReadFileBytes(app.Path(kIni)).value_or("");
    app.MakeReadOnly(kIni);

    HWND logging = RequireControl(main, "ocb17");
    // Naplo=0 leaves the box unchecked, so the click tries to store a changed value.
    CHECK(!IsChecked(logging));
    // The click is expected to open a dialog rather than be handled outright, because the write
    // fails.
    CHECK_EQ(Click(logging), Delivery::DialogOpened);
    HWND box = WaitForMessageBox(rotapix.Id(), "Rotapix", kReactMs);
    REQUIRE_MSG(box, "no message box \"Rotapix\" after the click");
    run.Screenshot("message");
    const std::string text = MessageBoxText(box);
    const std::string expected = "Unable to write to " + Narrow(app.Path(kIni));
    CHECK_MSG(Contains(text, expected), "message " + Quote(text) + " does not contain " + Quote(expected));
    CHECK(PressButton(box, IDOK));

    CHECK(rotapix.Running());
    CHECK(Responds(main));
    // The box stays checked after the failed write: the control keeps its new state while the file
    // keeps the old value.
    CHECK(IsChecked(logging));
    CHECK_EQ(ReadFileBytes(app.Path(kIni)), before);
}

}  // namespace rotapix::e2e
