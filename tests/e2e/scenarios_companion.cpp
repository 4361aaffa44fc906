// The companion window at the tray, its buttons, start with Windows (also
// refused by the system), and the taskbar buttons that Wine does not show
// (nothing may break).

#include <windows.h>
#include <sddl.h>
#include <shellapi.h>

#include <cstdint>
#include <stdexcept>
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
#include "window_lookup.h"

namespace rotapix::e2e {
namespace {

constexpr wchar_t kApplicationClass[] = L"TApplication";
// The tray icon's callback message to the application window.
constexpr UINT kTrayCallback = WM_APP + 0x100;
const std::string kRunKey = "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Run";

// Short fades, English texts, three different pictures.
const char kSettings[] = "[Beallitasok]\r\nNyelv=2\r\nEffekt=1\r\nKisablak sebesseg=20\r\n";

std::vector<FixtureImage> ThreeImages() {
    return {
        {"a.jpg", PhotoJpeg(640, 480, 1)}, {"b.jpg", PhotoJpeg(480, 640, 2, true)}, {"c.jpg", PhotoJpeg(640, 400, 3)}};
}

bool Shows(HWND window, unsigned timeout_ms) {
    return WaitUntil([&] { return IsVisible(window); }, timeout_ms);
}
bool Hides(HWND window, unsigned timeout_ms) {
    return WaitUntil([&] { return !IsVisible(window); }, timeout_ms);
}

void TrayEvent(HWND application, UINT event) {
    PostMessageW(application, kTrayCallback, 1, event);
}

// Where the companion window's bottom-right corner belongs: 4 pixels from
// the taskbar, 4 pixels inside the screen's corner next to the tray.
POINT ExpectedCorner(const APPBARDATA& taskbar, int width, int height) {
    const RECT& r = taskbar.rc;
    switch (taskbar.uEdge) {
        case ABE_LEFT: return {width + r.right + 4, r.bottom - 4};
        case ABE_TOP: return {r.right - 4, height + r.bottom + 4};
        case ABE_RIGHT: return {r.left - 4, r.bottom - 4};
        default: return {r.right - 4, r.top - 4};
    }
}

// A sum over the pixels a control shows on the screen now.
uint64_t PixelSum(HWND control) {
    RECT r{};
    GetWindowRect(control, &r);
    const int width = r.right - r.left, height = r.bottom - r.top;
    HDC screen = GetDC(nullptr);
    HDC memory = CreateCompatibleDC(screen);
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(memory, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    HGDIOBJ previous = SelectObject(memory, bitmap);
    BitBlt(memory, 0, 0, width, height, screen, r.left, r.top, SRCCOPY);
    GdiFlush();
    uint64_t sum = 0;
    const auto* pixels = static_cast<const uint32_t*>(bits);
    for (long i = 0; pixels && i < static_cast<long>(width) * height; ++i) sum = sum * 31 + (pixels[i] & 0x00FFFFFF);
    SelectObject(memory, previous);
    DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(nullptr, screen);
    return sum;
}

// The current user's Run key refuses to change its values for as long as
// this lives: denied to everyone, as a policy would have it.
class FrozenRunKey {
public:
    FrozenRunKey() {
        if (RegOpenKeyExW(HKEY_CURRENT_USER, Widen(kRunKey).c_str(), 0, READ_CONTROL | WRITE_DAC, &key_) != 0)
            throw std::runtime_error("cannot open the Run key");
        DWORD size = 0;
        RegGetKeySecurity(key_, DACL_SECURITY_INFORMATION, nullptr, &size);
        saved_.resize(size);
        if (RegGetKeySecurity(key_, DACL_SECURITY_INFORMATION, saved_.data(), &size) != 0)
            throw std::runtime_error("cannot read the Run key's security");
        PSECURITY_DESCRIPTOR frozen = nullptr;
        if (!ConvertStringSecurityDescriptorToSecurityDescriptorW(L"D:(D;;0x2;;;WD)(A;;KA;;;WD)", SDDL_REVISION_1,
                                                                  &frozen, nullptr))
            ThrowLastError("cannot make a security descriptor");
        const LONG set = RegSetKeySecurity(key_, DACL_SECURITY_INFORMATION, frozen);
        LocalFree(frozen);
        if (set != 0) throw std::runtime_error("cannot freeze the Run key");
    }
    ~FrozenRunKey() {
        RegSetKeySecurity(key_, DACL_SECURITY_INFORMATION, saved_.data());
        RegCloseKey(key_);
    }
    FrozenRunKey(const FrozenRunKey&) = delete;
    FrozenRunKey& operator=(const FrozenRunKey&) = delete;

private:
    HKEY key_ = nullptr;
    std::vector<BYTE> saved_;
};

struct Windows {
    HWND main;
    HWND companion;
    HWND application;
};

// The program with three images; its companion window shows at start by
// itself and has faded out again.
Windows StartQuiet(ScenarioRun& run, Process& rotapix) {
    HWND main = RequireMainWindow(run, rotapix);
    HWND companion = FindTopLevelWindow(rotapix.Id(), kCompanionWindowClass);
    HWND application = FindTopLevelWindow(rotapix.Id(), kApplicationClass);
    if (!companion || !application) {
        run.Fail(__FILE__, __LINE__, "no companion or application window");
        throw ScenarioAborted{};
    }
    // Away from the tray corner, so the window is not kept by the cursor.
    SetCursorPos(10, 10);
    Shows(companion, 5000);
    if (!Hides(companion, 15000)) {
        run.Fail(__FILE__, __LINE__, "the companion window shown at start does not hide");
        throw ScenarioAborted{};
    }
    return {main, companion, application};
}

// A click on the tray icon shows the window; the cursor then rests over it,
// which keeps it.
bool ClickTrayAndHold(const Windows& w) {
    TrayEvent(w.application, WM_LBUTTONDOWN);
    TrayEvent(w.application, WM_LBUTTONUP);
    if (!Shows(w.companion, 2000)) return false;
    RECT shown{};
    GetWindowRect(w.companion, &shown);
    SetCursorPos((shown.left + shown.right) / 2, (shown.top + shown.bottom) / 2);
    return true;
}

}  // namespace

E2E_SCENARIO(companion_shows_at_the_tray) {
    ProgramUnderTest app(run.GetOptions().exe, run.Name());
    app.WriteFile("Rotapix.ini", kSettings);
    WriteImageList(app, ThreeImages());
    Process& rotapix = app.Start();
    const Windows w = StartQuiet(run, rotapix);

    APPBARDATA taskbar{};
    taskbar.cbSize = sizeof taskbar;
    REQUIRE_MSG(SHAppBarMessage(ABM_GETTASKBARPOS, &taskbar), "the shell tells no taskbar position");

    // The mouse rests on the tray icon: the window shows after the delay.
    // The shell reports a move over the icon; a cursor that stays where it
    // was rests on it.
    TrayEvent(w.application, WM_MOUSEMOVE);
    REQUIRE_MSG(Shows(w.companion, 5000), "hovering the tray icon shows no companion window");
    run.Screenshot("hover");
    RECT shown{};
    GetWindowRect(w.companion, &shown);
    const POINT corner = ExpectedCorner(taskbar, shown.right - shown.left, shown.bottom - shown.top);
    CHECK_EQ(shown.right, corner.x);
    CHECK_EQ(shown.bottom, corner.y);
    CHECK_MSG(GetWindowLongPtrW(w.companion, GWL_EXSTYLE) & WS_EX_TOPMOST, "the companion window is not on top");
    CHECK_MSG(GetForegroundWindow() != w.companion, "the companion window took the foreground");
    // It fades out by itself once the cursor is elsewhere.
    CHECK_MSG(Hides(w.companion, 8000), "the companion window stays");

    // A click shows it at once.
    TrayEvent(w.application, WM_LBUTTONDOWN);
    TrayEvent(w.application, WM_LBUTTONUP);
    CHECK_MSG(Shows(w.companion, 2000), "a click on the tray icon shows no companion window");
    // The close box fades it out and the program goes on.
    PostMessageW(w.companion, WM_CLOSE, 0, 0);
    CHECK_MSG(Hides(w.companion, 3000), "the close box does not hide the companion window");
    CHECK_MSG(rotapix.Running() && Responds(w.main), "the program ended or hangs after the close box");
}

// A fade of 2020 steps lasts about two seconds, the program answering all
// the while; the window stays under the cursor and goes once the cursor has
// left, though nothing else of the program's gets a message then.
E2E_SCENARIO(companion_fades_in_time_and_goes_when_the_cursor_leaves) {
    ProgramUnderTest app(run.GetOptions().exe, run.Name());
    app.WriteFile("Rotapix.ini", "[Beallitasok]\r\nNyelv=2\r\nKisablak sebesseg=2020\r\n");
    WriteImageList(app, ThreeImages());
    Process& rotapix = app.Start();
    const Windows w = StartQuiet(run, rotapix);

    TrayEvent(w.application, WM_LBUTTONDOWN);
    TrayEvent(w.application, WM_LBUTTONUP);
    REQUIRE_MSG(Shows(w.companion, 2000), "a click on the tray icon shows no companion window");
    RECT shown{};
    GetWindowRect(w.companion, &shown);
    SetCursorPos((shown.left + shown.right) / 2, (shown.top + shown.bottom) / 2);
    bool partly = false, answered = true;
    const bool opaque = WaitUntil(
        [&] {
            BYTE alpha = 0;
            DWORD flags = 0;
            GetLayeredWindowAttributes(w.companion, nullptr, &alpha, &flags);
            partly = partly || (alpha > 0 && alpha < 255);
            answered = answered && Responds(w.main);
            return alpha == 255;
        },
        10000, 20);
    CHECK_MSG(opaque, "the companion window never became opaque");
    CHECK_MSG(partly, "no step of the fade was ever seen: it did not take its time");
    CHECK_MSG(answered, "the program did not answer during the fade");

    // Kept under the cursor well past the hide delay.
    Sleep(2500);
    CHECK_MSG(IsVisible(w.companion), "the companion window went with the cursor over it");
    SetCursorPos(10, 10);
    CHECK_MSG(Hides(w.companion, 8000), "the companion window stays after the cursor has left");
}

E2E_SCENARIO(companion_buttons_change_and_next) {
    ProgramUnderTest app(run.GetOptions().exe, run.Name());
    app.WriteFile("Rotapix.ini", kSettings);
    WriteImageList(app, ThreeImages());
    Process& rotapix = app.Start();
    const Windows w = StartQuiet(run, rotapix);

    REQUIRE_MSG(ClickTrayAndHold(w), "a click on the tray icon shows no companion window");
    // Delete and Exit look different, also with the tips off.
    CHECK_MSG(PixelSum(RequireControl(w.companion, "Delete1")) != PixelSum(RequireControl(w.companion, "Kilepes1")),
              "Delete and Exit show the same picture");

    HWND preview = RequireControl(w.companion, "KovImage1");
    HWND nextName = RequireControl(w.main, "Label9");
    const std::string firstNext = GetText(nextName);
    const uint64_t firstPicture = PixelSum(preview);
    CHECK_EQ(Click(RequireControl(w.companion, "Masik1")), Delivery::Handled);
    CHECK_MSG(GetText(nextName) != firstNext, "Next chose no other next image: " + Quote(firstNext));
    CHECK_MSG(WaitUntil([&] { return PixelSum(preview) != firstPicture; }, 3000),
              "Next left the companion window's picture as it was");
    run.Screenshot("next");

    const std::string next = GetText(nextName);
    CHECK_EQ(Click(RequireControl(w.companion, "HintValt1")), Delivery::Handled);
    const std::wstring wallpaper = [] {
        wchar_t folder[MAX_PATH] = {};
        GetWindowsDirectoryW(folder, MAX_PATH);
        return std::wstring(folder) + L"\\OrvaniWall.bmp";
    }();
    CHECK_MSG(WaitUntil(
                  [&] {
                      return RegistryString(HKEY_CURRENT_USER, "Control Panel\\Desktop", "Wallpaper") ==
                             Narrow(wallpaper);
                  },
                  10000),
              "Change set no wallpaper");
    CHECK_MSG(FileExists(wallpaper), "Change wrote no wallpaper bitmap");
    // The image applied was the next one; the window shows the one after.
    CHECK_MSG(WaitUntil([&] { return GetText(nextName) != next; }, 5000), "Change chose no new next image");
    CHECK_MSG(Responds(w.main) && IsVisible(w.companion), "the companion window went away during the change");
}

// While the resource panel runs, the companion window's title bar shows the
// program's memory and the processor load; switching the panel off empties
// it at once.
E2E_SCENARIO(companion_caption_follows_the_resource_panel) {
    ProgramUnderTest app(run.GetOptions().exe, run.Name());
    app.WriteFile("Rotapix.ini", std::string(kSettings) + "CPU frissites=1000\r\n");
    WriteImageList(app, ThreeImages());
    Process& rotapix = app.Start();
    const Windows w = StartQuiet(run, rotapix);
    REQUIRE_MSG(SelectPage(w.main, "aop1"), "program settings page does not show");
    HWND panelBox = RequireControl(w.main, "ocb9");

    REQUIRE_MSG(ClickTrayAndHold(w), "a click on the tray icon shows no companion window");

    CHECK_EQ(Click(panelBox), Delivery::Handled);
    const auto withLoad = [&] {
        const std::string caption = GetText(w.companion);
        return StartsWith(caption, "Rotapix: ") && Contains(caption, " KByte - CPU: ") && caption.back() == '%';
    };
    CHECK_MSG(WaitUntil(withLoad, 5000), "no memory and load in the title: " + Quote(GetText(w.companion)));
    run.Screenshot("caption");

    CHECK_EQ(Click(panelBox), Delivery::Handled);
    CHECK_EQ(GetText(w.companion), "");
}

E2E_SCENARIO(autostart_writes_and_deletes_the_run_value) {
    HKEY run_key = nullptr;
    RegCreateKeyExW(HKEY_CURRENT_USER, Widen(kRunKey).c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &run_key,
                    nullptr);
    RegDeleteValueW(run_key, L"Orvani");
    RegCloseKey(run_key);
    // The value an older version left machine-wide.
    HKEY machine_key = nullptr;
    const wchar_t old_value[] = L"C:\\old\\Rotapix.exe";
    RegCreateKeyExW(HKEY_LOCAL_MACHINE, Widen(kRunKey).c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &machine_key,
                    nullptr);
    RegSetValueExW(machine_key, L"Sarvelo", 0, REG_SZ, reinterpret_cast<const BYTE*>(old_value), sizeof old_value);
    RegCloseKey(machine_key);

    ProgramUnderTest app(run.GetOptions().exe, run.Name());
    app.WriteFile("Rotapix.ini", "[Beallitasok]\r\nNyelv=2\r\n");
    WriteImageList(app, {{"a.jpg", PhotoJpeg(320, 240, 1)}});
    Process& rotapix = app.Start();
    HWND main = RequireMainWindow(run, rotapix);
    // The first start stores the theme and the priority it applied.
    CHECK_EQ(IniValue(app.Path("Rotapix.ini"), "Beallitasok", "Tema"), std::string("0"));
    CHECK_EQ(IniValue(app.Path("Rotapix.ini"), "Beallitasok", "Prioritas"), std::string("1"));

    REQUIRE_MSG(SelectPage(main, "aop1"), "program settings page does not show");
    HWND autostart = RequireControl(main, "ocb1");
    CHECK_MSG(!IsChecked(autostart), "start with Windows is ticked with no Run value");
    CHECK_EQ(Click(autostart), Delivery::Handled);
    // Quoted: the program's folder may hold blanks.
    CHECK_EQ(RegistryString(HKEY_CURRENT_USER, kRunKey, "Orvani"), "\"" + Narrow(app.Path("Rotapix.exe")) + "\"");
    CHECK_EQ(RegistryString(HKEY_LOCAL_MACHINE, kRunKey, "Sarvelo"), std::nullopt);
    CHECK_EQ(Click(autostart), Delivery::Handled);
    CHECK_EQ(RegistryString(HKEY_CURRENT_USER, kRunKey, "Orvani"), std::nullopt);

    // Refused by the system: the box goes back, and the user learns why.
    {
        const FrozenRunKey frozen;
        CHECK_EQ(Click(autostart), Delivery::DialogOpened);
        HWND box = WaitForMessageBox(rotapix.Id(), "Rotapix", 5000);
        if (CHECK_MSG(box, "no message about the refused Run value")) {
            CHECK_EQ(MessageBoxText(box), std::string("Windows did not let the program write its start-up entry (the "
                                                      "Run key of the registry), so it does not start with Windows."));
            run.Screenshot("autostart-refused", box);
            CHECK(PressButton(box, IDOK));
        }
        CHECK_MSG(WaitUntil([&] { return !IsChecked(autostart); }, 5000), "start with Windows stays ticked");
        CHECK_EQ(RegistryString(HKEY_CURRENT_USER, kRunKey, "Orvani"), std::nullopt);
    }

    // The priority list sets the process's class.
    CHECK_EQ(SelectComboItem(RequireControl(main, "cbpr1"), 2), Delivery::Handled);
    CHECK_EQ(IniValue(app.Path("Rotapix.ini"), "Beallitasok", "Prioritas"), std::string("2"));
    HANDLE process = OpenProcess(PROCESS_QUERY_INFORMATION, FALSE, rotapix.Id());
    CHECK_EQ(GetPriorityClass(process), static_cast<DWORD>(HIGH_PRIORITY_CLASS));
    CloseHandle(process);
    // Another theme recolours; nothing else to see but that it is stored.
    CHECK_EQ(SelectComboItem(RequireControl(main, "cbs1"), 6), Delivery::Handled);
    CHECK_EQ(IniValue(app.Path("Rotapix.ini"), "Beallitasok", "Tema"), std::string("6"));
    CHECK_MSG(Responds(main), "the program hangs after the options");
}

}  // namespace rotapix::e2e
