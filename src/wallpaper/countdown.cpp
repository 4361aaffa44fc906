#include "wallpaper/countdown.h"

#include <cstdio>
#include <cstdlib>

#include "core/trace.h"

namespace rotapix::wallpaper {
namespace {

int32_t Milliseconds(const core::TimeOfDay& time) {
    return time.hour * 3600000 + time.minute * 60000 + time.second * 1000 + time.millisecond;
}

// "HH:MM:SS" of a countdown; a negative one shows its magnitude.
std::string CountdownText(int32_t remainingMs) {
    const int64_t seconds = std::llabs(static_cast<int64_t>(remainingMs)) / 1000;
    char text[16];
    std::snprintf(text, sizeof text, "%2.2d:%2.2d:%2.2d", static_cast<int>(seconds / 3600 % 24),
                  static_cast<int>(seconds / 60 % 60), static_cast<int>(seconds % 60));
    return text;
}

}  // namespace

Countdown::Countdown(const ui::Form& form, shell::Settings& settings, shell::EventLog& log,
                     const shell::UiLanguage& language)
    : Timer1_(form.Get<ui::Timer>("Timer1")),
      TimeP1_(form.Get<ui::TimePicker>("TimeP1")),
      timepb1_(form.Get<ui::ProgressBar>("timepb1")),
      ido2_(form.Get<ui::Control>("ido2")),
      settings_(settings),
      log_(log),
      language_(language) {}

int32_t Countdown::DurationMs() const {
    return Milliseconds(TimeP1_.Time());
}

// A stored duration of zero would never count down: the design value
// stands instead.
void Countdown::RestoreDuration() {
    const core::TimeOfDay duration = settings_.ReadTime(shell::keys::kInterval.name, TimeP1_.Time());
    if (Milliseconds(duration) > 0) TimeP1_.SetTime(duration);
    lastDuration_ = TimeP1_.Time();
    remainingMs_ = DurationMs();
}

void Countdown::IdozitoClick(ui::Control& sender) {
    log_.Log(language_.CatalogueText("LOG01") + " " + sender.Name());
    remainingMs_ = DurationMs();
    timepb1_.SetMaximum(remainingMs_ / 1000);
    if (onStarted) onStarted(remainingMs_ / 1000);
    Timer1_.SetEnabled(true);
}

void Countdown::IdozitoStopClick(ui::Control&) {
    Timer1_.SetEnabled(false);
    ido2_.SetCaption("");
    timepb1_.SetValueText("00:00:00");
    timepb1_.SetPosition(0);
    if (onStopped) onStopped();
}

// A duration of 00:00:00 would never reach zero on the display (or, read
// as "at once", change every second): the picker goes back to the last
// duration instead, and nothing is stored.
void Countdown::TimeP1Change(ui::Control&) {
    if (DurationMs() <= 0) {
        TimeP1_.SetTime(lastDuration_);
        return;
    }
    lastDuration_ = TimeP1_.Time();
    settings_.WriteTime(shell::keys::kInterval.name, TimeP1_.Time());
}

void Countdown::ShowRemaining() {
    // Whole seconds of the count taken as unsigned, as the bars receive it.
    const auto seconds = static_cast<int>(static_cast<uint32_t>(remainingMs_) / 1000);
    const std::string text = CountdownText(remainingMs_);
    ido2_.SetCaption(text);
    timepb1_.SetPosition(seconds);
    timepb1_.SetValueText(text);
    if (onRemainingShown) onRemainingShown(timepb1_.Maximum(), seconds, text);
}

void Countdown::Timer1Timer(ui::Control& sender) {
    const core::TraceStep step("Timer1Timer");
    remainingMs_ -= Timer1_.Interval();
    ShowRemaining();
    if (ido2_.Caption() == "00:00:00" && onTimeUp) onTimeUp(sender);
}

void Countdown::ValtKovetkezo1Click(ui::Control& sender) {
    const core::TraceStep step("ValtKovetkezo1Click");
    log_.Log(language_.CatalogueText("LOG02") + " " + sender.Name());
    ChangeAtNextTick();
    Timer1Timer(sender);
}

}  // namespace rotapix::wallpaper
