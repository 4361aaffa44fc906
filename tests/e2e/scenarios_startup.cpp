// The start-up and life in the tray: the safe start, hiding and closing,
// the change at start with the countdown, a deleted current image, and the
// global hotkey.

#include <windows.h>

#include <string>

#include "checks.h"
#include "control_actions.h"
#include "core/listfile/list_reader.h"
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
const std::string kSection = "Beallitasok";

std::string FirstLogLine(HWND main) {
    return Line(GetText(RequireControl(main, "logmemo1")), 0);
}

}  // namespace

E2E_SCENARIO(safe_start) {
    ProgramUnderTest app(run.GetOptions().exe, run.Name());
    app.WriteFile("Rotapix.ini", "[Beallitasok]\r\nNaplo=1\r\nFoablak=0\r\n");
    WriteImageList(app, {{"a.jpg", PhotoJpeg(320, 240, 1)}});
    app.WriteFile("listak.bin", "folders");
    app.WriteFile("listakep.bin", "0\r\n");
    app.WriteFile("rotapix.lst", "game.exe\r\n");
    Process& rotapix = app.Start({"-Safe"});
    HWND box = WaitForMessageBox(rotapix.Id(), "Rotapix", 10000);
    REQUIRE_MSG(box, "no safe-start message");
    const std::string text = MessageBoxText(box);
    const bool hungarian = GetSystemDefaultLangID() == 1038;
    CHECK_MSG(Contains(text, hungarian ? "Csökkentett módban" : "started in Safe Mode"), "message " + Quote(text));
    CHECK(PressButton(box, IDOK));
    HWND main = RequireMainWindow(run, rotapix);
    CHECK_MSG(!FileExists(app.Path("lista.bin")), "lista.bin kept");
    CHECK_MSG(!FileExists(app.Path("listak.bin")), "listak.bin kept");
    CHECK_MSG(!FileExists(app.Path("listakep.bin")), "listakep.bin kept");
    CHECK_MSG(FileExists(app.Path("rotapix.lst")), "rotapix.lst deleted");
    CHECK_EQ(IniValue(app.Path("Rotapix.ini"), kSection, "Naplo"), std::nullopt);
    CHECK(!IsChecked(RequireControl(main, "ocb17")));
}

E2E_SCENARIO(minimise_and_close) {
    ProgramUnderTest app(run.GetOptions().exe, run.Name());
    app.WriteFile("Rotapix.ini", "[Beallitasok]\r\nNaplo=1\r\nNyelv=2\r\n");
    Process& rotapix = app.Start();
    HWND main = RequireMainWindow(run, rotapix);

    // The title bar's button sends the command; a queued one counts as the
    // taskbar button's.
    DWORD_PTR ignored = 0;
    SendMessageTimeoutW(main, WM_SYSCOMMAND, SC_MINIMIZE, 0, SMTO_ABORTIFHUNG, kReactMs, &ignored);
    CHECK_MSG(WaitUntil([main] { return !IsVisible(main); }, kReactMs), "minimise did not hide the window");
    CHECK_MSG(EndsWith(FirstLogLine(main), " - Window is hide: System command"), "log " + Quote(FirstLogLine(main)));

    // Close to the tray: the close command hides too.
    PostMessageW(main, 27238, 0, 0);
    REQUIRE(WaitUntil([main] { return IsVisible(main); }, kReactMs));
    CHECK_EQ(Click(RequireControl(main, "ocb14")), Delivery::Handled);
    CHECK_EQ(IniValue(app.Path("Rotapix.ini"), kSection, "Program bezaras"), std::string("1"));
    PostMessageW(main, WM_SYSCOMMAND, SC_CLOSE, 0);
    CHECK_MSG(WaitUntil([main] { return !IsVisible(main); }, kReactMs), "close did not hide the window");
    CHECK(rotapix.Running());

    // Without the option the close command ends the program.
    PostMessageW(main, 27238, 0, 0);
    REQUIRE(WaitUntil([main] { return IsVisible(main); }, kReactMs));
    CHECK_EQ(Click(RequireControl(main, "ocb14")), Delivery::Handled);
    PostMessageW(main, WM_SYSCOMMAND, SC_CLOSE, 0);
    CHECK_EQ(rotapix.WaitForExit(kReactMs), DWORD{0});
}

