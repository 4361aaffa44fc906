#include "shell/remote_commands.h"

#include "core/command_payload.h"

namespace rotapix::shell {

RemoteCommands::RemoteCommands(wallpaper::Countdown& countdown, wallpaper::PauseRules& pauseRules,
                               const wallpaper::Selection& selection, const library::ImageList& list,
                               platform::Application& application, base::EventLog& log,
                               const base::UiLanguage& language)
    : countdown_(countdown),
      pauseRules_(pauseRules),
      selection_(selection),
      list_(list),
      application_(application),
      log_(log),
      language_(language) {}

// A flood of commands from some program takes no more than a few bytes.
bool RemoteCommands::WMCopyData(std::uint64_t tag, std::string_view bytes) {
    if (tag != core::kCommandCopyDataTag || waiting_.size() >= kMaxWaiting) return false;
    const auto command = core::DecodeCommandPayload(bytes);
    if (!command) return false;
    waiting_.push_back(*command);
    return true;
}

// Taken off before it runs: a command that lets messages through may find
// the next one run from within it, and one that fails leaves the rest.
void RemoteCommands::RunWaiting() {
    while (!waiting_.empty()) {
        const core::RunningCopyCommand command = waiting_.front();
        waiting_.pop_front();
        Run(command);
    }
}

void RemoteCommands::Run(core::RunningCopyCommand command) {
    using Command = core::RunningCopyCommand;
    const auto raise = [](const std::function<void()>& event) {
        if (event) event();
    };
    switch (command) {
        case Command::Change: raise(onChangeNow); break;
        case Command::Next: raise(onNext); break;
        case Command::Previous:
            // Nothing comes before the first place of the order.
            if (selection_.PreviousPossible()) raise(onPrevious);
            break;
        case Command::Pause: Pause(); break;
        case Command::Resume: Resume(); break;
        case Command::Show:
            if (onShowMainWindow) onShowMainWindow();
            break;
        case Command::Exit: application_.Terminate(); break;
    }
}

// As a pause rule stops the countdown: the display keeps the time left, and
// "/resume" goes on from there. The hold keeps the rules from starting it
// again behind the user's back; a start by the user ends it.
void RemoteCommands::Pause() {
    pauseRules_.HoldCountdown(true);
    if (!countdown_.Running()) return;
    log_.Log(language_.CatalogueText("LOG_COMMAND_PAUSE") + " - " + countdown_.Remaining());
    countdown_.Halt();
}

// As a pause rule starts it again, with the watches their options ask for.
void RemoteCommands::Resume() {
    pauseRules_.HoldCountdown(false);
    if (countdown_.Running() || list_.Count() <= 0) return;
    log_.Log(language_.CatalogueText("LOG_COMMAND_RESUME"));
    countdown_.Resume();
    pauseRules_.StartWatches();
}

}  // namespace rotapix::shell
