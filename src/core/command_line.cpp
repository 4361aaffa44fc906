/*
 * Turns the arguments after the program's name into a CommandLine, and turns a command back into
 * its written name. One table, kCommands, pairs each command with its spelling and serves both
 * directions. ParseCommandLine checks "-safe" first, then looks the first argument up in the
 * table, and rejects any second argument.
 */
#include "core/command_line.h"

#include "core/text.h"

namespace rotapix::core {
namespace {

constexpr struct {
    RunningCopyCommand command;
    std::string_view name;
} kCommands[] = {
    {RunningCopyCommand::Change, "/change"},     {RunningCopyCommand::Next, "/next"},
    {RunningCopyCommand::Previous, "/previous"}, {RunningCopyCommand::Pause, "/pause"},
    {RunningCopyCommand::Resume, "/resume"},     {RunningCopyCommand::Show, "/show"},
    {RunningCopyCommand::Exit, "/exit"},
};

const RunningCopyCommand* FindCommand(const std::string& argument) {
    // The leading character may be '/' or '-'. It is dropped from both the argument and the table
    // name before comparing, so "-NEXT" finds "/next". An empty argument is never a command.
    if (argument.empty() || (argument[0] != '/' && argument[0] != '-')) return nullptr;
    for (const auto& entry : kCommands)
        if (EqualsIgnoringAsciiCase(std::string_view(argument).substr(1), entry.name.substr(1))) return &entry.command;
    return nullptr;
}

}  // namespace

CommandLine ParseCommandLine(const std::vector<std::string>& arguments) {
    if (arguments.empty()) return {};
    // Only "-safe" is recognised, not "/safe", and it wins before the table is searched.
    if (ToLowerAscii(arguments[0]) == "-safe") return {CommandLine::Kind::SafeStart, {}, {}};
    const RunningCopyCommand* command = FindCommand(arguments[0]);
    if (!command) return {CommandLine::Kind::UnknownArgument, RunningCopyCommand::Change, arguments[0]};
    // A valid command followed by anything is refused. The second argument is the one reported:
    // "/next /pause" reports "/pause".
    if (arguments.size() > 1) return {CommandLine::Kind::UnknownArgument, RunningCopyCommand::Change, arguments[1]};
    return {CommandLine::Kind::Command, *command, {}};
}

std::string_view CommandName(RunningCopyCommand command) {
    for (const auto& entry : kCommands)
        if (entry.command == command) return entry.name;
    // A value missing from the table gives an empty name.
    return {};
}

std::string UnknownArgumentText(std::string_view argument, Language language) {
    // Quoted, so an empty argument or one with blanks is seen for what it is.
    return CatalogueText("MSG_UNKNOWN_ARGUMENT", language) + " \"" + std::string(argument) + "\"\r\n\r\n" +
           CatalogueText("MSG_COMMAND_USAGE", language);
}

}  // namespace rotapix::core
