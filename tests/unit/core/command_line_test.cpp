/*
 * Checks command-line parsing and the fixed eight-byte payload that carries a command.
 * ParseCommandLine looks at the first argument and returns a Start, SafeStart, Command or
 * UnknownArgument result. CommandName gives the spelling the parser accepts, and
 * UnknownArgumentText builds the usage message around the argument it was given.
 * EncodeCommandPayload and DecodeCommandPayload must round-trip every command and refuse every
 * other byte string.
 */
#include "core/command_line.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "core/command_payload.h"

namespace rotapix::core {
namespace {

using Kind = CommandLine::Kind;
using Command = RunningCopyCommand;

// All seven commands, so each test below covers every one.
constexpr Command kAllCommands[] = {Command::Change, Command::Next, Command::Previous, Command::Pause,
                                    Command::Resume, Command::Show, Command::Exit};

TEST(CommandLineTest, ParsesCommandsSafeStartAndUnknownArguments) {
    // A command needs a leading / or -, matches in any case and must be the whole argument. "safe"
    // counts only with -. After a command, any second argument makes the line unknown; after
    // -safe, a second argument is ignored. The argument field holds the argument that was not
    // understood.
    struct Case {
        std::vector<std::string> arguments;
        Kind kind;
        Command command;
        std::string argument;
    } cases[] = {
        {{}, Kind::Start, Command::Change, ""},
        {{"/change"}, Kind::Command, Command::Change, ""},
        {{"/NEXT"}, Kind::Command, Command::Next, ""},
        {{"-Previous"}, Kind::Command, Command::Previous, ""},
        {{"/pause"}, Kind::Command, Command::Pause, ""},
        {{"-resume"}, Kind::Command, Command::Resume, ""},
        {{"/Show"}, Kind::Command, Command::Show, ""},
        {{"-EXIT"}, Kind::Command, Command::Exit, ""},
        {{"-safe"}, Kind::SafeStart, Command::Change, ""},
        {{"-SaFe", "/exit"}, Kind::SafeStart, Command::Change, ""},  // only the first argument counts
        {{"/safe"}, Kind::UnknownArgument, Command::Change, "/safe"},
        {{"/change", "-safe"}, Kind::UnknownArgument, Command::Change, "-safe"},
        {{"/change", "/next"}, Kind::UnknownArgument, Command::Change, "/next"},
        {{"change"}, Kind::UnknownArgument, Command::Change, "change"},
        {{"/changes"}, Kind::UnknownArgument, Command::Change, "/changes"},
        {{"--change"}, Kind::UnknownArgument, Command::Change, "--change"},
        {{"/"}, Kind::UnknownArgument, Command::Change, "/"},
        {{""}, Kind::UnknownArgument, Command::Change, ""},
    };
    for (const Case& c : cases) {
        const std::string shown = c.arguments.empty() ? "(none)" : c.arguments[0];
        const CommandLine parsed = ParseCommandLine(c.arguments);
        EXPECT_EQ(parsed.kind, c.kind) << shown;
        // The command field only has a meaning for Kind::Command, so the other cases leave it
        // unchecked.
        if (c.kind == Kind::Command) {
            EXPECT_EQ(parsed.command, c.command) << shown;
        }
        EXPECT_EQ(parsed.argument, c.argument) << shown;
    }
}

TEST(CommandLineTest, UsageListsEveryCommandInBothLanguages) {
    for (const Command command : kAllCommands) {
        const std::string name(CommandName(command));
        // CommandName includes its leading switch, because a bare "change" is refused above.
        const CommandLine parsed = ParseCommandLine({name});
        EXPECT_EQ(parsed.kind, Kind::Command) << name;
        EXPECT_EQ(parsed.command, command) << name;
        for (const Language language : {Language::Hungarian, Language::English})
            EXPECT_NE(UnknownArgumentText("/x", language).find("\r\n" + name + "\t"), std::string::npos) << name;
    }
    // rfind with position 0 can only match at the start, so this checks that the message begins
    // with the quoted argument and a line break, even when the argument is empty.
    EXPECT_EQ(UnknownArgumentText("/stop", Language::English).rfind("Unknown command-line argument: \"/stop\"\r\n", 0),
              0u);
    EXPECT_EQ(UnknownArgumentText("", Language::Hungarian).rfind("Ismeretlen parancssori argumentum: \"\"\r\n", 0), 0u);
}

// The check of the payload format, written out here so that payloads of
// another version or with an unknown code can be made with a sound check.
std::string WithCheck(std::string sixBytes) {
    // Two running sums modulo 255: low adds each byte, and high adds each new low. For the bytes 1
    // and 2, low goes 1 then 3 and high goes 1 then 4, so the bytes 4 and 3 are appended.
    unsigned low = 0, high = 0;
    for (const char byte : sixBytes) {
        low = (low + static_cast<uint8_t>(byte)) % 255;
        high = (high + low) % 255;
    }
    // The high sum comes first, then the low sum, as the last two of the eight bytes.
    sixBytes.push_back(static_cast<char>(high));
    sixBytes.push_back(static_cast<char>(low));
    return sixBytes;
}

TEST(CommandPayloadTest, EveryCommandRoundTripsInEightBytes) {
    // Four tag bytes, version 1, command code 1 for Change, then the two check bytes.
    EXPECT_EQ(EncodeCommandPayload(Command::Change), std::string("RPXC\x01\x01\xAD\x40", 8));
    for (const Command command : kAllCommands) {
        const std::string payload = EncodeCommandPayload(command);
        EXPECT_EQ(payload.size(), kCommandPayloadBytes);
        EXPECT_EQ(DecodeCommandPayload(payload), command) << CommandName(command);
    }
}

TEST(CommandPayloadTest, RejectsAnythingElse) {
    const std::string sound = EncodeCommandPayload(Command::Pause);
    // Every case either has the wrong length or carries a correct check, so the decoder must
    // refuse it on its length, tag, version or code, not on its check. Codes 0 and 8 are both
    // refused.
    struct Case {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"nothing", ""},
        {"cut short", sound.substr(0, 7)},
        {"one byte more", sound + '\0'},
        {"another tag", WithCheck(std::string("RPXD\x01\x04", 6))},
        {"another version", WithCheck(std::string("RPXC\x02\x04", 6))},
        {"version 0", WithCheck(std::string("RPXC\x00\x04", 6))},
        {"code 0", WithCheck(std::string("RPXC\x01\x00", 6))},
        {"code 8", WithCheck(std::string("RPXC\x01\x08", 6))},
        {"a wide string", std::string("/\0p\0a\0u\0", 8)},
    };
    for (const Case& c : cases) EXPECT_FALSE(DecodeCommandPayload(c.bytes)) << c.name;
    // Each of the 64 single-bit flips of a valid payload must be refused.
    for (std::size_t bit = 0; bit < 8 * sound.size(); ++bit) {
        std::string flipped = sound;
        flipped[bit / 8] = static_cast<char>(flipped[bit / 8] ^ (1 << bit % 8));
        EXPECT_FALSE(DecodeCommandPayload(flipped)) << "bit " << bit;
    }
}

}  // namespace
}  // namespace rotapix::core
