// The companion window's life: the anchor, the delayed show, the fades,
// the hide countdown, its buttons and the tips switch.

#include "companion/companion.h"

#include <algorithm>

#include "core/on_exit.h"
#include "library/picture_loading.h"

namespace rotapix::companion {
namespace {

constexpr int kFirstShowHideMs = 3500;  // a new picture stays a second longer
constexpr int kOutsideHideMs = Companion::kHintHidePauseMs - 1000;
constexpr core::geometry::ScreenPoint kHidden{-1, -1};

}  // namespace

Companion::Companion(const CompanionPartControls& controls, library::ImageList& list,
                     const wallpaper::Selection& selection, const base::TaskbarButtonOption& taskbarButton,
                     const base::ThemeInForce& theme, CompanionServices services, base::Settings& settings,
                     const base::UiLanguage& language)
    : controls_(controls),
      list_(list),
      selection_(selection),
      taskbarButton_(taskbarButton),
      theme_(theme),
      services_(services),
      settings_(settings),
      language_(language),
      title_(controls.window, services.workingSet, services.locale) {}

// The colours of the theme in force.
core::ThemeColours Companion::StyleColours() const {
    return core::ColoursOf(theme_.Preset());
}

std::string Companion::NextImagePath() const {
    return list_.FileName(selection_.NextImageIndex());
}

void Companion::trb1Change(ui::Control&) {
    services_.window.SetOpacity(controls_.trb1.Position());
    settings_.Write(base::keys::kCompanionOpacity, controls_.trb1.Position());
}

void Companion::Label3Click(ui::Control&) {
    const bool slider = controls_.trb1.Visible();
    controls_.trb1.SetVisible(!slider);
    controls_.panel1.SetVisible(slider);
}

void Companion::Delete1Click(ui::Control&) {
    const int next = selection_.NextImageIndex();
    const std::string path = list_.FileName(next);
    if (path.empty()) return;
    // Timers run while the question waits and may choose another next
    // image; the item asked about is the one removed.
    const uint64_t asked = list_.SerialAt(next);
    if (services_.dialogs.ShowMessage(language_.CatalogueText("IDS_28") + "\n" + path, "Figyelmezetés",
                                      platform::MessageIcon::Warning,
                                      platform::MessageButtons::YesNoDefaultNo) != platform::MessageResult::Yes)
        return;
    // The window takes no input while the delete works, also when it ends in
    // an error.
    controls_.window.SetEnabled(false);
    const core::OnExit enable([this] { controls_.window.SetEnabled(true); });
    services_.files.RemoveFile(path);
    list_.Drop(list_.PositionOf(asked));
    list_.ShowCount();
    list_.SaveList(false);
    if (onNextImageDeleted) onNextImageDeleted();
    ShowNextImage(NextImagePath());
}

void Companion::Beallitas1Click(ui::Control& sender) {
    if (onShowMainWindow) onShowMainWindow(sender);
    list_.ScrollTo(selection_.NextImageIndex());
    FocusIfShown();
}

void Companion::Elozo1Click(ui::Control&) {
    if (onPrevious) onPrevious();
}

void Companion::HintValt1Click(ui::Control& sender) {
    if (onChangeNow) onChangeNow(sender);
}

void Companion::Masik1Click(ui::Control& sender) {
    if (onNext) onNext(sender);
    shownImagePath_ = NextImagePath();
}

void Companion::Kilepes1Click(ui::Control&) {
    services_.application.Terminate();
}

void Companion::FormShow() {
    services_.window.PlaceOnTop();
}

void Companion::FormClose() {
    controls_.Timer3.SetEnabled(false);
    fadeTarget_ = services_.window.Opacity();
    fadeoutTimer();
    shownAnchor_ = kHidden;
}

// The right and bottom edges are outside the window.
void Companion::ApplicationEvents1Message(core::geometry::ScreenPoint cursor) {
    const core::geometry::ScreenRect window = services_.window.Bounds();
    if (cursor.x >= window.left && cursor.x < window.right && cursor.y >= window.top && cursor.y < window.bottom) {
        controls_.Timer3.SetEnabled(false);
        return;
    }
    // A new interval restarts the period of a running timer; the same one
    // again changes nothing, so the countdown runs from the first message
    // that saw the cursor outside.
    controls_.Timer3.SetInterval(kOutsideHideMs);
    // While a fade runs the countdown waits: the fade-in starts it at its
    // end, and a window fading out is hiding already.
    if (!controls_.Timer3.Enabled() && controls_.window.Visible() && !fade_) controls_.Timer3.SetEnabled(true);
}

// The corner by the taskbar for the window's size; false without a taskbar.
bool Companion::TakeAnchor() {
    const auto taskbar = services_.shell.Taskbar();
    if (!taskbar) return false;
    const core::geometry::ScreenRect window = services_.window.Bounds();
    anchor_ = core::geometry::CompanionAnchor(taskbar->edge, taskbar->rect, window.right - window.left,
                                              window.bottom - window.top);
    return true;
}

void Companion::HintMutatClick() {
    if (TakeAnchor() && !controls_.Timer2.Enabled()) controls_.Timer2.SetEnabled(true);
}

void Companion::ShowAtOnce() {
    controls_.Timer2.SetEnabled(false);
    if (TakeAnchor()) Timer2Timer(controls_.Timer2);
}

void Companion::Timer2Timer(ui::Control& sender) {
    controls_.Timer2.SetEnabled(false);
    if (shownAnchor_ == anchor_) return;
    if (!controls_.Timer3.Enabled()) {
        controls_.Timer3.SetInterval(kHintHidePauseMs);
        const core::geometry::ScreenRect window = services_.window.Bounds();
        const core::geometry::ScreenPoint topLeft =
            core::geometry::CompanionTopLeft(anchor_, window.right - window.left, window.bottom - window.top);
        services_.window.MoveTo(topLeft.x, topLeft.y);
        const std::string next = NextImagePath();
        const bool newPicture = shownImagePath_ != next;
        // A picture that cannot be shown leaves the old one.
        if (newPicture && services_.files.FileExists(next)) ShowNextImage(next);
        const ui::Rect bar = controls_.timepb1.Bounds();
        controls_.timepb1.SetBounds({bar.x, controls_.Label3.Bounds().y + 1, bar.width, bar.height});
        const int opacity = settings_.Read(base::keys::kCompanionOpacity);
        services_.window.SetOpacity(opacity);
        fadeTarget_ = opacity;
        if (newPicture) controls_.KovImage1.SetVisible(false);
        const auto& colour = controls_.window.Background();
        if (!colour || colour->colour != StyleColours().pageEnd) {
            if (onThemeNeeded) onThemeNeeded(sender);
        }
        controls_.trb1.SetVisible(false);
        controls_.panel1.SetVisible(true);
        // The slider shows the stored opacity; moving it there from code
        // runs its handler, which applies and stores the same value.
        controls_.trb1.SetPosition(opacity);
        services_.window.SetOpacity(0);
        savedForeground_ = services_.window.Foreground();
        if (newPicture) {
            controls_.Timer3.SetInterval(kFirstShowHideMs);
            controls_.KovImage1.SetVisible(true);
            shownImagePath_ = next;
        }
        fadeinTimer();
    }
    shownAnchor_ = anchor_;
}

void Companion::Timer3Timer(ui::Control&) {
    controls_.Timer3.SetEnabled(false);
    fadeTarget_ = services_.window.Opacity();
    fadeoutTimer();
    shownAnchor_ = kHidden;
    services_.workingSet.FreeRam(0);
}

// n + 1 steps, the first at once; each shows the opacity of the step its
// time has reached, so a slow frame skips steps but the fade keeps its length.
void Companion::StartFade(bool in) {
    fade_ = Fade{in, controls_.spfade.Value(), services_.clock.TickCount(), -1};
    FadeTimerTimer(controls_.FadeTimer);
    if (fade_) controls_.FadeTimer.SetEnabled(true);
}

void Companion::FadeTimerTimer(ui::Control&) {
    if (!fade_) {
        controls_.FadeTimer.SetEnabled(false);
        return;
    }
    Fade& fade = *fade_;
    if (fade.steps > 0) {
        const uint32_t elapsed = services_.clock.TickCount() - fade.began;
        const int reached = static_cast<int>(std::min<uint32_t>(fade.steps, elapsed / kFadeStepMs));
        if (reached > fade.shown) {
            fade.shown = reached;
            const int step = fade.in ? reached : fade.steps - reached;
            services_.window.SetOpacity(static_cast<int>(static_cast<long long>(fadeTarget_) * step / fade.steps));
            services_.window.Repaint();
        }
        if (reached < fade.steps) return;
    }
    const bool in = fade.in;
    fade_.reset();
    controls_.FadeTimer.SetEnabled(false);
    if (in)
        EndFadeIn();
    else
        EndFadeOut();
}

void Companion::fadeinTimer() {
    if (!controls_.window.Visible()) controls_.window.SetVisible(true);
    FormShow();
    if (!controls_.mainWindow.Visible() && !taskbarButton_.KeepsTaskbarButton())
        services_.application.ShowTaskbarButton(false);
    // Showing the window takes the foreground from nobody.
    if (services_.window.Foreground() != savedForeground_) services_.window.SetForeground(savedForeground_);
    StartFade(true);
}

void Companion::EndFadeIn() {
    const auto panel = controls_.panel1.Background();
    controls_.panel1.SetBackground({StyleColours().page, panel ? panel->gradientEnd : StyleColours().pageEnd});
    services_.workingSet.FreeRam(10);
    controls_.Timer3.SetEnabled(true);
}

void Companion::fadeoutTimer() {
    const auto panel = controls_.panel1.Background();
    controls_.panel1.SetBackground({StyleColours().pageEnd, panel ? panel->gradientEnd : StyleColours().pageEnd});
    if (controls_.trb1.Visible()) {
        controls_.trb1.SetVisible(false);
        controls_.panel1.SetVisible(true);
    }
    const platform::WindowId self = services_.window.Self();
    const platform::WindowId foreground = services_.window.Foreground();
    if (!(savedForeground_ == self && foreground == self)) savedForeground_ = foreground;
    StartFade(false);
}

void Companion::EndFadeOut() {
    if (services_.window.Foreground() != savedForeground_) services_.window.SetForeground(savedForeground_);
    controls_.window.SetVisible(false);
    if (controls_.mainWindow.Visible() || taskbarButton_.KeepsTaskbarButton())
        services_.application.ShowTaskbarButton(true);
    services_.workingSet.FreeRam(10);
}

void Companion::TrayIcon1MouseEnter() {
    if (!controls_.Timer2.Enabled()) HintMutatClick();
}

// A hover shorter than the show delay shows nothing.
void Companion::TrayIcon1MouseExit() {
    controls_.Timer2.SetEnabled(false);
}

void Companion::spfadeChange(ui::Control&) {
    settings_.Write(base::keys::kCompanionFadeSpeed, controls_.spfade.Value());
}

void Companion::Restore() {
    controls_.ocb10.SetChecked(settings_.Read(base::keys::kHintsOff));
    controls_.spfade.SetValue(settings_.ReadInteger(base::keys::kCompanionFadeSpeed.name, controls_.spfade.Value()));
}

void Companion::ApplyHintsAtStart() {
    if (controls_.ocb10.Checked()) DisableHintClick();
}

void Companion::ocb10Click(ui::Control&) {
    settings_.Write(base::keys::kHintsOff, controls_.ocb10.Checked());
    if (controls_.ocb10.Checked())
        DisableHintClick();
    else
        EnableHintClick();
}

void Companion::DisableHintClick() {
    ShowHints(false);
}

void Companion::EnableHintClick() {
    ShowHints(true);
}

void Companion::ShowHints(bool shown) {
    for (ui::Control* button : controls_.pictureButtons) button->SetShowHint(shown);
    if (onHintsShown) onHintsShown(shown);
}

void Companion::ShowNextImage(const std::string& path) {
    library::LoadPicture(controls_.KovImage1, services_.files, path);
}

void Companion::ShowCountdownMaximum(int seconds) {
    controls_.timepb1.SetMaximum(seconds);
}

void Companion::ShowCountdown(int seconds, const std::string& text) {
    controls_.timepb1.SetPosition(seconds);
    controls_.timepb1.SetValueText(text);
}

void Companion::EnablePrevious(bool enabled) {
    controls_.Elozo1.SetEnabled(enabled);
}

void Companion::FocusIfShown() {
    if (controls_.window.Visible()) services_.window.Focus();
}

}  // namespace rotapix::companion
