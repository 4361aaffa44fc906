#include "shell/program_entry.h"

#include "core/command_line.h"
#include "core/command_payload.h"
#include "shell/main_window.h"

namespace rotapix::shell {
namespace {

// Only "/show" brings a window forward; the rest leave the foreground where
// the user has it.
int HandOver(EntryHost& host, core::RunningCopyCommand command) {
    if (command == core::RunningCopyCommand::Show) host.AllowForegroundToWindowOfClass(TRotapix1::kClassName);
    return host.SendCopyDataToWindowOfClass(TRotapix1::kClassName, core::kCommandCopyDataTag,
                                            core::EncodeCommandPayload(command))
               ? core::kExitDelivered
               : core::kExitNoRunningCopy;
}

}  // namespace

int ProgramEntry(EntryHost& host) {
    const core::CommandLine commandLine = core::ParseCommandLine(host.Arguments());
    switch (commandLine.kind) {
        case core::CommandLine::Kind::Command: return HandOver(host, commandLine.command);
        case core::CommandLine::Kind::UnknownArgument:
            // A script reads the exit code; a user who started it without a
            // console learns why nothing happened.
            if (!host.HasConsole())
                host.ShowMessage(core::UnknownArgumentText(commandLine.argument, host.ReadLanguageSetting()));
            return core::kExitUnknownArgument;
        case core::CommandLine::Kind::Start:
        case core::CommandLine::Kind::SafeStart: break;
    }
    // The running copy brings its window to the front: it may do so only
    // once allowed, before it gets the message.
    host.AllowForegroundToWindowOfClass(TRotapix1::kClassName);
    if (host.PostToWindowOfClass(TRotapix1::kClassName, kRestoreRequestMessage)) return 0;
    host.SetApplicationTitle("Orvani");
    host.CreateMainWindow();
    // Read after the creation step, so a safe start (which deletes the file)
    // reads the default.
    host.ShowMainWindowOnLoopStart(host.ReadSplashSetting());
    host.CreateCompanionWindow();
    host.RunMessageLoop();
    return 0;
}

}  // namespace rotapix::shell
