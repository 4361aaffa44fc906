// The running copy under command: a second start with "/change", "/pause",
// "/resume" or "/exit" hands it over and ends at once; with no copy running
// it starts nothing.

#include <windows.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "checks.h"
#include "control_actions.h"
#include "fixtures.h"
#include "main_window.h"
#include "message_boxes.h"
#include "program_under_test.h"
#include "scenario.h"
#include "text.h"
#include "wait_until.h"
#include "win32.h"
#include "window_lookup.h"

namespace rotapix::e2e {
namespace {

constexpr DWORD kDelivered = 0;
constexpr DWORD kUnknownArgument = 1;
constexpr DWORD kNoRunningCopy = 2;
constexpr unsigned kReactMs = 5000;
// The interval of these scenarios is two seconds: three of them, and a
// little for a change under load.
constexpr unsigned kSeveralIntervalsMs = 7000;

const std::string kSection = "Beallitasok";

std::wstring WindowsFile(const wchar_t* name) {
    wchar_t folder[MAX_PATH] = {};
    GetWindowsDirectoryW(folder, MAX_PATH);
    return std::wstring(folder) + L"\\" + name;
}

// A second start: its exit code, or nothing when it did not end in time.
// A main window of its own counts as a failure.
std::optional<DWORD> StartSecond(ScenarioRun& run, ProgramUnderTest& app, const std::string& argument) {
    const Process& second = app.Start({argument});
    bool window = false;
    WaitUntil(
        [&] {
            if (FindTopLevelWindow(second.Id(), kMainWindowClass)) window = true;
            return !second.Running();
        },
        kReactMs, 10);
    CHECK_MSG(!window, "the start with " + argument + " made a main window");
    return second.WaitForExit(0);
}

// The program started with the argument by a copy of this driver that
// itself was started with `creation` (its console, or none); the exit code
// the copy passes on. `whileRunning` runs as soon as it has started.
std::optional<DWORD> StartThroughParent(const ProgramUnderTest& app, const std::string& argument, DWORD creation,
                                        const std::function<void()>& whileRunning = {}) {
    wchar_t self[MAX_PATH] = {};
    GetModuleFileNameW(nullptr, self, MAX_PATH);
    const std::wstring program = app.Path("Rotapix.exe");
    std::wstring command = L"\"" + std::wstring(self) + L"\" --parent \"" + program + L"\" " + Widen(argument);
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION info{};
    if (!CreateProcessW(self, command.data(), nullptr, nullptr, FALSE, creation, nullptr, app.Folder().c_str(),
                        &startup, &info))
        ThrowLastError("cannot start the parent of the program");
    CloseHandle(info.hThread);
    const UniqueHandle parent(info.hProcess);
    if (whileRunning) whileRunning();
    if (WaitForSingleObject(parent.get(), 40000) != WAIT_OBJECT_0) {
        TerminateProcess(parent.get(), 1);
        return std::nullopt;
    }
    DWORD code = 0;
    GetExitCodeProcess(parent.get(), &code);
    return code;
}

bool LogHas(HWND main, const std::string& line) {
    return WaitUntil([&] { return Contains(GetText(RequireControl(main, "logmemo1")), line); }, kReactMs);
}

}  // namespace

E2E_SCENARIO(command_change_pause_resume_exit) {
    ProgramUnderTest app(run.GetOptions().exe, run.Name());
    app.WriteFile("Rotapix.ini", "[Beallitasok]\r\nNyelv=2\r\nEffekt=17\r\nNaplo=1\r\nIdo=0:00:02\r\n");
    WriteImageList(
        app, {{"a.jpg", PhotoJpeg(640, 480, 1)}, {"b.jpg", PhotoJpeg(640, 480, 2)}, {"c.jpg", PhotoJpeg(640, 480, 3)}});
    const std::wstring ours = WindowsFile(L"OrvaniWall.bmp");
    DeleteFileW(ours.c_str());
    Process& rotapix = app.Start();
    HWND main = RequireMainWindow(run, rotapix);
    const std::wstring ini = app.Path("Rotapix.ini");
    const auto current = [&] { return IniValue(ini, kSection, "Jelenlegi kep index"); };

    // The countdown is off: only the command changes the wallpaper. The
    // positions are stored last.
    CHECK_EQ(StartSecond(run, app, "/change"), std::optional<DWORD>(kDelivered));
    CHECK_MSG(WaitUntil([&] { return current() == std::string("0"); }, kReactMs), "/change applied no image");
    CHECK_MSG(FileExists(ours), "no wallpaper bitmap after /change");
    CHECK_EQ(RegistryString(HKEY_CURRENT_USER, "Control Panel\\Desktop", "Wallpaper"), Narrow(ours));
    CHECK_MSG(LogHas(main, " - Changes initiated: ValtKovetkezo1"), "no log line of the change");

    CHECK_EQ(Click(RequireControl(main, "Idozito")), Delivery::Handled);
    CHECK_MSG(WaitUntil([&] { return current() == std::string("1"); }, kSeveralIntervalsMs),
              "the countdown does not change the wallpaper");

    CHECK_EQ(StartSecond(run, app, "/pause"), std::optional<DWORD>(kDelivered));
    REQUIRE_MSG(LogHas(main, " - Timer is stopped: /pause command - 00:00:0"), "no log line of the pause");
    HWND countdown = RequireControl(main, "ido2");
    const auto pausedAt = current();
    const auto pausedBitmap = ReadFileBytes(ours);
    const std::string shown = GetText(countdown);
    CHECK_MSG(
        !WaitUntil([&] { return current() != pausedAt || ReadFileBytes(ours) != pausedBitmap; }, kSeveralIntervalsMs),
        "the wallpaper changed while paused");
    CHECK_EQ(GetText(countdown), shown);

    CHECK_EQ(StartSecond(run, app, "/resume"), std::optional<DWORD>(kDelivered));
    CHECK_MSG(LogHas(main, " - Timer is started: /resume command"), "no log line of the resume");
    CHECK_MSG(WaitUntil([&] { return current() != pausedAt; }, kSeveralIntervalsMs),
              "the countdown did not start again");

    CHECK_EQ(StartSecond(run, app, "/exit"), std::optional<DWORD>(kDelivered));
    CHECK_EQ(rotapix.WaitForExit(10000), std::optional<DWORD>(0));
}

// The next image steps forward and back as its buttons step it, and the
// hidden window comes forward as at a plain second start.
E2E_SCENARIO(command_next_previous_show) {
    ProgramUnderTest app(run.GetOptions().exe, run.Name());
    app.WriteFile("Rotapix.ini", "[Beallitasok]\r\nNyelv=2\r\nNaplo=1\r\nFoablak=0\r\n");
    WriteImageList(
        app, {{"a.jpg", PhotoJpeg(640, 480, 1)}, {"b.jpg", PhotoJpeg(640, 480, 2)}, {"c.jpg", PhotoJpeg(640, 480, 3)}});
    Process& rotapix = app.Start();
    // The window stays hidden; its controls come after it.
    HWND main = nullptr;
    HWND next = nullptr;
    REQUIRE(WaitUntil(
        [&] {
            main = FindTopLevelWindow(rotapix.Id(), kMainWindowClass);
            return main && (next = FindControl(main, "Label9")) != nullptr;
        },
        10000));
    REQUIRE_MSG(WaitUntil([&] { return GetText(next) == "a.jpg"; }, kReactMs), "next image " + Quote(GetText(next)));

    const struct {
        const char* command;
        const char* next;
    } steps[] = {
        {"/next", "b.jpg"},
        {"/next", "c.jpg"},
        {"/previous", "b.jpg"},
        {"/previous", "a.jpg"},
        // Nothing before the first place: the next "/next" shows it stayed.
        {"/previous", "a.jpg"},
        {"/next", "b.jpg"},
    };
    for (const auto& step : steps) {
        CHECK_EQ(StartSecond(run, app, step.command), std::optional<DWORD>(kDelivered));
        CHECK_MSG(
            WaitUntil([&] { return GetText(next) == step.next; }, kReactMs),
            std::string("after ") + step.command + " the next image is " + Quote(GetText(next)) + ", not " + step.next);
    }
    CHECK_EQ(IniValue(app.Path("Rotapix.ini"), kSection, "Global kep index"), std::string("1"));
    CHECK_MSG(LogHas(main, " - Another image required: MasikKep1"), "no log line of /next");

    CHECK(!IsVisible(main));
    CHECK_EQ(StartSecond(run, app, "/show"), std::optional<DWORD>(kDelivered));
    CHECK_MSG(WaitUntil([main] { return IsVisible(main); }, kReactMs), "/show did not show the main window");
    CHECK_MSG(LogHas(main, " - Window is visible: Double start"), "no log line of /show");
}

// Nothing runs to take the command: the start ends with 2 and leaves no
// trace; an argument it does not know ends it with 1, also with a copy
// running, which hears nothing of it.
E2E_SCENARIO(command_without_running_copy) {
    ProgramUnderTest app(run.GetOptions().exe, run.Name());
    const std::wstring ini = app.Path("Rotapix.ini");
    for (const char* command : {"/change", "/exit"}) {
        CHECK_EQ(StartSecond(run, app, command), std::optional<DWORD>(kNoRunningCopy));
        CHECK_MSG(!FileExists(ini), std::string("a settings file after ") + command);
    }
    // From a console the exit code says it all; a box would keep the start
    // from ending.
    CHECK_EQ(StartThroughParent(app, "/bogus", CREATE_NEW_CONSOLE), std::optional<DWORD>(kUnknownArgument));
    // Without one, as from a shortcut, the box tells what the program takes.
    std::string shown;
    const auto code = StartThroughParent(app, "change", DETACHED_PROCESS, [&] {
        if (HWND box = WaitForMessageBox(0, "Rotapix", kReactMs)) {
            shown = MessageBoxText(box);
            PressButton(box, IDOK);
        }
    });
    CHECK_EQ(code, std::optional<DWORD>(kUnknownArgument));
    // In the system's language: no settings file tells another.
    CHECK_MSG(Contains(Line(shown, 0), ": \"change\"") && Contains(shown, "\r\n/previous\t"),
              "the box says " + Quote(shown));
    CHECK_MSG(!FileExists(ini), "a settings file after an unknown argument");

    app.WriteFile("Rotapix.ini", "[Beallitasok]\r\nNyelv=2\r\nNaplo=1\r\n");
    Process& rotapix = app.Start();
    HWND main = RequireMainWindow(run, rotapix);
    CHECK_EQ(StartThroughParent(app, "/changes", CREATE_NEW_CONSOLE), std::optional<DWORD>(kUnknownArgument));
    CHECK_MSG(!LogHas(main, "Double start"), "the running copy was called forward");
    CHECK(rotapix.Running());
}

}  // namespace rotapix::e2e
