/*
 * Drives wallpaper::Countdown through a fake form, a one-second Timer and the TimeP1 picker, wired
 * the way the main window does it. The tests check the countdown display and progress bar on each
 * tick, restarting from onTimeUp, and stopping, which empties the display. They also check that
 * ValtKovetkezo1Click raises a time-up at once without starting the timer, and that a zero
 * duration is refused whether it is restored or entered.
 */
#include "wallpaper/countdown.h"

#include <gtest/gtest.h>

#include "part_form.h"
#include "ui/value_controls.h"

namespace rotapix {
namespace {

class CountdownPartTest : public testing::Test {
protected:
    PartServices services;
    PartForm form{{"TimeP1", "timepb1", "ido2", "ocb17", "logmemo1"}};
    ui::Timer& timer = form.AddTimer("Timer1", 1000);
    // Members are initialised in declaration order: log needs form, and countdown needs both form
    // and log, so these declarations must stay in this order.
    base::EventLog log = services.MakeEventLog(form);
    wallpaper::Countdown countdown = services.MakeCountdown(form, log);

    void SetUp() override {
        // As the main window wires them.
        timer.onTimer = [this](ui::Control& sender) { countdown.Timer1Timer(sender); };
        picker().onChange = [this](ui::Control& sender) { countdown.TimeP1Change(sender); };
    }

    ui::TimePicker& picker() { return form.Get<ui::TimePicker>("TimeP1"); }
    ui::ProgressBar& bar() { return form.Get<ui::ProgressBar>("timepb1"); }
    std::string shown() { return form.Get<ui::Control>("ido2").Caption(); }
};

TEST_F(CountdownPartTest, CountsDownToATimeUpAndRestarts) {
    // The fields are hours, minutes, seconds and one more. Three seconds gives a maximum of 3,
    // reported by onStarted and set on the bar.
    picker().SetTime({0, 0, 3, 0});
    int maximum = -1;
    std::vector<std::string> upFrom;
    countdown.onStarted = [&](int seconds) { maximum = seconds; };
    countdown.onTimeUp = [&](ui::Control& sender) {
        upFrom.push_back(sender.Name());
        countdown.Restart();
    };
    countdown.IdozitoClick(form);
    EXPECT_TRUE(timer.Enabled());
    EXPECT_EQ(maximum, 3);
    EXPECT_EQ(bar().Maximum(), 3);
    // One tick leaves 2 seconds, which shows as 00:00:02 with the bar at position 2.
    timer.Fire();
    EXPECT_EQ(shown(), "00:00:02");
    EXPECT_EQ(bar().Position(), 2);
    timer.Fire();
    timer.Fire();
    EXPECT_EQ(shown(), "00:00:00");
    // The third tick reaches zero and raises onTimeUp with the timer as its sender.
    EXPECT_EQ(upFrom, std::vector<std::string>{"Timer1"});
    timer.Fire();
    // onTimeUp restarted the countdown, so one tick after the restart leaves the full 3 seconds
    // minus one.
    EXPECT_EQ(shown(), "00:00:02");  // the full duration again
}

TEST_F(CountdownPartTest, StopEmptiesTheDisplayAndChangeNowTicksAtOnce) {
    bool stopped = false;
    int timeUps = 0;
    countdown.onStopped = [&] { stopped = true; };
    countdown.onTimeUp = [&](ui::Control&) { ++timeUps; };
    countdown.IdozitoClick(form);
    timer.Fire();
    // Stopping runs onStopped, disables the timer and empties the caption, while the bar shows
    // zero.
    countdown.IdozitoStopClick(form);
    EXPECT_TRUE(stopped);
    EXPECT_FALSE(timer.Enabled());
    EXPECT_EQ(shown(), "");
    EXPECT_EQ(bar().DisplayText(), "00:00:00");

    form.Get<ui::CheckBox>("ocb17").SetChecked(true);
    auto& button = form.AddComponent("ValtKovetkezo1");
    // The click raises one time-up straight away. With ocb17 checked, the log memo's first line
    // names the button.
    countdown.ValtKovetkezo1Click(button);
    EXPECT_EQ(timeUps, 1);
    EXPECT_EQ(shown(), "00:00:00");
    EXPECT_FALSE(timer.Enabled());  // a change while stopped keeps it stopped
    EXPECT_NE(form.Get<ui::Memo>("logmemo1").Lines()[0].find("ValtKovetkezo1"), std::string::npos);
}

TEST_F(CountdownPartTest, ZeroDurationIsRefusedAndAValidOneStored) {
    services.File("Rotapix.ini") = "[Beallitasok]\r\nIdo=00:00:00\r\n";
    // The stored zero is ignored, so the design value of 300000 ms stays.
    countdown.Restore();
    EXPECT_EQ(countdown.DurationMs(), 300000);  // the design value stands
    picker().UserSetTime({0, 0, 0, 0});
    EXPECT_EQ(countdown.DurationMs(), 300000);
    picker().UserSetTime({1, 2, 3, 0});
    // 1 h 2 min 3 s is 3600 + 120 + 3 = 3723 seconds, or 3723000 ms. This valid value is written
    // as Ido, and the zero was never written.
    EXPECT_EQ(countdown.DurationMs(), 3723000);
    EXPECT_NE(services.File("Rotapix.ini").find("Ido="), std::string::npos);
    EXPECT_EQ(services.File("Rotapix.ini").find("Ido=00:00:00"), std::string::npos);
}

}  // namespace
}  // namespace rotapix
