// The pause rules: a full-screen window in front, a listed program running
// and the monitor switched off stop the countdown, and their end starts it
// again.

#include <windows.h>

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "checks.h"
#include "control_actions.h"
#include "fixtures.h"
#include "main_window.h"
#include "program_under_test.h"
#include "scenario.h"
#include "text.h"
#include "wait_until.h"
#include "win32.h"
#include "window_lookup.h"

namespace rotapix::e2e {
namespace {

// The watch looks every 5 s; a little more for the look itself under load.
constexpr unsigned kFullScreenLookMs = 7000;
// This margin pairs with Jatek frissites=1000 in pause_listed_program; changing that interval
// changes what this must allow.
constexpr unsigned kProgramLookMs = 4000;  // the program watch looks every second here
// Long enough for the countdown to show two more seconds.
constexpr unsigned kTicksMs = 2500;

// The driver's own messages, handled while it waits, so that the windows
// it shows stay responsive.
void PumpMessages() {
    // Drains this thread's queue without blocking, so windows the driver created are painted and
    // answered while it polls.
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

// Works like WaitUntil but pumps before each check. It is needed wherever the driver owns a
// window, such as the full-screen window, that must stay responsive while the program inspects it.
bool WaitPumping(const std::function<bool()>& condition, unsigned timeout_ms) {
    return WaitUntil(
        [&] {
            PumpMessages();
            return condition();
        },
        timeout_ms);
}

// A borderless window over the whole primary screen, as a game or a video
// player in full screen shows.
class FullScreenWindow {
public:
    FullScreenWindow() {
        WNDCLASSW type{};
        type.lpfnWndProc = DefWindowProcW;
        type.hInstance = GetModuleHandleW(nullptr);
        type.hbrBackground = static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
        type.lpszClassName = L"RotapixE2EFullScreen";
        // On a second construction, registration fails because the class already exists, and
        // creation still uses the registered class.
        RegisterClassW(&type);
        // A topmost popup with no caption or border, sized to the primary screen from 0,0, so it
        // covers that monitor entirely.
        hwnd_ = CreateWindowExW(WS_EX_TOPMOST, type.lpszClassName, L"Full screen", WS_POPUP | WS_VISIBLE, 0, 0,
                                GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN), nullptr, nullptr,
                                type.hInstance, nullptr);
        if (!hwnd_) ThrowLastError("cannot create the full-screen window");
        // Brought to the front, because the rule looks at the window in front.
        SetForegroundWindow(hwnd_);
        PumpMessages();
    }
    // Closing on destruction means that leaving the enclosing scope ends the full-screen state.
    ~FullScreenWindow() { Close(); }
    FullScreenWindow(const FullScreenWindow&) = delete;
    FullScreenWindow& operator=(const FullScreenWindow&) = delete;

    HWND Handle() const { return hwnd_; }
    // Can be called repeatedly: after the first call the handle is null, and later calls only
    // pump.
    void Close() {
        if (hwnd_) DestroyWindow(hwnd_);
        hwnd_ = nullptr;
        PumpMessages();
    }

private:
    HWND hwnd_ = nullptr;
};

// This driver copied into the program's folder under another name and
// started idle, as the program of the user's list.
class ListedProgram {
public:
    // Copies the driver's own executable into the program folder under the given name and starts
    // the copy with --idle and no console. A process with that image name then runs.
    ListedProgram(const ProgramUnderTest& app, const std::string& name) {
        wchar_t self[MAX_PATH] = {};
        GetModuleFileNameW(nullptr, self, MAX_PATH);
        const std::wstring copy = app.Path(name);
        // FALSE lets an earlier copy be overwritten.
        if (!CopyFileW(self, copy.c_str(), FALSE)) ThrowLastError("cannot copy the driver as " + name);
        std::wstring command = L"\"" + copy + L"\" --idle";
        STARTUPINFOW startup{};
        startup.cb = sizeof startup;
        PROCESS_INFORMATION info{};
        if (!CreateProcessW(copy.c_str(), command.data(), nullptr, nullptr, FALSE, CREATE_NO_WINDOW, nullptr, nullptr,
                            &startup, &info))
            ThrowLastError("cannot start " + name);
        // Only the process handle is kept; the thread handle is closed at once.
        CloseHandle(info.hThread);
        process_.reset(info.hProcess);
    }
    ~ListedProgram() { End(); }
    ListedProgram(const ListedProgram&) = delete;
    ListedProgram& operator=(const ListedProgram&) = delete;

