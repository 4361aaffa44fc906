#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "base/event_log.h"
#include "base/settings.h"
#include "base/ui_language.h"
#include "core/date_time.h"
#include "ui/timer.h"
#include "ui/value_controls.h"

namespace rotapix::wallpaper {

struct CountdownControls {
    ui::Timer& Timer1;
    ui::TimePicker& TimeP1;
    ui::ProgressBar& timepb1;
    ui::Control& ido2;
};

// The change countdown: started, stopped, ticking every second. It shows
// the remaining time on the images page and the timer group; other windows
// follow it through its events.
class Countdown {
public:
    Countdown(const CountdownControls& controls, base::Settings& settings, base::EventLog& log,
              const base::UiLanguage& language);

    void IdozitoClick(ui::Control& sender);
    void IdozitoStopClick(ui::Control& sender);
    void TimeP1Change(ui::Control& sender);
    void Timer1Timer(ui::Control& sender);
    // "Change now": one interval left, and the tick at once.
    void ValtKovetkezo1Click(ui::Control& sender);

    // Start-up: an empty display and the stored duration in the picker.
    void Restore();
    int32_t DurationMs() const;
    int32_t RemainingMs() const { return remainingMs_; }
    // The remaining time as the display shows it, "HH:MM:SS"; empty before
    // the first tick and after the user stopped the countdown.
    const std::string& Remaining() const { return controls_.ido2.Caption(); }
    // A full duration again, after a change.
    void Restart() { remainingMs_ = DurationMs(); }
    // The next tick changes the wallpaper.
    void ChangeAtNextTick() { remainingMs_ = controls_.Timer1.Interval(); }
    // Stops the ticks and nothing else; the display keeps what it shows.
    void Halt() { controls_.Timer1.SetEnabled(false); }
    // Ticks again from where it stopped.
    void Resume() { controls_.Timer1.SetEnabled(true); }
    bool Running() const { return controls_.Timer1.Enabled(); }

    // The count reached zero (the display shows 00:00:00).
    std::function<void(ui::Control& sender)> onTimeUp;
    // A start with this many whole seconds as the bars' maximum.
    std::function<void(int maximumSeconds)> onStarted;
    // The user stopped the countdown.
    std::function<void()> onStopped;
    // A tick showed the remaining whole seconds (of `maximumSeconds`) and
    // the text "HH:MM:SS".
    std::function<void(int maximumSeconds, int seconds, const std::string& text)> onRemainingShown;

private:
    void ShowRemaining();

    CountdownControls controls_;
    base::Settings& settings_;
    base::EventLog& log_;
    const base::UiLanguage& language_;

    int32_t remainingMs_ = 0;
    core::TimeOfDay lastDuration_{0, 5, 0, 0};  // the picker's last accepted value
};

}  // namespace rotapix::wallpaper
