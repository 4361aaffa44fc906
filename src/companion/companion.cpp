// The companion window's life: the anchor, the delayed show, the fades,
// the hide countdown, its buttons and the tips switch.

#include "companion/companion.h"

#include <algorithm>

#include "core/on_exit.h"
#include "core/value_text.h"
#include "library/picture_loading.h"

namespace rotapix::companion {
namespace {

constexpr int kFirstShowHideMs = 3500;  // a new picture stays a second longer
constexpr int kOutsideHideMs = Companion::kHintHidePauseMs - 1000;
constexpr core::ScreenPoint kHidden{-1, -1};

// Every picture button of a window.
template <class Action>
void ForEachGlowButton(const ui::Form& form, Action action) {
    for (ui::Control* control : form.Controls())
        if (control->Kind() == ui::ControlKind::GlowButton) action(*control);
}

}  // namespace

Companion::Companion(const ui::Form& mainWindow, ui::Form& hintForm, library::ImageList& list,
                     const wallpaper::Selection& selection, CompanionServices services, shell::Settings& settings,
                     const shell::UiLanguage& language)
    : mainWindow_(mainWindow),
      hintForm_(hintForm),
      Timer2_(mainWindow.Get<ui::Timer>("Timer2")),
      Timer3_(mainWindow.Get<ui::Timer>("Timer3")),
      FadeTimer_(mainWindow.Get<ui::Timer>("FadeTimer")),
      spfade_(mainWindow.Get<ui::SpinEdit>("spfade")),
      ocb10_(mainWindow.Get<ui::CheckBox>("ocb10")),
      ocb19_(mainWindow.Get<ui::CheckBox>("ocb19")),
      opc1_(mainWindow.Get<ui::PageControl>("opc1")),
      iemv1_(mainWindow.Get<ui::ThumbnailView>("iemv1")),
      mainElozo1_(mainWindow.Get<ui::Button>("Elozo1")),
      MasikKep1_(mainWindow.Get<ui::Button>("MasikKep1")),
      panel1_(hintForm.Get<ui::Control>("panel1")),
      trb1_(hintForm.Get<ui::TrackBar>("trb1")),
      KovImage1_(hintForm.Get<ui::Picture>("KovImage1")),
      Label3_(hintForm.Get<ui::Control>("Label3")),
      timepb1_(hintForm.Get<ui::ProgressBar>("timepb1")),
      Elozo1_(hintForm.Get<ui::Button>("Elozo1")),
      list_(list),
      selection_(selection),
      services_(services),
      settings_(settings),
      language_(language) {}

// The styler's colours; before the first theme step, its design preset's.
core::ThemeColours Companion::StyleColours() const {
    core::ThemeColours colours = core::ColoursOf(core::ThemePreset::Office2003Blue);
    if (const auto& pages = opc1_.Background()) {
        colours.page = pages->colour;
        colours.pageEnd = pages->gradientEnd;
    }
    return colours;
}

std::string Companion::NextImagePath() const {
    return list_.FileName(selection_.NextImageIndex());
}

void Companion::trb1Change(ui::Control&) {
    services_.window.SetOpacity(trb1_.Position());
    settings_.Write(shell::keys::kCompanionOpacity, trb1_.Position());
}

void Companion::Label3Click(ui::Control&) {
    const bool slider = trb1_.Visible();
    trb1_.SetVisible(!slider);
    panel1_.SetVisible(slider);
}

void Companion::Delete1Click(ui::Control&) {
    const int next = selection_.NextImageIndex();
    const std::string path = list_.FileName(next);
    if (path.empty()) return;
    // Timers run while the question waits and may choose another next
    // image; the item asked about is the one removed.
    const uint64_t asked = iemv1_.ItemAt(next).serial;
    if (services_.dialogs.ShowMessage(language_.CatalogueText("IDS_28") + "\n" + path, "Figyelmezetés",
                                      platform::MessageIcon::Warning,
                                      platform::MessageButtons::YesNoDefaultNo) != platform::MessageResult::Yes)
        return;
    // The window takes no input while the delete works, also when it ends in
    // an error.
    hintForm_.SetEnabled(false);
    const core::OnExit enable([this] { hintForm_.SetEnabled(true); });
    services_.files.RemoveFile(path);
    iemv1_.ListDelete(iemv1_.PositionOf(asked));
    list_.ShowCount();
    list_.SaveList(false);
    MasikKep1_.Click();
    ShowNextImage(NextImagePath());
}

void Companion::Beallitas1Click(ui::Control& sender) {
    if (onShowMainWindow) onShowMainWindow(sender);
    iemv1_.ListScrollTo(selection_.NextImageIndex());
    FocusIfShown();
}

void Companion::Elozo1Click(ui::Control&) {
    mainElozo1_.Click();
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
    Timer3_.SetEnabled(false);
    fadeTarget_ = services_.window.Opacity();
    fadeoutTimer();
    shownAnchor_ = kHidden;
}

// The right and bottom edges are outside the window.
void Companion::ApplicationEvents1Message(core::ScreenPoint cursor) {
    const core::ScreenRect window = services_.window.Bounds();
    if (cursor.x >= window.left && cursor.x < window.right && cursor.y >= window.top && cursor.y < window.bottom) {
        Timer3_.SetEnabled(false);
        return;
    }
    // A new interval restarts the period of a running timer; the same one
    // again changes nothing, so the countdown runs from the first message
    // that saw the cursor outside.
    Timer3_.SetInterval(kOutsideHideMs);
    // While a fade runs the countdown waits: the fade-in starts it at its
    // end, and a window fading out is hiding already.
    if (!Timer3_.Enabled() && hintForm_.Visible() && !fade_) Timer3_.SetEnabled(true);
}

// The corner by the taskbar for the window's size; false without a taskbar.
bool Companion::TakeAnchor() {
    const auto taskbar = services_.shell.Taskbar();
    if (!taskbar) return false;
    const core::ScreenRect window = services_.window.Bounds();
    anchor_ =
        core::CompanionAnchor(taskbar->edge, taskbar->rect, window.right - window.left, window.bottom - window.top);
    return true;
}

void Companion::HintMutatClick() {
    if (TakeAnchor() && !Timer2_.Enabled()) Timer2_.SetEnabled(true);
}

void Companion::ShowAtOnce() {
    Timer2_.SetEnabled(false);
    if (TakeAnchor()) Timer2Timer(Timer2_);
}

void Companion::Timer2Timer(ui::Control& sender) {
    Timer2_.SetEnabled(false);
    if (shownAnchor_ == anchor_) return;
    if (!Timer3_.Enabled()) {
        Timer3_.SetInterval(kHintHidePauseMs);
        const core::ScreenRect window = services_.window.Bounds();
        const core::ScreenPoint topLeft =
            core::CompanionTopLeft(anchor_, window.right - window.left, window.bottom - window.top);
        services_.window.MoveTo(topLeft.x, topLeft.y);
        const std::string next = NextImagePath();
        const bool newPicture = shownImagePath_ != next;
        // A picture that cannot be shown leaves the old one.
        if (newPicture && services_.files.FileExists(next)) ShowNextImage(next);
        const ui::Rect bar = timepb1_.Bounds();
        timepb1_.SetBounds({bar.x, Label3_.Bounds().y + 1, bar.width, bar.height});
        const int opacity = settings_.Read(shell::keys::kCompanionOpacity);
        services_.window.SetOpacity(opacity);
        fadeTarget_ = opacity;
        if (newPicture) KovImage1_.SetVisible(false);
        const auto& colour = hintForm_.Background();
        if (!colour || colour->colour != StyleColours().pageEnd) {
            if (onThemeNeeded) onThemeNeeded(sender);
        }
        trb1_.SetVisible(false);
        panel1_.SetVisible(true);
        // The slider shows the stored opacity; moving it there from code
        // runs its handler, which applies and stores the same value.
        trb1_.SetPosition(opacity);
        services_.window.SetOpacity(0);
        savedForeground_ = services_.window.Foreground();
        if (newPicture) {
            Timer3_.SetInterval(kFirstShowHideMs);
            KovImage1_.SetVisible(true);
            shownImagePath_ = next;
        }
        fadeinTimer();
    }
    shownAnchor_ = anchor_;
}

void Companion::Timer3Timer(ui::Control&) {
    Timer3_.SetEnabled(false);
    fadeTarget_ = services_.window.Opacity();
    fadeoutTimer();
    shownAnchor_ = kHidden;
    services_.workingSet.FreeRam(0);
}

// n + 1 steps, the first at once; each shows the opacity of the step its
// time has reached, so a slow frame skips steps but the fade keeps its length.
void Companion::StartFade(bool in) {
    fade_ = Fade{in, spfade_.Value(), services_.clock.TickCount(), -1};
    FadeTimerTimer(FadeTimer_);
    if (fade_) FadeTimer_.SetEnabled(true);
}

void Companion::FadeTimerTimer(ui::Control&) {
    if (!fade_) {
        FadeTimer_.SetEnabled(false);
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
    FadeTimer_.SetEnabled(false);
    if (in)
        EndFadeIn();
    else
        EndFadeOut();
}

void Companion::fadeinTimer() {
    if (!hintForm_.Visible()) hintForm_.SetVisible(true);
    FormShow();
    if (!mainWindow_.Visible() && !ocb19_.Checked()) services_.application.ShowTaskbarButton(false);
    // Showing the window takes the foreground from nobody.
    if (services_.window.Foreground() != savedForeground_) services_.window.SetForeground(savedForeground_);
    StartFade(true);
}

void Companion::EndFadeIn() {
    const auto panel = panel1_.Background();
    panel1_.SetBackground({StyleColours().page, panel ? panel->gradientEnd : StyleColours().pageEnd});
    services_.workingSet.FreeRam(10);
    Timer3_.SetEnabled(true);
}

void Companion::fadeoutTimer() {
    const auto panel = panel1_.Background();
    panel1_.SetBackground({StyleColours().pageEnd, panel ? panel->gradientEnd : StyleColours().pageEnd});
    if (trb1_.Visible()) {
        trb1_.SetVisible(false);
        panel1_.SetVisible(true);
    }
    const platform::WindowId self = services_.window.Self();
    const platform::WindowId foreground = services_.window.Foreground();
    if (!(savedForeground_ == self && foreground == self)) savedForeground_ = foreground;
    StartFade(false);
}

void Companion::EndFadeOut() {
    if (services_.window.Foreground() != savedForeground_) services_.window.SetForeground(savedForeground_);
    hintForm_.SetVisible(false);
    if (mainWindow_.Visible() || ocb19_.Checked()) services_.application.ShowTaskbarButton(true);
    services_.workingSet.FreeRam(10);
}

void Companion::TrayIcon1MouseEnter() {
    if (!Timer2_.Enabled()) HintMutatClick();
}

// A hover shorter than the show delay shows nothing.
void Companion::TrayIcon1MouseExit() {
    Timer2_.SetEnabled(false);
}

void Companion::spfadeChange(ui::Control&) {
    settings_.Write(shell::keys::kCompanionFadeSpeed, spfade_.Value());
}

void Companion::ocb10Click(ui::Control&) {
    settings_.Write(shell::keys::kHintsOff, ocb10_.Checked());
    if (ocb10_.Checked())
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
    const auto show = [shown](ui::Control& button) { button.SetShowHint(shown); };
    ForEachGlowButton(mainWindow_, show);
    ForEachGlowButton(hintForm_, show);
    if (onHintsShown) onHintsShown(shown);
}

void Companion::ShowNextImage(const std::string& path) {
    library::LoadPicture(KovImage1_, services_.files, path);
}

void Companion::ShowCountdownMaximum(int seconds) {
    timepb1_.SetMaximum(seconds);
}

void Companion::ShowCountdown(int seconds, const std::string& text) {
    timepb1_.SetPosition(seconds);
    timepb1_.SetValueText(text);
}

void Companion::EnablePrevious(bool enabled) {
    Elozo1_.SetEnabled(enabled);
}

void Companion::ShowMemoryUse() {
    if (!hintForm_.Visible()) return;
    const double kilobytes = static_cast<double>(services_.workingSet.CurrentSize()) / 1024.0;
    hintForm_.SetCaption(
        core::FormatGroupedNumber("Rotapix: ###,### KByte", kilobytes, services_.locale.ThousandSeparator()));
}

void Companion::FocusIfShown() {
    if (hintForm_.Visible()) services_.window.Focus();
}

}  // namespace rotapix::companion
