#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <string_view>

#include "base/event_log.h"
#include "base/ui_language.h"
#include "core/command_line.h"
#include "library/image_list.h"
#include "platform/application.h"
#include "wallpaper/countdown.h"
#include "wallpaper/pause_rules.h"
#include "wallpaper/selection.h"

namespace rotapix::shell {

// The commands a second start hands the running copy ("Rotapix.exe /next").
// Any program of the desktop can send copy data, so only a payload that
// decodes exactly is taken, and nothing but the command is read from it.
// Taking and running are apart: the sender waits only for the taking, never
// for a change or a message box. Each command does what the button, the
// tray or the rule of the same meaning does, log lines included: change,
// next and previous go to the main window as the hotkey's and the taskbar's
// do, pause and resume are the pause rules' way with the countdown.
class RemoteCommands {
public:
    // Commands taken and not run yet; more are refused.
    static constexpr std::size_t kMaxWaiting = 16;

    RemoteCommands(wallpaper::Countdown& countdown, wallpaper::PauseRules& pauseRules,
                   const wallpaper::Selection& selection, const library::ImageList& list,
                   platform::Application& application, base::EventLog& log, const base::UiLanguage& language);

    // Copy data sent to the main window, with its data identifier. True
    // when it is a command, which then waits for RunWaiting.
    bool WMCopyData(std::uint64_t tag, std::string_view bytes);
    // Runs the commands taken, oldest first.
    void RunWaiting();
    void Run(core::RunningCopyCommand command);

    // "/change", "/next" and "/previous", as the main window's buttons of
    // the same meaning do.
    std::function<void()> onChangeNow;
    std::function<void()> onNext;
    std::function<void()> onPrevious;
    // "/show": the main window comes to the front as at a second start.
    std::function<void()> onShowMainWindow;

private:
    void Pause();
    void Resume();

    wallpaper::Countdown& countdown_;
    wallpaper::PauseRules& pauseRules_;
    const wallpaper::Selection& selection_;
    const library::ImageList& list_;
    platform::Application& application_;
    base::EventLog& log_;
    const base::UiLanguage& language_;

    std::deque<core::RunningCopyCommand> waiting_;
};

}  // namespace rotapix::shell
