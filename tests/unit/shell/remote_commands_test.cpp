#include "shell/remote_commands.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/command_payload.h"
#include "part_form.h"
#include "window_fixture.h"

namespace rotapix {
namespace {

using Command = core::RunningCopyCommand;
using core::MonitorPower;
constexpr unsigned kPowerChange = wallpaper::PauseRules::kPowerSettingChange;

// The commands built alone over the countdown, the pause rules and the
// selection, with what they ask of the main window's buttons recorded.
class RemoteCommandsTest : public testing::Test {
protected:
    PartServices services;
    platform::fake::FakePlatform& fake = services.fake;
    PartForm form{{"Elozo1", "globalpb1", "KovImage1", "Label9", "ocb6", "ocb13",  "ocb8",    "ocb15",
                   "sp3",    "lb1",       "lb2",       "Edit3",  "ido2", "TimeP1", "timepb1", "org4",
                   "ocb20",  "ocb21",     "iemv1",     "Label5", "pb1",  "ocb17",  "logmemo1"}};
    ui::Timer& Timer1 = form.AddTimer("Timer1", 1000);
    ui::Timer& Fullscreen = form.AddTimer("Fullscreen", 5000);
    ui::Timer& Programtimer = form.AddTimer("Programtimer", 60000);
    base::EventLog log = services.MakeEventLog(form);
    library::ImageList list = services.MakeImageList(form, log);
    wallpaper::Countdown countdown = services.MakeCountdown(form, log);
    wallpaper::Monitors monitors = services.MakeMonitors(form, log);
    wallpaper::PauseRules rules = services.MakePauseRules(form, countdown, monitors, list, log);
    PartFacts facts{form};
    library::NextImagePreview preview = services.MakeNextImagePreview(form);
    wallpaper::Selection selection = services.MakeSelection(form, list, preview, facts, log);
    shell::RemoteCommands commands{countdown, rules, selection, list, fake.application, log, services.language};

    ui::Control& ido2 = form.Get<ui::Control>("ido2");
    std::vector<std::string> clicks;
    int shown = 0;

    void SetUp() override {
        Timer1.onTimer = [this](ui::Control& sender) { countdown.Timer1Timer(sender); };
        Fullscreen.onTimer = [this](ui::Control& sender) { rules.FullscreenTimer(sender); };
        Programtimer.onTimer = [this](ui::Control& sender) { rules.ProgramtimerTimer(sender); };
        // As the main window wires them: each as its button of the same meaning.
        for (auto [event, name] : {std::pair{&commands.onChangeNow, "ValtKovetkezo1"},
                                   std::pair{&commands.onNext, "MasikKep1"}, std::pair{&commands.onPrevious, "Elozo1"}})
            *event = [this, name = std::string(name)] { clicks.push_back(name); };
        commands.onShowMainWindow = [this] { ++shown; };
        form.Get<ui::CheckBox>("ocb17").SetChecked(true);
        services.WriteList({"C:\\img\\a.jpg", "C:\\img\\b.jpg"});
    }