E2E_SCENARIO(change_and_countdown_at_start) {
    ProgramUnderTest app(run.GetOptions().exe, run.Name());
    app.WriteFile("Rotapix.ini", "[Beallitasok]\r\nNyelv=2\r\nInditas=1\r\nIdozito=1\r\nEffekt=17\r\n");
    WriteImageList(app, {{"a.jpg", PhotoJpeg(640, 480, 1)}, {"b.jpg", PhotoJpeg(640, 480, 2)}});
    Process& rotapix = app.Start();
    HWND main = RequireMainWindow(run, rotapix);
    const std::wstring ini = app.Path("Rotapix.ini");
    CHECK_MSG(WaitUntil([&] { return IniValue(ini, kSection, "Jelenlegi kep index").has_value(); }, kReactMs),
              "no change at start");
    HWND countdown = RequireControl(main, "ido2");
    CHECK_MSG(WaitUntil([&] { return Contains(GetText(countdown), "00:04:5"); }, kReactMs),
              "countdown not running: " + Quote(GetText(countdown)));
}

E2E_SCENARIO(deleted_current_image) {
    ProgramUnderTest app(run.GetOptions().exe, run.Name());
    app.WriteFile("Rotapix.ini", "[Beallitasok]\r\nNyelv=2\r\nJelenlegi kep index=1\r\nFoablak=0\r\n");
    const std::vector<std::wstring> images = WriteImageList(
        app,
        {{"a.jpg", PhotoJpeg(320, 240, 1)}, {"gone.jpg", PhotoJpeg(320, 240, 2)}, {"c.jpg", PhotoJpeg(320, 240, 3)}});
    DeleteFileW(images[1].c_str());
    Process& rotapix = app.Start();
    HWND box = WaitForMessageBox(rotapix.Id(), "Rotapix", 10000);
    REQUIRE_MSG(box, "no message about the missing image");
    const std::string text = MessageBoxText(box);
    CHECK_MSG(Contains(text, "were removed from the list") && Contains(text, Narrow(images[1])),
              "message " + Quote(text));
    CHECK(PressButton(box, IDOK));
    HWND main = RequireMainWindow(run, rotapix);  // shown although "Foablak" is off
    (void)main;
    const auto bytes = ReadFileBytes(app.Path("lista.bin"));
    REQUIRE(bytes.has_value());
    const auto saved = core::listfile::ReadListFile(*bytes);
    CHECK_EQ(saved.list.items.size(), size_t{2});
    for (const auto& item : saved.list.items)
        CHECK_MSG(!EndsWith(item.PathUtf8(), "gone.jpg"), "gone.jpg still listed");
}

