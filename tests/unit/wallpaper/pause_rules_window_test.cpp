// The pause rules as the main window starts and wires them.
#include "window_fixture.h"

namespace rotapix {
namespace {

class PauseRulesWindowTest : public WindowFixture {
protected:
    void Start(const std::string& settings) { WindowFixture::Start("Effekt=17\r\n" + settings); }
    ui::Timer& Timer(const char* name) { return window.Get<ui::Timer>(name); }
};

// The start-up runs the watches and leaves the countdown to their first
// look; the program list and the monitor's notifications are in place
// before it.
TEST_F(PauseRulesWindowTest, StartRunsTheWatchesAndTheirFirstLookStartsTheCountdown) {
    WriteList(2);
    File("rotapix.lst") = "GAME.EXE\r\nTOOL.EXE\r\n";
    Start("Teljes kepernyo=1\r\nJatek=1\r\nJatek frissites=5000\r\nMonitoroff=1\r\n");
    EXPECT_TRUE(Timer("Fullscreen").Enabled());
    EXPECT_TRUE(Timer("Programtimer").Enabled());
    EXPECT_EQ(Timer("Programtimer").Interval(), 5000);
    EXPECT_EQ(window.Get<ui::ListBox>("lb2").Items(), (std::vector<std::string>{"GAME.EXE", "TOOL.EXE"}));
    EXPECT_EQ(fake.power.registrations, 1);
    EXPECT_FALSE(Timer("Timer1").Enabled());
    Timer("Fullscreen").Fire();
    EXPECT_TRUE(Timer("Timer1").Enabled());
}

TEST_F(PauseRulesWindowTest, NoMonitorNotificationsBeforeVista) {
    fake.display.vistaOrLater = false;
    WriteList(1);
    Start("Monitoroff=1\r\n");
    EXPECT_EQ(fake.power.registrations, 0);
    EXPECT_FALSE(window.Get<ui::CheckBox>("ocb15").Checked());
}

// A change while a listed program holds the countdown leaves the
// full-screen watch off, so that it cannot start the countdown behind the
// program's back; once the program rule resumes, changes rest and restart
// the watch.
TEST_F(PauseRulesWindowTest, AChangeLeavesTheWatchAnotherRuleSwitchedOff) {
    WriteList(3);
    File("rotapix.lst") = "GAME.EXE\r\n";
    fake.processes.running = {"C:\\Games\\game.exe"};
    Start("Teljes kepernyo=1\r\nJatek=1\r\nIdozito=1\r\n");
    Timer("Programtimer").Fire();
    EXPECT_FALSE(Timer("Timer1").Enabled());
    EXPECT_FALSE(Timer("Fullscreen").Enabled());
    auto& change = window.Get<ui::Button>("ValtKovetkezo1");
    change.Click();
    EXPECT_EQ(fake.desktop.wallpaperCalls.size(), 1u);
    EXPECT_FALSE(Timer("Fullscreen").Enabled());
    EXPECT_FALSE(Timer("Timer1").Enabled());

    fake.processes.running.clear();
    Timer("Programtimer").Fire();
    EXPECT_TRUE(Timer("Timer1").Enabled());
    EXPECT_TRUE(Timer("Fullscreen").Enabled());
    change.Click();
    EXPECT_EQ(fake.desktop.wallpaperCalls.size(), 2u);
    EXPECT_TRUE(Timer("Fullscreen").Enabled());
}

}  // namespace
}  // namespace rotapix
