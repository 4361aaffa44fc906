#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/catalogue.h"

namespace rotapix::core {

// What a second start may ask of the running copy.
enum class RunningCopyCommand { Change, Next, Previous, Pause, Resume, Show, Exit };

// The exit codes of a start that carries a command.
inline constexpr int kExitDelivered = 0;
inline constexpr int kExitUnknownArgument = 1;
inline constexpr int kExitNoRunningCopy = 2;

struct CommandLine {
    enum class Kind {
        Start,      // no arguments: the ordinary start
        SafeStart,  // "-safe" first, in any letter case; what follows is not looked at
        Command,    // one command for the running copy
        UnknownArgument
    };
    Kind kind = Kind::Start;
    RunningCopyCommand command = RunningCopyCommand::Change;  // with Command
    std::string argument;                                     // with UnknownArgument: the first one not understood
};

// The arguments after the program's name. A command is "/change", "/next",
// "/previous", "/pause", "/resume", "/show" or "/exit", in any letter case
// and with "-" in place of "/" as well; only one may be given.
CommandLine ParseCommandLine(const std::vector<std::string>& arguments);

// The command as it is written on the command line: "/change".
std::string_view CommandName(RunningCopyCommand command);

// The message for an argument not understood: the argument and the list of
// commands.
std::string UnknownArgumentText(std::string_view argument, Language language);

}  // namespace rotapix::core
