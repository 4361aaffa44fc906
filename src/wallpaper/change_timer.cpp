// The change countdown: started, stopped, ticking every second, and at zero
// applying the next image.

#include <cstdio>
#include <cstdlib>

#include "companion/hint_form.h"
#include "library/jpeg_file_test.h"
#include "shell/main_window.h"

namespace rotapix::shell {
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

int32_t TRotapix1::DurationMs() const { return Milliseconds(TimeP1.Time()); }

void TRotapix1::IdozitoClick(ui::Control& sender) {
    if (ocb17.Checked()) WriteLogLine(CatalogueText("LOG01") + " " + sender.Name());
    RemainingMs = DurationMs();
    ShowTaskbarProgress(RemainingMs / 1000, RemainingMs / 1000);
    timepb1.SetMaximum(RemainingMs / 1000);
    if (ui::ProgressBar* bar = CompanionCountdown()) bar->SetMaximum(RemainingMs / 1000);
    Timer1.SetEnabled(true);
}

void TRotapix1::IdozitoStopClick(ui::Control&) {
    Timer1.SetEnabled(false);
    ido2.SetCaption("");
    for (ui::ProgressBar* bar : {&timepb1, CompanionCountdown()}) {
        if (!bar) continue;
        bar->SetValueText("00:00:00");
        bar->SetPosition(0);
    }
}

// A duration of 00:00:00 would never reach zero on the display (or, read
// as "at once", change every second): the picker goes back to the last
// duration instead, and nothing is stored.
void TRotapix1::TimeP1Change(ui::Control&) {
    if (DurationMs() <= 0) {
        TimeP1.SetTime(lastDuration_);
        return;
    }
    lastDuration_ = TimeP1.Time();
    settings_->WriteTime(keys::kInterval.name, TimeP1.Time());
}

void TRotapix1::ShowRemaining() {
    // Whole seconds of the count taken as unsigned, as the bars receive it.
    const auto seconds = static_cast<int>(static_cast<uint32_t>(RemainingMs) / 1000);
    const std::string text = CountdownText(RemainingMs);
    ShowTaskbarProgress(timepb1.Maximum(), seconds);
    ido2.SetCaption(text);
    for (ui::ProgressBar* bar : {&timepb1, CompanionCountdown()}) {
        if (!bar) continue;
        bar->SetPosition(seconds);
        bar->SetValueText(text);
    }
}

void TRotapix1::Timer1Timer(ui::Control& sender) {
    RemainingMs -= Timer1.Interval();
    ShowRemaining();
    if (companion_ && companion_->Visible()) ShowMemoryInCompanionCaption();
    if (ido2.Caption() == "00:00:00") ChangeStep(sender);
}

void TRotapix1::ChangeStep(ui::Control& sender) {
    if (ocb17.Checked()) WriteLogLine(CatalogueText("LOG08") + " " + sender.Name());
    RemainingMs = DurationMs();
    ShownHistory.insert(ShownHistory.begin(), std::to_string(NextImageIndex));
    Get<ui::Control>("keplabel").SetCaption(CatalogueText("IDS_27") + std::to_string(ShownHistory.size()));
    Label5.SetCaption(std::to_string(iemv1.ListCount()));
    CurrentImagePath = iemv1.ListFileName(NextImageIndex);
    const int applied = NextImageIndex;
    settings_->Write(keys::kPreviousImage, settings_->Read(keys::kCurrentImage));
    settings_->Write(keys::kCurrentImage, applied);
    MasikKep1Click(sender);

    // An unreadable image is dropped from the list instead of applied. Only
    // a position inside the list is removed: the selection may be another
    // image.
    const auto removeAt = [&](int position) {
        if (position < 0 || position >= iemv1.ListCount()) return;
        iemv1.ListSelect(position);
        RemoveImage1Click(sender);
    };
    if (!library::JpegFileTest(platform_.files, CurrentImagePath)) {
        removeAt(applied);
        return;
    }
    const std::string next = iemv1.ListFileName(NextImageIndex);
    if (library::JpegFileTest(platform_.files, next))
        LoadCompanionPreview(next);
    else
        removeAt(NextImageIndex);
    ValtClick(sender);
}

}  // namespace rotapix::shell
