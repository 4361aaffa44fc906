// The start-up where it used to go wrong: the taskbar button and the
// foreground at a normal start, a program folder that refuses writes; and
// the hotkey button's hint with its picture.

#include <windows.h>

#include <string>

#include "checks.h"
#include "control_actions.h"
#include "fixtures.h"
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
// The hidden window that owns the program's taskbar button.
constexpr wchar_t kApplicationClass[] = L"TApplication";

bool OwnsForeground(const Process& process) {
    DWORD owner = 0;
    HWND front = GetForegroundWindow();
    return front && GetWindowThreadProcessId(front, &owner) && owner == process.Id();
}

}  // namespace

E2E_SCENARIO(taskbar_button_at_start) {
    {
        ProgramUnderTest app(run.GetOptions().exe, run.Name() + "-shown");
        app.WriteFile("Rotapix.ini", "[Beallitasok]\r\nNyelv=2\r\nEffekt=17\r\n");
        WriteImageList(app, {{"a.jpg", PhotoJpeg(320, 240, 1)}, {"b.jpg", PhotoJpeg(320, 240, 2)}});
        Process& rotapix = app.Start();
        HWND main = RequireMainWindow(run, rotapix);
        HWND button = FindTopLevelWindow(rotapix.Id(), kApplicationClass);
        REQUIRE(button);
        CHECK_MSG(WaitUntil([&] { return IsWindowVisible(button) != FALSE; }, kReactMs), "no taskbar button");
        CHECK_MSG(WaitUntil([&] { return OwnsForeground(rotapix); }, kReactMs), "not brought to the front");
        CHECK(Responds(main));
        run.Screenshot("shown");
    }
    // Splash on, main window off: the window goes, and its button with it.
    ProgramUnderTest app(run.GetOptions().exe, run.Name() + "-hidden");
    app.WriteFile("Rotapix.ini", "[Beallitasok]\r\nEffekt=17\r\nIndito kepernyo mutatasa=1\r\nFoablak=0\r\n");
    WriteImageList(app, {{"a.jpg", PhotoJpeg(320, 240, 1)}, {"b.jpg", PhotoJpeg(320, 240, 2)}});
    Process& rotapix = app.Start();
    const std::wstring ini = app.Path("Rotapix.ini");
    REQUIRE(WaitUntil([&] { return IniValue(ini, "Beallitasok", "Nyelv").has_value(); }, 10000));
    HWND main = FindTopLevelWindow(rotapix.Id(), kMainWindowClass);
    HWND button = FindTopLevelWindow(rotapix.Id(), kApplicationClass);
    REQUIRE(main);
    REQUIRE(button);
    CHECK_MSG(WaitUntil([&] { return !IsVisible(main) && !IsWindowVisible(button); }, kReactMs),
              "the hidden window keeps a taskbar button");
}

// A standard user running the program from a folder only administrators may
// write to. Wine runs as root here, for whom folder permissions mean
// nothing; folders standing where the program writes its files first (every
// file goes to "<name>.tmp" and is then moved into place) refuse every write
// just as well, while the files themselves read as not there yet.
E2E_SCENARIO(readonly_program_folder) {
    ProgramUnderTest app(run.GetOptions().exe, run.Name());
    for (const char* name : {"Rotapix.ini", "lista.bin", "listakep.bin", "listak.bin", "rotapix.lst"})
        REQUIRE(CreateDirectoryW(app.Path(std::string(name) + ".tmp").c_str(), nullptr));
    WriteImageList(app, {{"a.jpg", PhotoJpeg(320, 240, 1)}, {"b.jpg", PhotoJpeg(320, 240, 2)}});
    Process& rotapix = app.Start();

    HWND box = WaitForMessageBox(rotapix.Id(), "Rotapix", 10000);
    REQUIRE_MSG(box, "the refused write is not reported");
    const std::string text = MessageBoxText(box);
    const std::string expected = "Unable to write to " + Narrow(app.Path("Rotapix.ini"));
    CHECK_MSG(Contains(text, expected), "message " + Quote(text));
    run.Screenshot("message");
    CHECK(PressButton(box, IDOK));

    // Once told, the start goes on to its end and the window shows.
    HWND main = RequireMainWindow(run, rotapix);
    CHECK_MSG(!WaitForMessageBox(rotapix.Id(), "Rotapix", 1500), "a second message about the folder");
    CHECK_EQ(GetText(RequireControl(main, "Label1")), std::string("a.jpg"));

    // The session works: a change takes place without another message.
    HWND applied = RequireControl(main, "keplabel");
    const std::string before = GetText(applied);
    CHECK_EQ(Click(RequireControl(main, "ValtKovetkezo1")), Delivery::Handled);
    CHECK_MSG(WaitUntil([&] { return GetText(applied) != before; }, kReactMs), "the change did not happen");
    CHECK_MSG(!WaitForMessageBox(rotapix.Id(), "Rotapix", 1000), "the change reported the folder again");
    CHECK(Responds(main));
}

// The pop-up hint of the hotkey button shows the button's picture beside
// its text: taller than a text-only hint.
E2E_SCENARIO(hotkey_hint_picture) {
    ProgramUnderTest app(run.GetOptions().exe, run.Name());
    app.WriteFile("Rotapix.ini", "[Beallitasok]\r\nNyelv=2\r\n");
    Process& rotapix = app.Start();
    HWND main = RequireMainWindow(run, rotapix);
    REQUIRE_MSG(SelectPage(main, "aop1"), "program settings page does not show");
    HWND button = RequireControl(main, "hotkeybutton1");
    RECT face{};
    GetWindowRect(button, &face);
    SetForegroundWindow(main);
    HWND hint = nullptr;
    const auto shows = [&] {
        for (HWND tip : TopLevelWindows(rotapix.Id(), L"tooltips_class32"))
            if (IsWindowVisible(tip)) hint = tip;
        return hint != nullptr;
    };
    // Moving onto the button starts the hint's delay; a second move inside
    // it covers a first move the tooltip may not have seen.
    SetCursorPos(face.left + 2, face.top + 2);
    SetCursorPos((face.left + face.right) / 2, (face.top + face.bottom) / 2);
    REQUIRE_MSG(WaitUntil(shows, kReactMs), "no hint over the hotkey button");
    RECT client{};
    GetClientRect(hint, &client);
    run.Screenshot("hint");
    CHECK_MSG(client.bottom - client.top >= 48,
              "hint of " + std::to_string(client.bottom - client.top) + " pixels high: no room for its picture");
    SetCursorPos(0, 0);
}

}  // namespace rotapix::e2e