    // Terminates the process and waits up to 5 s for it to exit, so it is gone before the
    // program's next look. Calling this again does nothing.
    void End() {
        if (!process_) return;
        TerminateProcess(process_.get(), 0);
        WaitForSingleObject(process_.get(), 5000);
        process_.reset();
    }

private:
    UniqueHandle process_;
};

std::string ListBoxItem(HWND list, int index) {
    const auto length = SendMessageW(list, LB_GETTEXTLEN, static_cast<WPARAM>(index), 0);
    // A bad index gives a negative length, which yields an empty string.
    if (length < 0) return {};
    // One extra character for the terminator LB_GETTEXT writes; it is trimmed off below.
    std::wstring text(static_cast<size_t>(length) + 1, L'\0');
    SendMessageW(list, LB_GETTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text.data()));
    text.resize(static_cast<size_t>(length));
    return Narrow(text);
}

// Selects the items of a list box of several selected items as the user
// would: the selection, then its change notification to the list's parent.
Delivery SelectListItems(HWND list, const std::vector<int>& items) {
    // An index of -1 applies to every item, so all selections are cleared first.
    SendMessageW(list, LB_SETSEL, FALSE, -1);
    for (const int item : items) SendMessageW(list, LB_SETSEL, TRUE, item);
    // Selections made with LB_SETSEL raise no LBN_SELCHANGE, so the driver sends the notification
    // to the parent itself.
    const WPARAM command = MAKEWPARAM(GetDlgCtrlID(list), LBN_SELCHANGE);
    DWORD_PTR result = 0;
    // The send gives up after 5 s, or at once if the program hangs, and reports TimedOut.
    return SendMessageTimeoutW(GetParent(list), WM_COMMAND, command, reinterpret_cast<LPARAM>(list), SMTO_ABORTIFHUNG,
                               5000, &result)
               ? Delivery::Handled
               : Delivery::TimedOut;
}

// The countdown's display changes within a few ticks.
bool Counting(HWND countdown) {
    // Snapshots the text and waits up to kTicksMs for any change. A false result means the
    // countdown stood still for 2.5 s, which callers read as paused.
    const std::string before = GetText(countdown);
    return WaitPumping([&] { return GetText(countdown) != before; }, kTicksMs);
}

// A power-setting notification of the monitor's state, sent to the main
// window as the system sends it: the setting lies in the program's memory.
bool SendMonitorPower(DWORD process_id, HWND main, DWORD state) {
    // Opened only with the rights needed to allocate and write memory in the program.
    UniqueHandle process(OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_WRITE, FALSE, process_id));
    if (!process) return false;
    // GUID_MONITOR_POWER_ON
    constexpr GUID kMonitorPowerOn{0x02731015, 0x4510, 0x4526, {0x99, 0xE6, 0xE5, 0xA1, 0x7E, 0xBD, 0x1A, 0xEA}};
    // DataLength is 4. Only the header up to Data is copied, and then the DWORD is appended, so
    // the buffer is exactly the header plus the state.
    POWERBROADCAST_SETTING setting{kMonitorPowerOn, sizeof state, {}};
    std::string bytes(reinterpret_cast<const char*>(&setting), offsetof(POWERBROADCAST_SETTING, Data));
    bytes.append(reinterpret_cast<const char*>(&state), sizeof state);
    // The lParam is dereferenced inside the program, so the setting must live in the program's
    // memory.
    void* remote = VirtualAllocEx(process.get(), nullptr, bytes.size(), MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE);
    if (!remote) return false;
    // The message is sent only if the write succeeded. The send is synchronous, so the memory is
    // in use only until it returns.
    const bool sent = WriteProcessMemory(process.get(), remote, bytes.data(), bytes.size(), nullptr) &&
                      SendMessageTimeoutW(main, WM_POWERBROADCAST, PBT_POWERSETTINGCHANGE,
                                          reinterpret_cast<LPARAM>(remote), SMTO_ABORTIFHUNG, 5000, nullptr);
    // Released after the send has returned, that is, after the program has handled the message or
    // the send has timed out.
    VirtualFreeEx(process.get(), remote, 0, MEM_RELEASE);
    return sent;
}

size_t LineCount(HWND log) {
    const std::string text = GetText(log);
    size_t lines = 0;
    // Counts CRLF pairs, so a last line without one is not counted. Callers only compare two
    // counts, so it is the difference that matters.
    for (size_t at = text.find("\r\n"); at != std::string::npos; at = text.find("\r\n", at + 2)) ++lines;
    return lines;
}

