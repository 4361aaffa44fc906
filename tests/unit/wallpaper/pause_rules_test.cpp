/*
 * Tests the pause rules that stop and restart the countdown: a full-screen window on the chosen
 * monitor, a listed running program, and monitor power notifications. It also covers the options
 * that store these rules in Rotapix.ini and the program list saved to rotapix.lst. Each test fires
 * the timers by hand. It then reads the timers' enabled state and the newest log line.
 */
#include "wallpaper/pause_rules.h"

#include <gtest/gtest.h>

#include "core/app_error.h"
#include "part_form.h"

namespace rotapix {
namespace {

// The pause rules built alone over the countdown, the monitors and the
// image list, the parts below them.
class PauseRulesTest : public testing::Test {
protected:
    PartServices services;
    platform::fake::FakePlatform& fake = services.fake;
    PartForm form{{"ocb13", "ocb8", "ocb15", "sp3", "lb1", "lb2", "Edit3", "ido2", "TimeP1", "timepb1", "org4", "ocb20",
                   "ocb21", "iemv1", "Label5", "pb1", "ocb17", "logmemo1"}};
    // Tests never wait for these timers; they call Fire, and the intervals are only what
    // Interval() reports.
    ui::Timer& Timer1 = form.AddTimer("Timer1", 1000);
    ui::Timer& Fullscreen = form.AddTimer("Fullscreen", 5000);
    ui::Timer& Programtimer = form.AddTimer("Programtimer", 60000);
    base::EventLog log = services.MakeEventLog(form);
    library::ImageList list = services.MakeImageList(form, log);
    wallpaper::Countdown countdown = services.MakeCountdown(form, log);
    wallpaper::Monitors monitors = services.MakeMonitors(form, log);
    // Built last because it is constructed from the countdown, monitors, list and log declared
    // above, and members are built in declaration order.
    wallpaper::PauseRules rules = services.MakePauseRules(form, countdown, monitors, list, log);

    ui::CheckBox& ocb13 = form.Get<ui::CheckBox>("ocb13");
    ui::CheckBox& ocb8 = form.Get<ui::CheckBox>("ocb8");
    ui::CheckBox& ocb15 = form.Get<ui::CheckBox>("ocb15");
    ui::ListBox& lb1 = form.Get<ui::ListBox>("lb1");
    ui::ListBox& lb2 = form.Get<ui::ListBox>("lb2");
    ui::FileNameEdit& Edit3 = form.Get<ui::FileNameEdit>("Edit3");
    ui::Control& ido2 = form.Get<ui::Control>("ido2");

    void SetUp() override {
        // As the main window wires them.
        Timer1.onTimer = [this](ui::Control& sender) { countdown.Timer1Timer(sender); };
        Fullscreen.onTimer = [this](ui::Control& sender) { rules.FullscreenTimer(sender); };
        Programtimer.onTimer = [this](ui::Control& sender) { rules.ProgramtimerTimer(sender); };
        ocb13.onClick = [this](ui::Control& sender) { rules.ocb13Click(sender); };
        ocb8.onClick = [this](ui::Control& sender) { rules.ocb8Click(sender); };
        ocb15.onClick = [this](ui::Control& sender) { rules.ocb15Click(sender); };
        form.Get<ui::SpinEdit>("sp3").onChange = [this](ui::Control& sender) { rules.sp3Change(sender); };
        Edit3.onKeyDown = [this](ui::Control& sender, int key) { rules.Edit3KeyDown(sender, key); };
        Edit3.onDialogExit = [this](ui::Control& sender) { rules.Edit3DialogExit(sender); };
        form.Get<ui::CheckBox>("ocb17").SetChecked(true);
        // The ticks of the watches, as their options run them.
        Fullscreen.SetEnabled(true);
        Programtimer.SetEnabled(true);
        // Two images are loaded because the full-screen watch restarts the countdown only while
        // the list holds images.
        services.WriteList({"C:\\img\\a.jpg", "C:\\img\\b.jpg"});
        list.LoadListFile();
    }