    // Every rule on, as the start-up runs them, with a countdown at 00:04:59.
    void StartWithEveryRule() {
        list.LoadListFile();
        monitors.FelbontasFrissitesClick(form);
        for (const char* option : {"ocb13", "ocb8"}) form.Get<ui::CheckBox>(option).SetChecked(true);
        form.Get<ui::CheckBox>("ocb15").Toggle();
        rules.StartWatches();
        rules.WMPowerBroadcast(kPowerChange, MonitorPower::On);
        countdown.IdozitoClick(form);
        Timer1.Fire();
    }
    // The sender's payload, as it comes.
    bool Send(Command command) {
        return commands.WMCopyData(core::kCommandCopyDataTag, core::EncodeCommandPayload(command));
    }
    // The newest log line after its time stamp; empty when there is none.
    std::string LastLine() {
        const auto& lines = form.Get<ui::Memo>("logmemo1").Lines();
        return lines.empty() ? "" : lines[0].substr(lines[0].find(" - ") + 3);
    }
    size_t LineCount() { return form.Get<ui::Memo>("logmemo1").Lines().size(); }
};

TEST_F(RemoteCommandsTest, TakesOnlyAnExactPayloadUnderItsTagAndRunsItLater) {
    const std::string change = core::EncodeCommandPayload(Command::Change);
    std::string flipped = change;
    flipped[5] = 2;  // "/next" under the check of "/change"
    const struct {
        const char* name;
        std::uint64_t tag;
        std::string bytes;
    } refused[] = {
        {"no tag", 0, change},
        {"the tag in the high half", std::uint64_t{core::kCommandCopyDataTag} << 32, change},
        {"the tag and more", std::uint64_t{core::kCommandCopyDataTag} | std::uint64_t{1} << 32, change},
        {"empty", core::kCommandCopyDataTag, ""},
        {"one byte short", core::kCommandCopyDataTag, change.substr(0, change.size() - 1)},
        {"one byte more", core::kCommandCopyDataTag, change + '\0'},
        {"a wrong check", core::kCommandCopyDataTag, flipped},
        {"a path", core::kCommandCopyDataTag, "C:\\x.jpg"},
    };
    for (const auto& c : refused) EXPECT_FALSE(commands.WMCopyData(c.tag, c.bytes)) << c.name;

    // Taken, but run only from the queue, oldest first.
    EXPECT_TRUE(Send(Command::Next));
    EXPECT_TRUE(Send(Command::Change));
    EXPECT_TRUE(clicks.empty());
    commands.RunWaiting();
    EXPECT_EQ(clicks, (std::vector<std::string>{"MasikKep1", "ValtKovetkezo1"}));
    commands.RunWaiting();
    EXPECT_EQ(clicks.size(), 2u);

    // A flood waits in a few bytes: what does not fit is refused.
    for (size_t i = 0; i < shell::RemoteCommands::kMaxWaiting; ++i) EXPECT_TRUE(Send(Command::Change));
    EXPECT_FALSE(Send(Command::Change));
    commands.RunWaiting();
    EXPECT_EQ(clicks.size(), 2u + shell::RemoteCommands::kMaxWaiting);
    EXPECT_TRUE(Send(Command::Change));
}

TEST_F(RemoteCommandsTest, CommandsDoWhatTheButtonsOfTheirMeaningDo) {
    auto& Elozo1 = form.Get<ui::Button>("Elozo1");
    Elozo1.SetEnabled(true);
    for (const Command command : {Command::Change, Command::Next, Command::Previous}) commands.Run(command);
    EXPECT_EQ(clicks, (std::vector<std::string>{"ValtKovetkezo1", "MasikKep1", "Elozo1"}));

    // At the first place of the order there is nothing to go back to.
    Elozo1.SetEnabled(false);
    commands.Run(Command::Previous);
    EXPECT_EQ(clicks.size(), 3u);

    commands.Run(Command::Show);
    EXPECT_EQ(shown, 1);
    EXPECT_FALSE(fake.application.terminated);
    commands.Run(Command::Exit);
    EXPECT_TRUE(fake.application.terminated);
}

TEST_F(RemoteCommandsTest, PauseHoldsTheCountdownAgainstEveryRuleUntilResume) {
    StartWithEveryRule();
    commands.Run(Command::Pause);
    EXPECT_FALSE(Timer1.Enabled());
    EXPECT_EQ(ido2.Caption(), "00:04:59");
    EXPECT_EQ(LastLine(), "Időzítőt megállította: /pause parancs - 00:04:59");

    // No full-screen or listed program, the monitor off and on again: no
    // rule starts it, and none logs.
    const size_t lines = LineCount();
    Fullscreen.Fire();
    Programtimer.Fire();
    for (const MonitorPower power : {MonitorPower::Off, MonitorPower::On}) rules.WMPowerBroadcast(kPowerChange, power);
    EXPECT_FALSE(Timer1.Enabled());
    EXPECT_EQ(LineCount(), lines);
    commands.Run(Command::Pause);  // a second pause stops nothing
    EXPECT_EQ(LineCount(), lines);

    // It goes on from where it stopped, and the rules watch again.
    Fullscreen.SetEnabled(false);
    Programtimer.SetEnabled(false);
    commands.Run(Command::Resume);
    EXPECT_TRUE(Timer1.Enabled());
    EXPECT_EQ(LastLine(), "Időzítőt elindította: /resume parancs");
    EXPECT_TRUE(Fullscreen.Enabled());
    EXPECT_TRUE(Programtimer.Enabled());
    Timer1.Fire();
    EXPECT_EQ(ido2.Caption(), "00:04:58");
    commands.Run(Command::Resume);  // already running: nothing more
    EXPECT_EQ(LineCount(), lines + 1);

    // The monitor's rule acts again.
    rules.WMPowerBroadcast(kPowerChange, MonitorPower::Off);
    EXPECT_FALSE(Timer1.Enabled());
}

TEST_F(RemoteCommandsTest, HoldEndsWhenTheUserStartsTheCountdown) {
    StartWithEveryRule();
    countdown.IdozitoStopClick(form);
    const size_t lines = LineCount();
    commands.Run(Command::Pause);  // nothing ran: nothing to log, but held
    Fullscreen.Fire();
    EXPECT_FALSE(Timer1.Enabled());
    EXPECT_EQ(LineCount(), lines);

    countdown.IdozitoClick(form);
    fake.processes.foreground = platform::ForegroundWindow{{0, 0, 1920, 1080}, 42};
    fake.processes.paths[42] = "C:\\Games\\game.exe";
    Fullscreen.Fire();
    EXPECT_FALSE(Timer1.Enabled());
    fake.processes.foreground.reset();
    Fullscreen.Fire();
    EXPECT_TRUE(Timer1.Enabled());
}

TEST_F(RemoteCommandsTest, ResumeWithAnEmptyListStartsNothing) {
    commands.Run(Command::Resume);
    EXPECT_FALSE(Timer1.Enabled());
    EXPECT_EQ(LineCount(), 0u);
}

// The whole window: the copy data as the Win32 side hands it on.
class RemoteCommandsWindowTest : public WindowFixture {
protected:
    void Deliver(Command command) {
        ASSERT_TRUE(window.remoteCommands.WMCopyData(core::kCommandCopyDataTag, core::EncodeCommandPayload(command)));
        window.remoteCommands.RunWaiting();
    }
    std::string LastLine() {
        const auto& lines = window.Get<ui::Memo>("logmemo1").Lines();
        return lines.empty() ? "" : lines[0].substr(lines[0].find(" - ") + 3);
    }
};

TEST_F(RemoteCommandsWindowTest, ChangeAndShowTakeThePathsOfTheHotkeyAndASecondStart) {
    WriteList(3);
    Start("Nyelv=2\r\nNaplo=1\r\nEffekt=17\r\nFoablak=0\r\n");
    ASSERT_FALSE(window.Visible());
    Deliver(Command::Change);
    EXPECT_EQ(fake.desktop.wallpaperCalls.size(), 1u);
    const auto& lines = window.Get<ui::Memo>("logmemo1").Lines();
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const std::string& line) {
        return line.find(" - Changes initiated: ValtKovetkezo1") != std::string::npos;
    }));
    EXPECT_FALSE(window.Visible());

    Deliver(Command::Show);
    EXPECT_TRUE(window.Visible());
    EXPECT_EQ(LastLine(), "Window is visible: Double start");
}

}  // namespace
}  // namespace rotapix