// Each pause scenario appends its own rule's key to these shared settings. The countdown must be
// running under them at start.
const char kSettings[] = "[Beallitasok]\r\nNyelv=2\r\nEffekt=17\r\nNaplo=1\r\nIdozito=1\r\nIdo=0:10:00\r\n";

}  // namespace

E2E_SCENARIO(pause_full_screen) {
    ProgramUnderTest app(run.GetOptions().exe, run.Name());
    app.WriteFile("Rotapix.ini", std::string(kSettings) + "Teljes kepernyo=1\r\n");
    WriteImageList(app, {{"a.jpg", PhotoJpeg(320, 240, 1)}, {"b.jpg", PhotoJpeg(320, 240, 2)}});
    Process& rotapix = app.Start();
    HWND main = RequireMainWindow(run, rotapix);
    HWND log = RequireControl(main, "logmemo1");
    HWND countdown = RequireControl(main, "ido2");
    // Checked first, so that a later standstill is caused by the window and not by a countdown
    // that never ran.
    REQUIRE_MSG(Counting(countdown), "the countdown does not run at start");

    // The time after "00:" is not predicted, so only the prefix is matched. The line names the
    // driver's own executable, since the full-screen window is the driver's.
    const std::string paused = "Timer is stopped because of the full screen program running: - rotapix-e2e.exe - 00:";
    const std::string resumed = "Timer is started because of the full screen program stopped";
    {
        // The window lives only inside this block; its destruction at the closing brace is what
        // the resume below waits for.
        FullScreenWindow window;
        run.Screenshot("full-screen");
        CHECK_MSG(WaitPumping([&] { return Contains(GetText(log), paused); }, kFullScreenLookMs),
                  "no pause in the log: " + Quote(Line(GetText(log), 0)));
        CHECK_MSG(!Counting(countdown), "the countdown runs behind the full-screen window");
        CHECK_MSG(!Contains(GetText(log), resumed), "resumed while the window is in front");
    }
    // The resume must be on the newest line, after the pause.
    CHECK_MSG(WaitPumping([&] { return Contains(Line(GetText(log), 0), resumed); }, kFullScreenLookMs),
              "no resume in the log: " + Quote(Line(GetText(log), 0)));
    CHECK_MSG(Counting(countdown), "the countdown does not run again");
}

// The name is typed in lower case, taken in upper case and saved; the
// driver itself, copied under that name, is the program that runs.
E2E_SCENARIO(pause_listed_program) {
    ProgramUnderTest app(run.GetOptions().exe, run.Name());
    app.WriteFile("Rotapix.ini", std::string(kSettings) + "Jatek frissites=1000\r\n");
    WriteImageList(app, {{"a.jpg", PhotoJpeg(320, 240, 1)}, {"b.jpg", PhotoJpeg(320, 240, 2)}});
    Process& rotapix = app.Start();
    HWND main = RequireMainWindow(run, rotapix);
    REQUIRE_MSG(SelectPage(main, "aop1"), "program settings page does not show");
    HWND log = RequireControl(main, "logmemo1");
    HWND countdown = RequireControl(main, "ido2");
    HWND name = RequireControl(main, "Edit3");
    HWND listed = RequireControl(main, "lb2");

    // The edit upper-cases what is typed, so the check right after SetText already sees capitals.
    CHECK_EQ(SetText(name, "game.exe"), Delivery::Handled);
    CHECK_EQ(GetText(name), "GAME.EXE");
    // Posted rather than sent, so the list count is polled afterwards.
    PostMessageW(name, WM_KEYDOWN, VK_RETURN, 1);
    CHECK_MSG(WaitUntil([&] { return SendMessageW(listed, LB_GETCOUNT, 0, 0) == 1; }, 5000), "Enter added nothing");
    CHECK_EQ(ListBoxItem(listed, 0), "GAME.EXE");
    // Two more by the add button, both selected and deleted.
    CHECK_EQ(SetText(name, "other.exe"), Delivery::Handled);
    CHECK_EQ(Click(RequireControl(main, "processhozzaad1")), Delivery::Handled);
    // The same name added twice gives two entries, three in all.
    CHECK_EQ(Click(RequireControl(main, "processhozzaad1")), Delivery::Handled);
    REQUIRE_MSG(SendMessageW(listed, LB_GETCOUNT, 0, 0) == 3, "the add button added no name");
    // Selects the two entries at indices 1 and 2 and deletes them, leaving only GAME.EXE.
    CHECK_EQ(SelectListItems(listed, {1, 2}), Delivery::Handled);
    CHECK_EQ(Click(RequireControl(main, "torlesjatek")), Delivery::Handled);
    CHECK_EQ(SendMessageW(listed, LB_GETCOUNT, 0, 0), 1);
    CHECK_EQ(Click(RequireControl(main, "mentesjatek")), Delivery::Handled);
    // The saved file holds one name per line, each ending in CRLF.
    CHECK_EQ(ReadFileBytes(app.Path("rotapix.lst")), std::string("GAME.EXE\r\n"));
    CHECK_EQ(Click(RequireControl(main, "ocb8")), Delivery::Handled);
    CHECK_EQ(IniValue(app.Path("Rotapix.ini"), "Beallitasok", "Jatek"), std::string("1"));
    CHECK_MSG(Counting(countdown), "the countdown stopped with no listed program running");

    const std::string paused = "Timer is stoped: Stop in other application - GAME.EXE - 00:";
    const std::string resumed = "Timer is started: Stop in other application";
    // Started only after the rule is on. The lower-case image name is logged as GAME.EXE.
    ListedProgram game(app, "game.exe");
    CHECK_MSG(WaitUntil([&] { return Contains(GetText(log), paused); }, kProgramLookMs),
              "no pause in the log: " + Quote(Line(GetText(log), 0)));
    CHECK_MSG(!Counting(countdown), "the countdown runs with the listed program");
    // Ended before the destructor runs, so that the resume can be checked while the scenario is
    // still running.
    game.End();
    // The resume is looked for on the newest line only.
    CHECK_MSG(WaitUntil([&] { return Line(GetText(log), 0).find(resumed) != std::string::npos; }, kProgramLookMs),
              "no resume in the log: " + Quote(Line(GetText(log), 0)));
    CHECK_MSG(Counting(countdown), "the countdown does not run again");
}

