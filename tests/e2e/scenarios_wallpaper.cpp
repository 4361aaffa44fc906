// Applying wallpapers: by hand with the Change button, and by the countdown.

#include <windows.h>

#include <cmath>
#include <string>

#include "checks.h"
#include "control_actions.h"
#include "core/imaging/decode.h"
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

const std::string kDesktop = "Control Panel\\Desktop";

std::wstring WindowsFile(const wchar_t* name) {
    wchar_t folder[MAX_PATH] = {};
    GetWindowsDirectoryW(folder, MAX_PATH);
    return std::wstring(folder) + L"\\" + name;
}

std::optional<core::imaging::Size> BitmapSize(const std::wstring& path) {
    const auto bytes = ReadFileBytes(path);
    if (!bytes) return std::nullopt;
    try {
        return core::imaging::DecodeBmp(*bytes).image.Dimensions();
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

std::string Describe(const std::optional<core::imaging::Size>& size) {
    return size ? std::to_string(size->width) + " x " + std::to_string(size->height) : "nothing";
}

std::optional<std::string> DesktopValue(const char* name) {
    return RegistryString(HKEY_CURRENT_USER, kDesktop, name);
}

}  // namespace

E2E_SCENARIO(change_wallpaper) {
    ProgramUnderTest app(run.GetOptions().exe, run.Name());
    app.WriteFile("Rotapix.ini", "[Beallitasok]\r\nNyelv=2\r\nEffekt=1\r\n");
    const std::vector<std::wstring> images =
        WriteImageList(app, {{"first.jpg", PhotoJpeg(1600, 1200, 7)}, {"second.jpg", PhotoJpeg(1200, 1600, 8)}});
    Process& rotapix = app.Start();
    HWND main = RequireMainWindow(run, rotapix);

    const RECT screen{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    const int width = screen.right, height = screen.bottom;
    HWND change = RequireControl(main, "ValtKovetkezo1");
    CHECK_EQ(Click(change), Delivery::Handled);
    const std::wstring ours = WindowsFile(L"OrvaniWall.bmp");
    const std::wstring old = WindowsFile(L"OldWall.bmp");
    // Automatic placement covers the monitor: a landscape 4:3 image is
    // fitted to the width of the wider screen and cropped top and bottom.
    const auto first = BitmapSize(ours);
    const int fittedHeight = static_cast<int>(std::lround(1200.0 * width / 1600));
    CHECK_MSG(first && first->width == width && first->height == fittedHeight,
              "first wallpaper is " + Describe(first) + " on a " + std::to_string(width) + " x " +
                  std::to_string(height) + " screen");
    const auto firstBytes = ReadFileBytes(ours);
    CHECK_EQ(DesktopValue("Wallpaper"), Narrow(ours));
    CHECK_EQ(DesktopValue("WallpaperStyle"), std::string("0"));
    CHECK_EQ(DesktopValue("TileWallpaper"), std::string("0"));
    CHECK_EQ(GetText(RequireControl(main, "Edit1e")), Narrow(images[0]));

    CHECK_EQ(Click(change), Delivery::Handled);
    // The portrait image is fitted to the height... of a landscape screen its
    // width is smaller than the screen's, so it is fitted to the width.
    const auto second = BitmapSize(ours);
    CHECK_MSG(second && second->width == width, "second wallpaper is " + Describe(second));
    CHECK_EQ(ReadFileBytes(old), firstBytes);
    CHECK_EQ(DesktopValue("PrevWallpaper"), Narrow(old));
    CHECK_EQ(GetText(RequireControl(main, "Edit1b")), Narrow(ours));
    CHECK_EQ(GetText(RequireControl(main, "Edit2b")), Narrow(old));
    CHECK_EQ(GetText(RequireControl(main, "Edit1e")), Narrow(images[1]));
    CHECK_EQ(GetText(RequireControl(main, "Edit2e")), Narrow(images[0]));
    CHECK_EQ(IniValue(app.Path("Rotapix.ini"), "Beallitasok", "Jelenlegi kep index"), std::string("1"));
    CHECK_EQ(IniValue(app.Path("Rotapix.ini"), "Beallitasok", "Elozo kep index"), std::string("0"));

    // The desktop as the user sees it, with the window out of the way.
    PostMessageW(main, WM_SYSCOMMAND, SC_MINIMIZE, 0);
    WaitUntil([main] { return !IsVisible(main); }, 5000);
    run.Screenshot("desktop");
}

// The next image of the list is spoilt after the list was made: a change
// that cannot decode it leaves both bitmaps and the registry as they were
// and drops the image from the list, without a word.
E2E_SCENARIO(change_decode_fails) {
    ProgramUnderTest app(run.GetOptions().exe, run.Name());
    app.WriteFile("Rotapix.ini", "[Beallitasok]\r\nNyelv=2\r\nEffekt=17\r\n");
    const std::vector<std::wstring> images = WriteImageList(
        app, {{"a.jpg", PhotoJpeg(640, 480, 1)}, {"b.jpg", PhotoJpeg(480, 640, 2)}, {"c.jpg", PhotoJpeg(640, 480, 3)}});
    Process& rotapix = app.Start();
    HWND main = RequireMainWindow(run, rotapix);
    HWND change = RequireControl(main, "ValtKovetkezo1");
    CHECK_EQ(Click(change), Delivery::Handled);
    CHECK_EQ(Click(change), Delivery::Handled);
    const std::wstring ours = WindowsFile(L"OrvaniWall.bmp");
    const std::wstring old = WindowsFile(L"OldWall.bmp");
    const auto current = ReadFileBytes(ours);
    const auto previous = ReadFileBytes(old);
    REQUIRE_MSG(current && previous, "two changes left no current and previous bitmap");
    const auto wallpaper = DesktopValue("Wallpaper");
    const auto previousWallpaper = DesktopValue("PrevWallpaper");
    app.WriteFile("c.jpg", UndecodableJpeg(640, 480, 3));

    CHECK_EQ(Click(change), Delivery::Handled);
    CHECK_MSG(ReadFileBytes(ours) == current, "our bitmap changed");
    CHECK_MSG(ReadFileBytes(old) == previous, "the previous bitmap changed");
    CHECK_EQ(DesktopValue("Wallpaper"), wallpaper);
    CHECK_EQ(DesktopValue("PrevWallpaper"), previousWallpaper);
    CHECK_EQ(GetText(RequireControl(main, "Edit1e")), Narrow(images[1]));
    CHECK_EQ(GetText(RequireControl(main, "Label5")), "2");
    CHECK_EQ(IniValue(app.Path("Rotapix.ini"), "Beallitasok", "Jelenlegi kep index"), std::string("1"));
    CHECK(Responds(main));

    // The next change keeps the last good bitmap as the previous one.
    CHECK_EQ(Click(change), Delivery::Handled);
    CHECK_MSG(ReadFileBytes(old) == current, "the last good bitmap is not the previous one");
    CHECK_EQ(DesktopValue("Wallpaper"), Narrow(ours));
}

// Started with ROTAPIX_TRACE naming a file, the program writes the steps of
// each change there with their times, the bitmap's arrival among them.
E2E_SCENARIO(change_trace) {
    ProgramUnderTest app(run.GetOptions().exe, run.Name());
    app.WriteFile("Rotapix.ini", "[Beallitasok]\r\nNyelv=2\r\nEffekt=17\r\n");
    WriteImageList(app, {{"a.jpg", PhotoJpeg(640, 480, 1)}, {"b.jpg", PhotoJpeg(480, 640, 2)}});
    const std::wstring trace = app.Path("trace.txt");
    SetEnvironmentVariableW(L"ROTAPIX_TRACE", trace.c_str());
    Process& rotapix = app.Start();
    SetEnvironmentVariableW(L"ROTAPIX_TRACE", nullptr);  // for the programs started after it
    HWND main = RequireMainWindow(run, rotapix);
    CHECK_EQ(Click(RequireControl(main, "ValtKovetkezo1")), Delivery::Handled);
    const std::string text = ReadFileBytes(trace).value_or("");
    const size_t start = text.find("> ValtKovetkezo1Click");
    const size_t bitmap = text.find("* bitmap in place", start);
    const size_t end = text.find("< ValtKovetkezo1Click", bitmap);
    CHECK_MSG(start != std::string::npos && bitmap != std::string::npos && end != std::string::npos,
              "the trace holds no change with its bitmap: " + Quote(text.substr(0, 400)));
}

// The countdown comes to an image that cannot be decoded: it leaves the list
// without a word, the desktop keeps the last good bitmap, and the countdown
// goes on. The main window stays hidden, so no thumbnail is asked for: the
// thumbnail view would drop the image first.
E2E_SCENARIO(countdown_undecodable_image) {
    ProgramUnderTest app(run.GetOptions().exe, run.Name());
    app.WriteFile("Rotapix.ini", "[Beallitasok]\r\nNyelv=2\r\nEffekt=17\r\nIdozito=1\r\nIdo=0:00:02\r\nFoablak=0\r\n");
    WriteImageList(app, {{"good.jpg", PhotoJpeg(640, 480, 1)}, {"bad.jpg", UndecodableJpeg(640, 480, 2)}});
    // Our bitmap appears with the first change, which applies good.jpg: its
    // bitmap is what the desktop keeps.
    const std::wstring ours = WindowsFile(L"OrvaniWall.bmp");
    DeleteFileW(ours.c_str());
    Process& rotapix = app.Start();
    HWND main = nullptr;
    REQUIRE(WaitUntil([&] { return (main = FindTopLevelWindow(rotapix.Id(), kMainWindowClass)) != nullptr; }, 10000));
    std::optional<std::string> good;
    REQUIRE_MSG(WaitUntil([&] { return (good = ReadFileBytes(ours)).has_value(); }, 15000, 100),
                "the countdown did not apply good.jpg");

    const auto listed = [&] {
        const auto bytes = ReadFileBytes(app.Path("lista.bin"));
        return bytes ? core::listfile::ReadListFile(*bytes).list.items.size() : size_t{0};
    };
    CHECK_MSG(WaitUntil([&] { return listed() == 1; }, 15000, 100), "bad.jpg was not removed from the list");
    CHECK_MSG(!WaitForMessageBox(rotapix.Id(), "Rotapix", 1000), "a message box opened");
    // good.jpg again at the next zero gives the same bitmap; in between the
    // file may be replaced for a moment.
    CHECK_MSG(WaitUntil([&] { return ReadFileBytes(ours) == good; }, 5000), "the desktop lost the last good bitmap");
    CHECK_EQ(DesktopValue("Wallpaper"), Narrow(ours));
    CHECK_EQ(GetText(RequireControl(main, "Label5")), "1");
    CHECK(!IsVisible(main));
    CHECK(Responds(main));
}

E2E_SCENARIO(countdown) {
    ProgramUnderTest app(run.GetOptions().exe, run.Name());
    // A two-second interval, in the long time format every locale reads.
    app.WriteFile("Rotapix.ini", "[Beallitasok]\r\nNyelv=2\r\nEffekt=17\r\nNaplo=1\r\nIdo=0:00:02\r\n");
    WriteImageList(
        app, {{"a.jpg", PhotoJpeg(640, 480, 1)}, {"b.jpg", PhotoJpeg(640, 480, 2)}, {"c.jpg", PhotoJpeg(640, 480, 3)}});
    Process& rotapix = app.Start();
    HWND main = RequireMainWindow(run, rotapix);
    const std::wstring ini = app.Path("Rotapix.ini");
    CHECK_EQ(Click(RequireControl(main, "Idozito")), Delivery::Handled);
    HWND countdown = RequireControl(main, "ido2");
    bool counted = false;
    const bool twice = WaitUntil(
        [&] {
            if (GetText(countdown) == "00:00:01") counted = true;
            return IniValue(ini, "Beallitasok", "Jelenlegi kep index") == std::string("1");
        },
        15000, 100);
    CHECK_MSG(twice, "the countdown did not change the wallpaper twice");
    CHECK(counted);
    CHECK_EQ(IniValue(ini, "Beallitasok", "Elozo kep index"), std::string("0"));
    CHECK_EQ(DesktopValue("Wallpaper"), Narrow(WindowsFile(L"OrvaniWall.bmp")));
    CHECK_MSG(Contains(GetText(RequireControl(main, "logmemo1")), " - Timer is restarted: Timer1"),
              "no log line of the restart");

    CHECK_EQ(Click(RequireControl(main, "IdozitoStop")), Delivery::Handled);
    CHECK_EQ(GetText(countdown), "");
    const auto before = IniValue(ini, "Beallitasok", "Jelenlegi kep index");
    CHECK_EQ(Click(RequireControl(main, "ValtKovetkezo1")), Delivery::Handled);
    CHECK_EQ(GetText(countdown), "00:00:00");
    CHECK_MSG(IniValue(ini, "Beallitasok", "Jelenlegi kep index") != before, "the change by hand did not apply");
}

// Needs two monitors side by side: 1280 x 800 and 1024 x 768 to its right.
E2E_SCENARIO(two_monitors) {
    ProgramUnderTest app(run.GetOptions().exe, run.Name());
    app.WriteFile("Rotapix.ini", "[Beallitasok]\r\nNyelv=2\r\nEffekt=17\r\n");
    WriteImageList(app, {{"wide.jpg", PhotoJpeg(1920, 1080, 9)}, {"wide2.jpg", PhotoJpeg(1920, 1080, 10)}});
    Process& rotapix = app.Start();
    HWND main = RequireMainWindow(run, rotapix);
    REQUIRE_MSG(SelectPage(main, "aop1"), "program settings page does not show");
    const std::string first = GetText(RequireControl(main, "org4#0"));
    const std::string second = GetText(RequireControl(main, "org4#1"));
    CHECK_MSG(EndsWith(first, " - 1280 x 800") && first.rfind("1 - ", 0) == 0, "first monitor item " + Quote(first));
    CHECK_MSG(EndsWith(second, " - 1024 x 768") && second.rfind("2 - ", 0) == 0,
              "second monitor item " + Quote(second));

    CHECK_EQ(Click(RequireControl(main, "org4#1")), Delivery::Handled);
    CHECK_EQ(IniValue(app.Path("Rotapix.ini"), "Beallitasok", "Monitor"), std::string("1"));
    CHECK_EQ(Click(RequireControl(main, "ValtKovetkezo1")), Delivery::Handled);
    // 16:9 on the 4:3 second monitor: fitted to its height, cropped at the sides.
    const auto size = BitmapSize(WindowsFile(L"OrvaniWall.bmp"));
    CHECK_MSG(size && size->width == 1365 && size->height == 768, "wallpaper is " + Describe(size));
    run.Screenshot("two-monitors");
}

// Needs one 3840 x 2160 monitor: a 24-megapixel photo is fitted to its
// width and cropped top and bottom.
E2E_SCENARIO(monitor_4k) {
    REQUIRE_MSG(GetSystemMetrics(SM_CXSCREEN) == 3840 && GetSystemMetrics(SM_CYSCREEN) == 2160,
                "the screen is " + std::to_string(GetSystemMetrics(SM_CXSCREEN)) + " x " +
                    std::to_string(GetSystemMetrics(SM_CYSCREEN)) + ", not 3840 x 2160");
    ProgramUnderTest app(run.GetOptions().exe, run.Name());
    app.WriteFile("Rotapix.ini", "[Beallitasok]\r\nNyelv=2\r\nEffekt=17\r\n");
    WriteImageList(app, {{"photo.jpg", PhotoJpeg(6000, 4000, 11)}});
    Process& rotapix = app.Start();
    HWND main = RequireMainWindow(run, rotapix);
    // The change may take longer than a click is given on a busy machine.
    CHECK(Click(RequireControl(main, "ValtKovetkezo1")) != Delivery::DialogOpened);
    std::optional<core::imaging::Size> size;
    const bool rendered = WaitUntil(
        [&] {
            size = BitmapSize(WindowsFile(L"OrvaniWall.bmp"));
            return size && size->width == 3840 && size->height == 2560;
        },
        30000, 200);
    CHECK_MSG(rendered, "wallpaper is " + Describe(size));
    CHECK_EQ(IniValue(app.Path("Rotapix.ini"), "Beallitasok", "Jelenlegi kep index"), std::string("0"));
    CHECK_MSG(WaitUntil([&] { return DesktopValue("Wallpaper") == Narrow(WindowsFile(L"OrvaniWall.bmp")); }, 5000),
              "the registry does not name our bitmap");
    // The completing step loads the new bitmap for the overlay and makes the
    // system call after the registry is written.
    CHECK_MSG(WaitUntil([&] { return Responds(main); }, 30000, 200), "the program does not answer after the change");
}

}  // namespace rotapix::e2e
