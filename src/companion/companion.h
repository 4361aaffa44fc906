#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "base/settings.h"
#include "base/shared_options.h"
#include "base/ui_language.h"
#include "companion/companion_title.h"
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
#include "ui/choice_controls.h"
#include "ui/picture.h"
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

struct CompanionPartControls {
    // The main window's: its visibility, which the taskbar button follows,
    // the timers of the show, the hide and the fades, and two options.
    const ui::Control& mainWindow;
    ui::Timer& Timer2;
    ui::Timer& Timer3;
    ui::Timer& FadeTimer;
    ui::SpinEdit& spfade;
    ui::CheckBox& ocb10;
    // The companion window itself and its controls.
    ui::Control& window;
    ui::Control& panel1;
    ui::TrackBar& trb1;
    ui::Picture& KovImage1;
    ui::Control& Label3;
    ui::ProgressBar& timepb1;
    ui::Button& Elozo1;
    // Every picture button of both windows, whose tips the switch shows or
    // hides.
    std::vector<ui::Control*> pictureButtons;
};

// The companion window's life: shown near the tray after the mouse rests
// on the tray icon (`Timer2`), faded in and out by steps of its opacity,
// kept while the cursor is over it and hidden shortly after it leaves
// (`Timer3`); its buttons, its transparency slider, its title and the tips
// switch of every picture button.
class Companion {
public:
    // The platform's tooltip delays, which the show and hide follow.
    static constexpr int kHintPauseMs = 500;
    static constexpr int kHintHidePauseMs = 2500;
    // A fade step lasts a millisecond, so "Hint speed" is the fade's length
    // in milliseconds; `FadeTimer` shows the step reached at every frame.
    static constexpr int kFadeStepMs = 1;
    static constexpr int kFadeFrameMs = 15;

    Companion(const CompanionPartControls& controls, library::ImageList& list, const wallpaper::Selection& selection,
              const base::TaskbarButtonOption& taskbarButton, const base::ThemeInForce& theme,
              CompanionServices services, base::Settings& settings, const base::UiLanguage& language);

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
    void ApplicationEvents1Message(core::geometry::ScreenPoint cursor);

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
    // Start-up: the stored options; the tips switch applies once the
    // window shows (ApplyHintsAtStart).
    void Restore();
    void ApplyHintsAtStart();

    // A click on the tray icon: the delayed show is called off and the
    // window shows at once at its anchor.
    void ShowAtOnce();

    // What the other parts show in the window. An image that cannot be
    // shown leaves the preview as it was.
    void ShowNextImage(const std::string& path);
    void ShowCountdownMaximum(int seconds);
    void ShowCountdown(int seconds, const std::string& text);
    void EnablePrevious(bool enabled);
    // The program's memory in the title bar while the window shows, unless
    // the resource panel fills it; the panel writes there through Title().
    void ShowMemoryUse() { title_.ShowMemoryUse(); }
    CompanionTitle& Title() { return title_; }
    void FocusIfShown();

    core::geometry::ScreenPoint CompanionAnchor() const { return anchor_; }
    // (-1, -1) while hidden.
    core::geometry::ScreenPoint ShownAnchor() const { return shownAnchor_; }

    // The main window shows with `sender` as the cause.
    std::function<void(ui::Control& sender)> onShowMainWindow;
    // Change now, and choose the next image, with `sender` as the cause.
    std::function<void(ui::Control& sender)> onChangeNow;
    std::function<void(ui::Control& sender)> onNext;
    // Previous, and the next image chosen after a deletion took it: as the
    // main window's Previous and Next buttons do.
    std::function<void()> onPrevious;
    std::function<void()> onNextImageDeleted;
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

    CompanionPartControls controls_;
    library::ImageList& list_;
    const wallpaper::Selection& selection_;
    const base::TaskbarButtonOption& taskbarButton_;
    const base::ThemeInForce& theme_;
    CompanionServices services_;
    base::Settings& settings_;
    const base::UiLanguage& language_;
    CompanionTitle title_;

    core::geometry::ScreenPoint anchor_;
    core::geometry::ScreenPoint shownAnchor_{-1, -1};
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