// The monitor's notifications say on or off: a repeat of either changes
// nothing, and only "off" stops the countdown.
E2E_SCENARIO(pause_monitor_off) {
    ProgramUnderTest app(run.GetOptions().exe, run.Name());
    app.WriteFile("Rotapix.ini", std::string(kSettings) + "Monitoroff=1\r\n");
    WriteImageList(app, {{"a.jpg", PhotoJpeg(320, 240, 1)}, {"b.jpg", PhotoJpeg(320, 240, 2)}});
    Process& rotapix = app.Start();
    HWND main = RequireMainWindow(run, rotapix);
    REQUIRE_MSG(SelectPage(main, "aop1"), "program settings page does not show");
    CHECK_MSG(IsChecked(RequireControl(main, "ocb15")), "the monitor rule is not on");
    HWND log = RequireControl(main, "logmemo1");
    HWND countdown = RequireControl(main, "ido2");
    REQUIRE_MSG(Counting(countdown), "the countdown does not run at start");

    const std::string started = "Timer is started because of Monitor on - 32787";
    const std::string stopped = "Timer is stopped because of Monitor off: - 00:";
    struct Step {
        const char* name;
        DWORD state;
        bool counting;
        std::string logged;  // empty: no new line
    };
    // Each step gives the state sent, whether the countdown runs afterwards, and the new log line
    // expected. The first "on" logs a start even though the countdown was already running; repeats
    // log nothing.
    const Step steps[] = {
        {"the state at registering", 1, true, started},
        {"on again", 1, true, ""},
        {"off", 0, false, stopped},
        {"off again", 0, false, ""},
        {"on", 1, true, started},
    };
    for (const Step& step : steps) {
        // Counted before the send. The send is synchronous, so the log is read right after it
        // without polling.
        const size_t before = LineCount(log);
        CHECK_MSG(SendMonitorPower(rotapix.Id(), main, step.state), std::string(step.name) + ": not delivered");
        const std::string newest = Line(GetText(log), 0);
        if (step.logged.empty()) {
            CHECK_MSG(LineCount(log) == before, std::string(step.name) + ": logged " + Quote(newest));
        } else {
            CHECK_MSG(LineCount(log) == before + 1 && Contains(newest, step.logged),
                      std::string(step.name) + ": logged " + Quote(newest));
        }
        // The countdown is checked after every step, repeats included, so a repeat must not change
        // whether it runs.
        CHECK_MSG(Counting(countdown) == step.counting,
                  std::string(step.name) + ": the countdown does not " + (step.counting ? "run" : "stand"));
    }
}

}  // namespace rotapix::e2e
