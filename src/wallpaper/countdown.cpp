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

Countdown::Countdown(const CountdownControls& controls, base::Settings& settings, base::EventLog& log,
                     const base::UiLanguage& language)
    : controls_(controls), settings_(settings), log_(log), language_(language) {}

int32_t Countdown::DurationMs() const {
    return Milliseconds(controls_.TimeP1.Time());
}

// A stored duration of zero would never count down: the design value
// stands instead.
void Countdown::Restore() {
    controls_.ido2.SetCaption("");
    const core::TimeOfDay duration = settings_.ReadTime(base::keys::kInterval.name, controls_.TimeP1.Time());
    if (Milliseconds(duration) > 0) controls_.TimeP1.SetTime(duration);
    lastDuration_ = controls_.TimeP1.Time();
    remainingMs_ = DurationMs();
}

void Countdown::IdozitoClick(ui::Control& sender) {
    log_.Log(language_.CatalogueText("LOG01") + " " + sender.Name());
    remainingMs_ = DurationMs();
    controls_.timepb1.SetMaximum(remainingMs_ / 1000);
    if (onStarted) onStarted(remainingMs_ / 1000);
    controls_.Timer1.SetEnabled(true);
}

void Countdown::IdozitoStopClick(ui::Control&) {
    controls_.Timer1.SetEnabled(false);
    controls_.ido2.SetCaption("");
    controls_.timepb1.SetValueText("00:00:00");
    controls_.timepb1.SetPosition(0);
    if (onStopped) onStopped();
}

// A duration of 00:00:00 would never reach zero on the display (or, read
// as "at once", change every second): the picker goes back to the last
// duration instead, and nothing is stored.
void Countdown::TimeP1Change(ui::Control&) {
    if (DurationMs() <= 0) {
        controls_.TimeP1.SetTime(lastDuration_);
        return;
    }
    lastDuration_ = controls_.TimeP1.Time();
    settings_.WriteTime(base::keys::kInterval.name, controls_.TimeP1.Time());
}

void Countdown::ShowRemaining() {
    // Whole seconds of the count taken as unsigned, as the bars receive it.
    const auto seconds = static_cast<int>(static_cast<uint32_t>(remainingMs_) / 1000);
    const std::string text = CountdownText(remainingMs_);
    controls_.ido2.SetCaption(text);
    controls_.timepb1.SetPosition(seconds);
    controls_.timepb1.SetValueText(text);
    if (onRemainingShown) onRemainingShown(controls_.timepb1.Maximum(), seconds, text);
}

void Countdown::Timer1Timer(ui::Control& sender) {
    const core::TraceStep step("Timer1Timer");
    remainingMs_ -= controls_.Timer1.Interval();
    ShowRemaining();
    // Zero whole seconds either way, as the display shows "00:00:00".
    if (remainingMs_ / 1000 == 0 && onTimeUp) onTimeUp(sender);
}

void Countdown::ValtKovetkezo1Click(ui::Control& sender) {
    const core::TraceStep step("ValtKovetkezo1Click");
    log_.Log(language_.CatalogueText("LOG02") + " " + sender.Name());
    ChangeAtNextTick();
    Timer1Timer(sender);
}

}  // namespace rotapix::wallpaper
