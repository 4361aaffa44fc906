#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "core/date_time.h"
#include "shell/base/event_log.h"
#include "shell/base/settings.h"
#include "shell/base/ui_language.h"
#include "ui/form.h"
#include "ui/timer.h"
#include "ui/value_controls.h"

namespace rotapix::wallpaper {

// The change countdown: started, stopped, ticking every second. It shows
// the remaining time on the images page and the timer group; other windows
// follow it through its events.
class Countdown {
public:
    Countdown(const ui::Form& form, shell::Settings& settings, shell::EventLog& log, const shell::UiLanguage& language);

    void IdozitoClick(ui::Control& sender);
    void IdozitoStopClick(ui::Control& sender);
    void TimeP1Change(ui::Control& sender);
    void Timer1Timer(ui::Control& sender);
    // "Change now": one interval left, and the tick at once.
    void ValtKovetkezo1Click(ui::Control& sender);

    // The stored duration into the picker, at start-up.
    void RestoreDuration();
    int32_t DurationMs() const;
    int32_t RemainingMs() const { return remainingMs_; }
    // A full duration again, after a change.
    void Restart() { remainingMs_ = DurationMs(); }
    // The next tick changes the wallpaper.
    void ChangeAtNextTick() { remainingMs_ = Timer1_.Interval(); }
    // Stops the ticks and nothing else; the display keeps what it shows.
    void Halt() { Timer1_.SetEnabled(false); }
    // Ticks again from where it stopped.
    void Resume() { Timer1_.SetEnabled(true); }
    bool Running() const { return Timer1_.Enabled(); }

    // The display reached 00:00:00.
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

    ui::Timer& Timer1_;
    ui::TimePicker& TimeP1_;
    ui::ProgressBar& timepb1_;
    ui::Control& ido2_;
    shell::Settings& settings_;
    shell::EventLog& log_;
    const shell::UiLanguage& language_;

    int32_t remainingMs_ = 0;
    core::TimeOfDay lastDuration_{0, 5, 0, 0};  // the picker's last accepted value
};

}  // namespace rotapix::wallpaper