    // A running countdown that shows 00:04:59.
    void StartCountdown() {
        // IdozitoClick starts the countdown, and one Timer1 tick takes off the first second, which
        // is why logged pause lines end in 00:04:59.
        countdown.IdozitoClick(form);
        Timer1.Fire();
    }
    void Foreground(core::geometry::ScreenRect bounds, const std::string& path) {
        // The foreground process id is 42. Erasing its path leaves the fake unable to name the
        // process, so the rules must judge the window by its position alone.
        fake.processes.foreground = platform::ForegroundWindow{bounds, 42};
        if (path.empty())
            fake.processes.paths.erase(42);
        else
            fake.processes.paths[42] = path;
    }
    const std::deque<std::string>& Lines() { return form.Get<ui::Memo>("logmemo1").Lines(); }
    // The newest log line after its time stamp.
    std::string LastLine() {
        // Lines()[0] is the newest line, and an empty memo reads as an empty string.
        const std::string line = Lines().empty() ? "" : Lines()[0];
        return line.substr(line.find(" - ") + 3);
    }
    std::string Ini() { return services.File("Rotapix.ini"); }
};

TEST_F(PauseRulesTest, FullScreenIsABorderlessWindowOfTheChosenMonitorsSizeAtTheOrigin) {
    fake.display.monitors = {{0, 0, 1920, 1080, true, "\\\\.\\DISPLAY1"},
                             {1920, 0, 1280, 1024, false, "\\\\.\\DISPLAY2"}};
    fake.display.names = {"One", "Two"};
    monitors.FelbontasFrissitesClick(form);
    // Bounds are left, top, right, bottom: the maximised window from -8,-8 to 1928,1048 is
    // 1936x1056, which is not exactly the monitor.
    const struct Case {
        const char* what;
        int monitor;
        core::geometry::ScreenRect bounds;
        const char* path;  // empty: the process cannot be opened
        bool paused;
    } cases[] = {
        {"borderless, monitor size", 0, {0, 0, 1920, 1080}, "C:\\Games\\Game.exe", true},
        {"the desktop", 0, {0, 0, 1920, 1080}, "C:\\WINDOWS\\EXPLORER.EXE", false},
        {"maximised, frame outside the edge", 0, {-8, -8, 1928, 1048}, "C:\\Games\\Game.exe", false},
        {"smaller than the monitor", 0, {0, 0, 1920, 1040}, "C:\\Games\\Game.exe", false},
        {"not opened: judged by its place", 0, {0, 0, 1920, 1080}, "", true},
        {"second monitor's size at the origin", 1, {0, 0, 1280, 1024}, "C:\\Games\\Game.exe", true},
        {"covering the second monitor where it lies", 1, {1920, 0, 3200, 1024}, "C:\\Games\\Game.exe", false},
        {"first monitor's size, second chosen", 1, {0, 0, 1920, 1080}, "C:\\Games\\Game.exe", false},
    };
    ocb8.SetChecked(true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Only the chosen monitor's size counts, and it is always measured from the origin: a
        // window from 1920,0 to 3200,1024 covers monitor two where it lies but does not pause.
        form.Get<ui::RadioGroup>("org4").SetItemIndex(c.monitor);
        StartCountdown();
        // A pause switches Programtimer off as well, so each case enables it again before firing.
        Programtimer.SetEnabled(true);
        Foreground(c.bounds, c.path);
        Fullscreen.Fire();
        EXPECT_EQ(Timer1.Enabled(), !c.paused);
        EXPECT_EQ(Programtimer.Enabled(), !c.paused);
        if (c.paused) {
            // The line gives the program's file name without its folder, or nothing when the
            // process could not be opened, and then the time left.
            EXPECT_EQ(LastLine(), "Időzítőt megállította: Teljes képernyős program figyelés: - " +
                                      std::string(*c.path ? "Game.exe" : "") + " - 00:04:59");
        }
    }
    fake.processes.foreground.reset();  // nothing in front
    Fullscreen.Fire();
    EXPECT_TRUE(Timer1.Enabled());
}

// The watch cannot tell who stopped the countdown: it starts it again,
// also after the stop button, as long as there are images.
TEST_F(PauseRulesTest, FullScreenWatchResumesAnyStoppedCountdownWhenThereAreImages) {
    // The countdown is stopped through the stop button, yet the watch still restarts it.
    StartCountdown();
    countdown.IdozitoStopClick(form);
    ocb8.SetChecked(true);
    Foreground({0, 0, 800, 600}, "C:\\tools\\edit.exe");
    const size_t before = Lines().size();
    Fullscreen.Fire();
    EXPECT_TRUE(Timer1.Enabled());
    EXPECT_TRUE(Programtimer.Enabled());
    EXPECT_EQ(LastLine(), "Időzítőt elindította: Teljes képernyős program figyelés");
    Fullscreen.Fire();  // running already: nothing more
    EXPECT_EQ(Lines().size(), before + 1);

    // A full-screen window with the countdown stopped changes nothing.
    countdown.Halt();
    // Programtimer is disabled so that only the full-screen watch can act.
    Programtimer.SetEnabled(false);
    Foreground({0, 0, 1920, 1080}, "C:\\Games\\Game.exe");
    Fullscreen.Fire();
    // A stopped countdown is neither paused nor logged, and the full-screen window keeps the watch
    // from restarting it.
    EXPECT_FALSE(Timer1.Enabled());
    EXPECT_EQ(Lines().size(), before + 1);

    list.RemoveAt(1, form);
    list.RemoveAt(0, form);
    // Counted after the removals, which may log lines of their own.
    const size_t emptied = Lines().size();
    Foreground({0, 0, 800, 600}, "C:\\tools\\edit.exe");
    Fullscreen.Fire();
    // With the list empty, the watch neither restarts the countdown nor logs.
    EXPECT_FALSE(Timer1.Enabled());
    EXPECT_EQ(Lines().size(), emptied);
}

TEST_F(PauseRulesTest, ListedProgramMatchesCaseSensitivelyAndTheLastListedIsNamed) {
    fake.processes.running = {"System", "C:\\Games\\game.exe", "Tool.exe", "notes.exe"};
    // Typed text is shown upper-cased, and Enter (key 13) adds it to lb2.
    Edit3.UserSetText("game.exe");
    EXPECT_EQ(Edit3.Text(), "GAME.EXE");
    Edit3.UserKeyDown(13);
    Edit3.UserSetText("tool.exe");
    Edit3.UserKeyDown(13);
    lb2.SetItems({"notes.exe", "GAME.EXE", "TOOL.EXE", "MISSING.EXE"});  // the first as a hand-edited file may hold it
    ocb13.SetChecked(true);
    StartCountdown();

    Programtimer.Fire();
    // lb1 lists each running process by its file name only, upper-cased.
    EXPECT_EQ(lb1.Items(), (std::vector<std::string>{"SYSTEM", "GAME.EXE", "TOOL.EXE", "NOTES.EXE"}));
    EXPECT_FALSE(Timer1.Enabled());
    // A program pause switches the full-screen watch off too.
    EXPECT_FALSE(Fullscreen.Enabled());
    // GAME.EXE and TOOL.EXE both match; the line names TOOL.EXE, the later of the two, with the
    // time left.
    EXPECT_EQ(LastLine(), "Időzítőt megállította: Program alatt szünetel - TOOL.EXE - 00:04:59");

    fake.processes.running = {"notes.exe"};  // only the lower-case entry could match
    Programtimer.Fire();
    // The running NOTES.EXE, upper-cased, differs from the lower-case entry, so no rule holds and
    // both the countdown and the full-screen watch restart.
    EXPECT_TRUE(Timer1.Enabled());
    EXPECT_TRUE(Fullscreen.Enabled());
    EXPECT_EQ(LastLine(), "Időzítőt elindította: Program alatt szünetel");
}

// The payload of a power-setting notification, as the system lays it out:
// the setting's GUID, then its data.
TEST(MonitorPowerTest, TheNotificationsPayloadSaysOffOnOrDimmed) {
    using core::MonitorPower;
    const std::string powerOn("\x15\x10\x73\x02\x10\x45\x26\x45\x99\xE6\xE5\xA1\x7E\xBD\x1A\xEA", 16);
    const std::string displayState("\x56\x95\xE6\x6F\x4A\x70\xA0\x47\x8F\x24\xC2\x8D\x93\x6F\xDA\x47", 16);
    // GUID_ACDC_POWER_SOURCE {5D3E9A59-E9D5-4B00-A6BD-FF34FF516548}: not the monitor's.
    const std::string powerSource("\x59\x9A\x3E\x5D\xD5\xE9\x00\x4B\xA6\xBD\xFF\x34\xFF\x51\x65\x48", 16);
    // Lays out a 32-bit value low byte first: 0x100 becomes the bytes 0, 1, 0, 0.
    const auto dword = [](uint32_t value) {
        return std::string{static_cast<char>(value), static_cast<char>(value >> 8), static_cast<char>(value >> 16),
                           static_cast<char>(value >> 24)};
    };
    struct Case {
        const char* name;
        std::string guid, data;
        std::optional<MonitorPower> power;
    };
    // 0x100 has a zero low byte yet must not read as Off, so all four bytes count. A GUID or data
    // one byte short gives no state.
    const Case cases[] = {
        {"monitor off", powerOn, dword(0), MonitorPower::Off},
        {"monitor on", powerOn, dword(1), MonitorPower::On},
        {"display off", displayState, dword(0), MonitorPower::Off},
        {"display on", displayState, dword(1), MonitorPower::On},
        {"display dimmed", displayState, dword(2), MonitorPower::Dimmed},
        {"unknown value", displayState, dword(3), std::nullopt},
        {"a value past 8 bits", powerOn, dword(0x100), std::nullopt},
        {"data too short", powerOn, std::string(3, '\0'), std::nullopt},
        {"another setting", powerSource, dword(0), std::nullopt},
        {"a GUID cut short", powerOn.substr(0, 15), dword(1), std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Any payload that is not recognised, by GUID, length or value, gives nullopt.
        EXPECT_EQ(core::MonitorPowerIn(c.guid, c.data), c.power);
    }
}

// The state each notification reports counts, not their number: a repeated
// one changes nothing, and a dimmed monitor is on.
TEST_F(PauseRulesTest, MonitorNotificationsActOnTheStateTheyReport) {
    using core::MonitorPower;
    constexpr unsigned kChange = wallpaper::PauseRules::kPowerSettingChange;
    ocb13.SetChecked(true);
    ocb8.SetChecked(true);
    // Both watches start disabled, so only the power rule moves the timers; each step checks all
    // three timers together.
    Fullscreen.SetEnabled(false);
    Programtimer.SetEnabled(false);
    // Toggling registers for power notifications and stores the option in the ini.
    ocb15.Toggle();
    EXPECT_TRUE(fake.power.watching);
    EXPECT_NE(Ini().find("Monitoroff=1"), std::string::npos);
    StartCountdown();
    const std::string on = "Időzítő elindítva, mert a Monitor bekapcsolt - 32787";
    const std::string off = "Időzítő megállítva, mert a Monitor kikapcsolt: - 00:04:59 - 32787";

    struct Step {
        const char* name;
        unsigned event;
        std::optional<MonitorPower> power;
        bool running;
        std::string logged;  // empty: nothing
    };
    // The first On after registering logs a resume although the countdown runs. Each later
    // notification acts only when it changes the state, with Dimmed counting as On. Other events,
    // and payloads without a state, are ignored.
    const Step steps[] = {
        {"the state at registering", kChange, MonitorPower::On, true, on},
        {"on again", kChange, MonitorPower::On, true, ""},
        {"dimmed is on", kChange, MonitorPower::Dimmed, true, ""},
        {"off", kChange, MonitorPower::Off, false, off},
        {"off again", kChange, MonitorPower::Off, false, ""},
        {"another event", 10, MonitorPower::On, false, ""},
        {"a setting that is not the monitor's", kChange, std::nullopt, false, ""},
        {"dimmed after off", kChange, MonitorPower::Dimmed, true, on},
        {"on after dimmed", kChange, MonitorPower::On, true, ""},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        const size_t before = Lines().size();
        rules.WMPowerBroadcast(step.event, step.power);
        EXPECT_EQ(Timer1.Enabled(), step.running);
        EXPECT_EQ(Fullscreen.Enabled(), step.running);
        EXPECT_EQ(Programtimer.Enabled(), step.running);
        if (step.logged.empty()) {
            EXPECT_EQ(Lines().size(), before);
        } else {
            EXPECT_EQ(LastLine(), step.logged);
        }
    }

    // Another rule's pause outlasts a repeated "on".
    countdown.Halt();
    // Halt stands in for another rule's pause; a repeated On is not a change, so it does not
    // override that pause.
    rules.WMPowerBroadcast(kChange, MonitorPower::On);
    EXPECT_FALSE(Timer1.Enabled());

    // A countdown the user stopped stays stopped, and nothing is logged.
    countdown.Resume();
    // After the stop button, even alternating Off and On notifications neither restart the
    // countdown nor log.
    countdown.IdozitoStopClick(form);
    const size_t before = Lines().size();
    for (const MonitorPower power : {MonitorPower::Off, MonitorPower::On, MonitorPower::Off, MonitorPower::On})
        rules.WMPowerBroadcast(kChange, power);
    EXPECT_FALSE(Timer1.Enabled());
    EXPECT_EQ(Lines().size(), before);

    ocb15.Toggle();
    EXPECT_FALSE(fake.power.watching);
    // Registering again: the state the system then reports acts, even the
    // one known before.
    StartCountdown();
    countdown.Halt();
    // Registering again forgets the last state, so an On equal to the one known before now resumes
    // the halted countdown and logs.
    ocb15.Toggle();
    EXPECT_EQ(fake.power.registrations, 2);
    rules.WMPowerBroadcast(kChange, MonitorPower::On);
    EXPECT_TRUE(Timer1.Enabled());
    EXPECT_EQ(LastLine(), on);
}

TEST_F(PauseRulesTest, OptionsStoreTheirStateRunTheirWatchAndStartAStoppedCountdown) {
    const struct Case {
        ui::CheckBox& box;
        ui::Timer& watch;
        const char* stored;
        const char* logged;
    } cases[] = {
        {ocb13, Fullscreen, "Teljes kepernyo", "Időzítőt elindította: Teljes képernyős program figyelés"},
        {ocb8, Programtimer, "Jatek", "Időzítőt elindította: Program alatt szünetel"},
    };
    // Each option is turned on while its watch is off and the countdown halted. The watch starts,
    // key=1 is stored, and the countdown restarts with a line marked as a user click.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        c.watch.SetEnabled(false);
        countdown.Halt();
        c.box.Toggle();
        EXPECT_TRUE(c.watch.Enabled());
        EXPECT_NE(Ini().find(std::string(c.stored) + "=1"), std::string::npos);
        EXPECT_TRUE(Timer1.Enabled());
        EXPECT_EQ(LastLine(), std::string(c.logged) + " - Felhasználói kattintás");
        // Cleared while its rule holds the countdown: it stays stopped.
        countdown.Halt();
        // Turned off while the countdown is halted, the option stops its watch and stores 0 but
        // leaves the countdown stopped.
        c.box.Toggle();
        EXPECT_FALSE(c.watch.Enabled());
        EXPECT_FALSE(Timer1.Enabled());
        EXPECT_NE(Ini().find(std::string(c.stored) + "=0"), std::string::npos);
    }
    // sp3 sets Programtimer's interval and stores it under its own ini key.
    form.Get<ui::SpinEdit>("sp3").SetValue(5000);
    EXPECT_EQ(Programtimer.Interval(), 5000);
    EXPECT_NE(Ini().find("Jatek frissites=5000"), std::string::npos);
}

TEST_F(PauseRulesTest, ProgramListIsEditedByHandAndSavedOnlyWhenAsked) {
    fake.processes.running = {"C:\\a\\Game.exe", "tool.exe"};
    // Fills lb1 with the running programs, so index 1 is TOOL.EXE.
    rules.processfriss1Click(form);
    lb1.Select(1);
    rules.processhozzaad1Click(form);
    rules.processhozzaad1Click(form);  // duplicates are allowed
    Edit3.UserSetText("x.exe");
    Edit3.UserKeyDown('X');  // any key drops the running program's selection
    EXPECT_EQ(lb1.ItemIndex(), -1);
    // With nothing selected in lb1, the add takes Edit3's text, X.EXE.
    rules.processhozzaad1Click(form);
    // Choosing a file keeps only its upper-cased file name.
    Edit3.UserChoseFile("C:\\Program Files\\Jatek\\Jatek.exe");
    EXPECT_EQ(Edit3.Text(), "JATEK.EXE");
    Edit3.UserKeyDown(13);
    // An empty text adds nothing, either by Enter or by the add button.
    Edit3.UserSetText("");
    Edit3.UserKeyDown(13);
    rules.processhozzaad1Click(form);
    EXPECT_EQ(lb2.Items(), (std::vector<std::string>{"TOOL.EXE", "TOOL.EXE", "X.EXE", "JATEK.EXE"}));
    // Edits stay in lb2 until they are saved: the list file is not written yet.
    EXPECT_EQ(fake.files.files.count(std::string(PartServices::kFolder) + "rotapix.lst"), 0u);

    lb2.SelectMany({0, 2}, 2);
    // Deleting the selected items 0 and 2 leaves TOOL.EXE and JATEK.EXE, which the save writes one
    // per line, each ended by CR LF.
    rules.torlesjatekClick(form);
    rules.mentesjatekClick(form);
    EXPECT_EQ(services.File("rotapix.lst"), "TOOL.EXE\r\nJATEK.EXE\r\n");

    lb2.SetItems({});
    // LoadProgramList reads the saved file back into lb2.
    rules.LoadProgramList();
    EXPECT_EQ(lb2.Items(), (std::vector<std::string>{"TOOL.EXE", "JATEK.EXE"}));

    // A refused write keeps the file as it was and is reported.
    fake.files.readOnly.insert(std::string(PartServices::kFolder) + "rotapix.lst");
    lb2.SetItems({"OTHER.EXE"});
    EXPECT_THROW(rules.mentesjatekClick(form), core::AppError);
    EXPECT_EQ(services.File("rotapix.lst"), "TOOL.EXE\r\nJATEK.EXE\r\n");
}

// A change rests the full-screen watch while it runs; a watch that the
// program rule switched off while it holds the countdown stays off.
TEST_F(PauseRulesTest, ChangeRestsOnlyAWatchThatRan) {
    ocb13.SetChecked(true);
    Programtimer.SetEnabled(false);
    // StartWatches enables only the watches whose option is set, so Programtimer stays off.
    rules.StartWatches();
    EXPECT_TRUE(Fullscreen.Enabled());
    EXPECT_FALSE(Programtimer.Enabled());
    rules.PauseFullScreenWatch();
    EXPECT_FALSE(Fullscreen.Enabled());
    // Resume switches the watch back on only if it was running when the pause came.
    rules.ResumeFullScreenWatch();
    EXPECT_TRUE(Fullscreen.Enabled());

    Fullscreen.SetEnabled(false);  // as the program rule does when it pauses
    rules.PauseFullScreenWatch();
    rules.ResumeFullScreenWatch();
    EXPECT_FALSE(Fullscreen.Enabled());

    // A change that never reached its end: the next one's end switches
    // the watch on again.
    Fullscreen.SetEnabled(true);
    rules.PauseFullScreenWatch();
    // A second pause while already paused does not overwrite the fact that the watch ran, so one
    // resume still switches it on.
    rules.PauseFullScreenWatch();
    rules.ResumeFullScreenWatch();
    EXPECT_TRUE(Fullscreen.Enabled());

    ocb13.SetChecked(false);
    // Pause and resume look only at the timer's own state at the pause, not at the option.
    rules.PauseFullScreenWatch();
    rules.ResumeFullScreenWatch();
    EXPECT_TRUE(Fullscreen.Enabled());  // the option's own handler switches it
}

}  // namespace
}  // namespace rotapix