// The change at start comes to an image that cannot be decoded: it leaves
// the list without a word, the desktop keeps its bitmap, and the start goes
// on to its end (the countdown, not to run at start, is stopped again).
E2E_SCENARIO(undecodable_image_at_start) {
    ProgramUnderTest app(run.GetOptions().exe, run.Name());
    app.WriteFile("Rotapix.ini",
                  "[Beallitasok]\r\nNyelv=2\r\nEffekt=17\r\nInditas=1\r\n"
                  "Jelenlegi kep index=0\r\nGlobal kep index=1\r\n");
    const std::vector<std::wstring> images = WriteImageList(app, {{"a.jpg", PhotoJpeg(640, 480, 1)},
                                                                  {"bad.jpg", UndecodableJpeg(640, 480, 2)},
                                                                  {"c.jpg", PhotoJpeg(640, 480, 3)}});
    wchar_t windows[MAX_PATH] = {};
    GetWindowsDirectoryW(windows, MAX_PATH);
    const std::wstring ours = std::wstring(windows) + L"\\OrvaniWall.bmp";
    const auto bitmap = ReadFileBytes(ours);
    const auto wallpaper = RegistryString(HKEY_CURRENT_USER, "Control Panel\\Desktop", "Wallpaper");

    Process& rotapix = app.Start();
    HWND main = RequireMainWindow(run, rotapix);
    std::optional<core::listfile::ReadResult> saved;
    CHECK_MSG(WaitUntil(
                  [&] {
                      const auto bytes = ReadFileBytes(app.Path("lista.bin"));
                      if (bytes) saved = core::listfile::ReadListFile(*bytes);
                      return saved && saved->list.items.size() == 2;
                  },
                  10000, 100),
              "bad.jpg was not removed from the list");
    if (saved && saved->list.items.size() == 2) {
        CHECK_EQ(saved->list.items[0].PathUtf8(), Narrow(images[0]));
        CHECK_EQ(saved->list.items[1].PathUtf8(), Narrow(images[2]));
    }
    // The change's tick showed 00:00:00; the stop after it empties the display.
    HWND countdown = RequireControl(main, "ido2");
    CHECK_MSG(WaitUntil([&] { return GetText(countdown).empty(); }, kReactMs),
              "the start ended before the countdown was stopped: " + Quote(GetText(countdown)));
    CHECK_MSG(!WaitForMessageBox(rotapix.Id(), "Rotapix", 1000), "a message box opened");
    CHECK_MSG(ReadFileBytes(ours) == bitmap, "the desktop's bitmap changed");
    CHECK_EQ(RegistryString(HKEY_CURRENT_USER, "Control Panel\\Desktop", "Wallpaper"), wallpaper);
    CHECK_EQ(GetText(RequireControl(main, "Label5")), "2");
    CHECK(Responds(main));
}

E2E_SCENARIO(global_hotkey) {
    ProgramUnderTest app(run.GetOptions().exe, run.Name());
    app.WriteFile("Rotapix.ini",
                  "[Beallitasok]\r\nNyelv=2\r\nEffekt=17\r\nFoablak=0\r\nBillentyu=1\r\n"
                  "BillentyuParancs=49239\r\n");  // Ctrl+Alt+W
    WriteImageList(app, {{"a.jpg", PhotoJpeg(640, 480, 1)}, {"b.jpg", PhotoJpeg(640, 480, 2)}});
    Process& rotapix = app.Start();
    const std::wstring ini = app.Path("Rotapix.ini");
    HWND main = nullptr;
    REQUIRE(WaitUntil([&] { return (main = FindTopLevelWindow(rotapix.Id(), kMainWindowClass)) != nullptr; }, 10000));
    // The start timer has run once the language is stored.
    REQUIRE(WaitUntil([&] { return IniValue(ini, kSection, "Nyelv").has_value(); }, 10000));
    CHECK(!IsVisible(main));

    // The keys come from outside the program, through the X server, as a
    // user's would. The desktop window must hold the X keyboard focus first,
    // which another program may take meanwhile: up to three presses.
    REQUIRE_MSG(!run.GetOptions().keysScript.empty(), "no --keys-script given");
    const auto press = [&] {
        std::wstring command = L"start.exe /unix \"" + run.GetOptions().keysScript + L"\" ctrl+alt+w";
        STARTUPINFOW startup{};
        startup.cb = sizeof startup;
        PROCESS_INFORMATION started{};
        if (!CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &started))
            return false;
        CloseHandle(started.hThread);
        CloseHandle(started.hProcess);
        return true;
    };
    bool changed = false;
    for (int attempt = 0; attempt < 3 && !changed; ++attempt) {
        REQUIRE_MSG(press(), "cannot start the key script");
        changed = WaitUntil([&] { return IniValue(ini, kSection, "Jelenlegi kep index").has_value(); }, kReactMs);
    }
    CHECK_MSG(changed, "the hotkey did not change the wallpaper");
    CHECK_MSG(!IsVisible(main), "a window showed");
}

}  // namespace rotapix::e2e

