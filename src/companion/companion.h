#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "core/geometry/anchor.h"
#include "core/themes.h"
#include "library/image_list.h"
#include "platform/application.h"
#include "platform/clock.h"
#include "platform/companion_window.h"
#include "platform/dialogs.h"
#include "platform/file_system.h"
#include "platform/locale.h"
#include "platform/shell_integration.h"
#include "platform/working_set.h"
#include "shell/base/settings.h"
#include "shell/base/ui_language.h"
#include "ui/choice_controls.h"
#include "ui/form.h"
#include "ui/picture.h"
#include "ui/thumbnail_view.h"
#include "ui/timer.h"
#include "ui/value_controls.h"
#include "wallpaper/selection.h"

namespace rotapix::companion {

struct CompanionServices {
    platform::CompanionWindow& window;
    platform::ShellIntegration& shell;
    platform::FileSystem& files;
    platform::Dialogs& dialogs;
    platform::WorkingSet& workingSet;
    platform::Application& application;
    platform::Locale& locale;
    platform::Clock& clock;
};

// The companion window's life: shown near the tray after the mouse rests
// on the tray icon (`Timer2`), faded in and out by steps of its opacity,
// kept while the cursor is over it and hidden shortly after it leaves
// (`Timer3`); its buttons, its transparency slider and the tips switch of
// every picture button. The timers, `spfade` and `ocb10` are the main
// window's; the rest is the companion window's own (`hintForm`).
class Companion {
public:
    // The platform's tooltip delays, which the show and hide follow.
    static constexpr int kHintPauseMs = 500;
    static constexpr int kHintHidePauseMs = 2500;
    // A fade step lasts a millisecond, so "Hint speed" is the fade's length
    // in milliseconds; `FadeTimer` shows the step reached at every frame.
    static constexpr int kFadeStepMs = 1;
    static constexpr int kFadeFrameMs = 15;

    Companion(const ui::Form& mainWindow, ui::Form& hintForm, library::ImageList& list,
              const wallpaper::Selection& selection, CompanionServices services, shell::Settings& settings,
              const shell::UiLanguage& language);

    // Handlers of the companion window.
    void trb1Change(ui::Control& sender);
    void Label3Click(ui::Control& sender);
    // Deletes the next image's file after the user confirms; nothing while
    // there is no next image.
    void Delete1Click(ui::Control& sender);
    // Also the taskbar's options button, with its own cause name.
    void Beallitas1Click(ui::Control& sender);
    void Elozo1Click(ui::Control& sender);
    void HintValt1Click(ui::Control& sender);
    void Masik1Click(ui::Control& sender);
    void Kilepes1Click(ui::Control& sender);
    void FormShow();
    // The close box fades the window out; it is never destroyed.
    void FormClose();
    // Every message the loop takes: the cursor over the window keeps it,
    // elsewhere it hides after the hint hide pause less a second.
    void ApplicationEvents1Message(core::ScreenPoint cursor);

    // Handlers of the main window.
    void HintMutatClick();
    void Timer2Timer(ui::Control& sender);
    void Timer3Timer(ui::Control& sender);
    // The fades start at once and run on `FadeTimer`, the program answering
    // meanwhile; a new fade takes over from one under way.
    void fadeinTimer();
    void fadeoutTimer();
    void FadeTimerTimer(ui::Control& sender);
    void TrayIcon1MouseEnter();
    void TrayIcon1MouseExit();
    void spfadeChange(ui::Control& sender);
    void ocb10Click(ui::Control& sender);
    void DisableHintClick();
    void EnableHintClick();

    // A click on the tray icon: the delayed show is called off and the
    // window shows at once at its anchor.
    void ShowAtOnce();

    // What the other parts show in the window. An image that cannot be
    // shown leaves the preview as it was.
    void ShowNextImage(const std::string& path);
    void ShowCountdownMaximum(int seconds);
    void ShowCountdown(int seconds, const std::string& text);
    void EnablePrevious(bool enabled);
    // The program's memory in the title bar while the window shows.
    void ShowMemoryUse();
    void FocusIfShown();

    core::ScreenPoint CompanionAnchor() const { return anchor_; }
    // (-1, -1) while hidden.
    core::ScreenPoint ShownAnchor() const { return shownAnchor_; }

    // The main window shows with `sender` as the cause.
    std::function<void(ui::Control& sender)> onShowMainWindow;
    // Change now, and choose the next image, with `sender` as the cause.
    std::function<void(ui::Control& sender)> onChangeNow;
    std::function<void(ui::Control& sender)> onNext;
    // The window's colours are not the theme's: the theme step again.
    std::function<void(ui::Control& sender)> onThemeNeeded;
    // The taskbar buttons' tips follow the tips switch.
    std::function<void(bool shown)> onHintsShown;

private:
    core::ThemeColours StyleColours() const;
    std::string NextImagePath() const;
    bool TakeAnchor();
    void ShowHints(bool shown);
    void StartFade(bool in);
    void EndFadeIn();
    void EndFadeOut();

    const ui::Form& mainWindow_;
    ui::Form& hintForm_;
    ui::Timer& Timer2_;
    ui::Timer& Timer3_;
    ui::Timer& FadeTimer_;
    ui::SpinEdit& spfade_;
    ui::CheckBox& ocb10_;
    ui::CheckBox& ocb19_;
    ui::PageControl& opc1_;
    ui::ThumbnailView& iemv1_;
    ui::Button& mainElozo1_;
    ui::Button& MasikKep1_;
    ui::Control& panel1_;
    ui::TrackBar& trb1_;
    ui::Picture& KovImage1_;
    ui::Control& Label3_;
    ui::ProgressBar& timepb1_;
    ui::Button& Elozo1_;
    library::ImageList& list_;
    const wallpaper::Selection& selection_;
    CompanionServices services_;
    shell::Settings& settings_;
    const shell::UiLanguage& language_;

    core::ScreenPoint anchor_;
    core::ScreenPoint shownAnchor_{-1, -1};
    std::string shownImagePath_;
    int fadeTarget_ = 255;
    platform::WindowId savedForeground_ = 0;

    // The fade under way: its direction, its steps, when it began and the
    // step shown last.
    struct Fade {
        bool in;
        int steps;
        uint32_t began;
        int shown;
    };
    std::optional<Fade> fade_;
};

}  // namespace rotapix::companion