namespace rotapix::e2e {

// The program as Windows XP runs it: Wine reports version 5.1 to it.
E2E_SCENARIO(windows_xp) {
    const std::string key = "Software\\Wine\\AppDefaults\\Rotapix.exe";
    HKEY handle = nullptr;
    REQUIRE(RegCreateKeyExW(HKEY_CURRENT_USER, Widen(key).c_str(), 0, nullptr, 0, KEY_SET_VALUE, nullptr, &handle,
                            nullptr) == ERROR_SUCCESS);
    const wchar_t version[] = L"winxp";
    RegSetValueExW(handle, L"Version", 0, REG_SZ, reinterpret_cast<const BYTE*>(version), sizeof version);
    RegCloseKey(handle);
    // Every other scenario runs the program as Windows 7 again.
    struct Restore {
        std::string key;
        ~Restore() { RegDeleteKeyW(HKEY_CURRENT_USER, Widen(key).c_str()); }
    } restore{key};

    ProgramUnderTest app(run.GetOptions().exe, run.Name());
    app.WriteFile("Rotapix.ini", "[Beallitasok]\r\nNyelv=2\r\nMonitoroff=1\r\nAeroszin=1\r\nEffekt=1\r\n");
    WriteImageList(app, {{"a.jpg", PhotoJpeg(800, 600, 1)}, {"b.jpg", PhotoJpeg(800, 600, 2)}});
    Process& rotapix = app.Start();
    HWND main = RequireMainWindow(run, rotapix);
    // The options that need Windows Vista or later are hidden and off; the
    // other options of their group show.
    REQUIRE_MSG(SelectPage(main, "aop1"), "program settings page does not show");
    CHECK(IsVisible(RequireControl(main, "ocb14")));
    for (const char* option : {"ocb15", "ocb20"}) {
        HWND box = RequireControl(main, option);
        CHECK_MSG(!IsVisible(box), std::string(option) + " shows on Windows XP");
        CHECK_MSG(!IsChecked(box), std::string(option) + " is on on Windows XP");
    }
    CHECK_EQ(Click(RequireControl(main, "ValtKovetkezo1")), Delivery::Handled);
    CHECK_EQ(IniValue(app.Path("Rotapix.ini"), "Beallitasok", "Jelenlegi kep index"), std::string("0"));
    CHECK(Responds(main));
}

}  // namespace rotapix::e2e

namespace rotapix::e2e {

// The start-up logo covers the pages, then goes back to its place.
E2E_SCENARIO(splash) {
    ProgramUnderTest app(run.GetOptions().exe, run.Name());
    app.WriteFile("Rotapix.ini", "[Beallitasok]\r\nNyelv=2\r\nIndito kepernyo mutatasa=1\r\nLogo=3\r\n");
    Process& rotapix = app.Start();
    HWND main = nullptr;
    HWND logo = nullptr;
    const bool shown = WaitUntil(
        [&] {
            main = FindTopLevelWindow(rotapix.Id(), kMainWindowClass);
            logo = main ? FindControl(main, "SourceImageEnView") : nullptr;
            return logo && IsVisible(logo);
        },
        10000, 20);
    CHECK_MSG(shown, "the logo never showed");
    if (shown) CHECK_EQ(GetParent(logo), FindControl(main, "opc1"));
    REQUIRE(main && logo);
    // Hidden first, then moved back to the images page.
    HWND home = FindControl(main, "aop2");
    CHECK_MSG(WaitUntil([&] { return !IsVisible(logo) && GetParent(logo) == home; }, 5000),
              "the logo did not go back to its place");
    CHECK(IsVisible(main));
}

}  // namespace rotapix::e2e
