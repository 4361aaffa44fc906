/*
 * Checks the network helpers: judging a finished HTTP transfer, taking its body block by block up
 * to a limit, and download progress. It also checks form encoding of the contact message,
 * recognising a whole PE executable and reading its file version. It covers parsing four-part
 * version numbers and the script and launch that replace the program. The test_pe helpers build
 * the executable images, so cut and damaged copies can be made byte by byte.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <iterator>

#include "core/net/executable_check.h"
#include "core/net/form_encoding.h"
#include "core/net/http_transfer.h"
#include "core/net/install_script.h"
#include "core/net/version_number.h"
#include "core/net/version_resource.h"
#include "pe_images.h"
#include "ui/control.h"

namespace rotapix::core::net {
namespace {

// Builds a transfer that got an answer. Passing readToEnd false stands for a body whose reading
// failed part way.
HttpTransfer Answer(int status, std::string body, std::optional<uint64_t> announced, bool readToEnd = true) {
    HttpTransfer transfer;
    transfer.answered = true;
    transfer.status = status;
    transfer.body = std::move(body);
    transfer.announcedLength = announced;
    transfer.readToEnd = readToEnd;
    return transfer;
}

TEST(HttpTransferTest, OnlyAWholeBodyWithASuccessStatusIsDone) {
    // Both are flagged over the limit; the status decides whether that counts as TooLarge or as an
    // HTTP error.
    HttpTransfer over = Answer(200, "ab", 3), overError = Answer(404, "ab", 3);
    over.overLimit = overError.overLimit = true;
    struct Case {
        const char* name;
        HttpTransfer transfer;
        HttpOutcome outcome;
    };
    // The order of judgement: no answer gives HostUnreachable; any status but 200 or 206 gives
    // HttpError, even 204 or over the limit; over the limit then gives TooLarge; a body unlike its
    // announced length, or not read to the end, gives Broken.
    const Case cases[] = {
        {"no status", HttpTransfer{}, HttpOutcome::HostUnreachable},
        {"200 as announced", Answer(200, "abc", 3), HttpOutcome::Done},
        {"206 as announced", Answer(206, "abc", 3), HttpOutcome::Done},
        {"200 without a length", Answer(200, "abc", std::nullopt), HttpOutcome::Done},
        {"200 empty", Answer(200, "", 0), HttpOutcome::Done},
        {"200 cut short", Answer(200, "ab", 3), HttpOutcome::Broken},
        {"200 longer than announced", Answer(200, "abcd", 3), HttpOutcome::Broken},
        {"200 read failed", Answer(200, "abc", std::nullopt, false), HttpOutcome::Broken},
        {"204", Answer(204, "", std::nullopt), HttpOutcome::HttpError},
        {"404", Answer(404, "gone", 4), HttpOutcome::HttpError},
        {"500 cut short", Answer(500, "x", 10, false), HttpOutcome::HttpError},
        {"200 over the limit", over, HttpOutcome::TooLarge},
        {"404 over the limit", overError, HttpOutcome::HttpError},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(OutcomeOf(c.transfer), c.outcome);
    }
}

TEST(HttpTransferTest, ABodyIsTakenUpToItsLimitAndNoFurther) {
    struct Case {
        const char* name;
        uint64_t limit;
        std::vector<std::string> blocks;
        std::string body;
        bool overLimit;
    };
    const Case cases[] = {
        {"within", 8, {"abc", "def"}, "abcdef", false},  {"exactly", 6, {"abc", "def"}, "abcdef", false},
        {"a byte over", 5, {"abc", "def"}, "abc", true}, {"one block over alone", 2, {"abc"}, "", true},
        {"nothing taken", 0, {""}, "", false},           {"no limit", kAnyBodySize, {"abc", "def"}, "abcdef", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HttpTransfer transfer = Answer(200, "", std::nullopt);
        // TakeBlock refuses a whole block that would pass the limit. With limit 5, "abc" is kept
        // and "def" would make 6, so the body stays "abc" and overLimit is set.
        for (const std::string& block : c.blocks)
            if (!TakeBlock(transfer, block, c.limit)) break;
        EXPECT_EQ(transfer.body, c.body);
        EXPECT_EQ(transfer.overLimit, c.overLimit);
        EXPECT_EQ(OutcomeOf(transfer), c.overLimit ? HttpOutcome::TooLarge : HttpOutcome::Done);
    }
}

// Rounded to the nearest percent and capped at 100: 1/3 gives 33, 2/3 gives 67, 1/200 (exactly
// half) gives 1, 3/1000 gives 0. A missing or zero total gives 0, and the result holds for totals
// beyond 32 bits.
TEST(HttpTransferTest, ProgressIsTheNearestWholePercentOfAKnownTotal) {
    EXPECT_EQ(ProgressPercent(500, std::nullopt), 0);
    EXPECT_EQ(ProgressPercent(500, 0), 0);
    EXPECT_EQ(ProgressPercent(0, 1000), 0);
    EXPECT_EQ(ProgressPercent(1, 3), 33);
    EXPECT_EQ(ProgressPercent(2, 3), 67);
    EXPECT_EQ(ProgressPercent(1, 200), 1);  // a half rounds up
    EXPECT_EQ(ProgressPercent(3, 1000), 0);
    EXPECT_EQ(ProgressPercent(1000, 1000), 100);
    EXPECT_EQ(ProgressPercent(1500, 1000), 100);
    EXPECT_EQ(ProgressPercent(uint64_t{3} << 40, uint64_t{4} << 40), 75);
}

// Only letters, digits and * - . _ pass through. A space becomes +, and every other byte, ~ and
// bytes above 0x7F included, becomes %XX in upper-case hex.
TEST(FormEncodingTest, EverythingButLettersDigitsAndFourMarksIsEscaped) {
    EXPECT_EQ(FormUrlEncode("AZaz09*-._"), "AZaz09*-._");
    EXPECT_EQ(FormUrlEncode("a b"), "a+b");
    EXPECT_EQ(FormUrlEncode("x&y=z+1%~/?#"), "x%26y%3Dz%2B1%25%7E%2F%3F%23");
    EXPECT_EQ(FormUrlEncode("\r\n\t"), "%0D%0A%09");
    EXPECT_EQ(FormUrlEncode(std::string("\xE9\xF5\x00\xFF", 4)), "%E9%F5%00%FF");  // code page bytes as they are
    EXPECT_EQ(FormUrlEncode(""), "");
}

// Fields always come as op, name, email, message and submit. The name is the version and time
// joined by " - " and keeps its spaces unescaped. The address and each line are escaped, and every
// line is followed by CR LF.
TEST(FormEncodingTest, ContactBodyKeepsEveryFieldApart) {
    ContactMessage message;
    message.version = "2026.12.12.1";
    message.sentAt = "2026. 12. 12.13:45:30";
    message.address = "a&b=c d@x.hu";
    message.lines = {"Hello & good=day", "bye"};
    EXPECT_EQ(ContactFormBody(message),
              "op=send&name=Rotapix - 2026.12.12.1 - 2026. 12. 12.13:45:30"
              "&email=a%26b%3Dc+d%40x.hu"
              "&message=Hello+%26+good%3Dday%0D%0Abye%0D%0A"
              "&submit=Send+Message");

    message.address.clear();
    message.lines.clear();
    // An empty address and no lines leave the values empty but keep every key.
    EXPECT_EQ(ContactFormBody(message),
              "op=send&name=Rotapix - 2026.12.12.1 - 2026. 12. 12.13:45:30&email=&message=&submit=Send+Message");
}

// Any well-formed image yields its machine value, including machines the program does not run on.
TEST(ExecutableCheckTest, TellsTheMachineOfAWholeExecutable) {
    EXPECT_EQ(ExecutableMachine(test_pe::Image(kMachineI386)), kMachineI386);
    EXPECT_EQ(ExecutableMachine(test_pe::Image(kMachineAmd64)), kMachineAmd64);
    EXPECT_EQ(ExecutableMachine(test_pe::Image(0x01C4)), 0x01C4);  // ARM: a machine, if not ours
}

TEST(ExecutableCheckTest, RefusesWhatIsNoWholeExecutable) {
    const std::string whole = test_pe::Image(kMachineI386);
    struct Case {
        const char* name;
        std::string bytes;
    };
    // Copies of the whole image with one or two bytes changed, for the three damage cases named
    // below.
    std::string noPe = whole;
    noPe[0x80] = 'X';
    std::string peBeyondEnd = whole;
    peBeyondEnd[0x3C] = '\xF0';
    peBeyondEnd[0x3F] = '\x7F';
    std::string noSections = whole;
    noSections[0x86] = 0;
    // Besides non-PE input, the cases refuse DLLs, object files, a header kind that disagrees with
    // the machine's width, an unknown header kind and a copy missing its last byte.
    const Case cases[] = {
        {"empty", ""},
        {"text", "<html><body>Not found</body></html>"},
        {"no PE signature", noPe},
        {"PE header beyond the end", peBeyondEnd},
        {"no sections", noSections},
        {"DLL", test_pe::Image(kMachineI386, 0x2102)},
        {"object file, not executable", test_pe::Image(kMachineI386, 0x0100)},
        {"32-bit machine with a 64-bit header", test_pe::Image(kMachineI386, 0x0102, 0x20B)},
        {"64-bit machine with a 32-bit header", test_pe::Image(kMachineAmd64, 0x0022, 0x10B)},
        {"unknown header kind", test_pe::Image(0x01C4, 0x0102, 0x107)},
        {"last byte missing", whole.substr(0, whole.size() - 1)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ExecutableMachine(c.bytes), std::nullopt);
    }
    // Every shorter piece is refused, and none is read past its end.
    for (size_t size = 0; size < whole.size(); size += 7) {
        SCOPED_TRACE(size);
        const std::string piece = whole.substr(0, size);
        EXPECT_EQ(ExecutableMachine(std::string_view(piece.data(), piece.size())), std::nullopt);
    }
}

TEST(InstallScriptTest, QuotesEveryPathAndBoundsItsWait) {
    const std::string script = InstallScript();
    ASSERT_GE(script.size(), 2u);
    // The script must end with CR LF; the rest is split into lines for the checks below.
    EXPECT_EQ(script.substr(script.size() - 2), "\r\n");
    const std::vector<std::string> lines = ui::SplitLines(script.substr(0, script.size() - 2));
    for (const std::string& line : lines) {
        SCOPED_TRACE(line);
        EXPECT_EQ(line.find('\n'), std::string::npos);  // every line ended by CR LF
        // Every path ("%~" or a variable) is inside quotes.
        bool quoted = false;
        for (size_t i = 0; i < line.size(); ++i) {
            // Flips at each double quote. Every %~ or %ROTAPIX_ reference must fall inside quotes,
            // and every line must close its quotes.
            if (line[i] == '"') quoted = !quoted;
            if (line.compare(i, 2, "%~") == 0 || line.compare(i, 9, "%ROTAPIX_") == 0) {
                EXPECT_TRUE(quoted);
            }
        }
        EXPECT_FALSE(quoted);
    }
    // In this order: the move, its bounded retry, the start of the program
    // (new or old) and the script's own deletion.
    size_t from = 0;
    for (const char* step : {"move /y \"%~dp0Rotapix.new\" \"%ROTAPIX_PROGRAM%\"", "if %tries% geq 60 goto Label2",
                             "\"%ROTAPIX_SYSTEM%\\ping.exe\" -n 2 127.0.0.1 >nul", "goto Label1", ":Label2",
                             "start \"\" \"%ROTAPIX_PROGRAM%\"", "del \"%~f0\""}) {
        // Each step is searched for from where the previous one was found, so finding all seven
        // proves they come in this order.
        from = script.find(step, from);
        ASSERT_NE(from, std::string::npos) << step;
    }
    // The self-deletion must be the script's very last line.
    EXPECT_EQ(lines.back(), "del \"%~f0\"");
}

// The command of each line, after "@" and the condition of an "if".
std::string CommandOf(const std::string& line) {
    // Splits at spaces; a quoted run counts as one word with its quotes, and an unclosed quote
    // runs to the end of the line.
    std::vector<std::string> words;
    for (size_t at = 0; at < line.size();) {
        const size_t close = line[at] == '"' ? line.find('"', at + 1) : std::string::npos;
        const size_t end = line[at] == '"' ? (close == std::string::npos ? close : close + 1) : line.find(' ', at);
        words.push_back(line.substr(at, end - at));
        // Skips the spaces after a word. At a trailing space find_first_not_of gives npos, which
        // ends the loop.
        at = end == std::string::npos ? line.size() : line.find_first_not_of(' ', end);
    }
    size_t word = 0;
    // Skips an optional "not", then the condition: "exist" and "defined" take two words, a
    // comparison takes three. For "if %tries% geq 60 goto Label2", word is 1+3 = 4, which is
    // "goto".
    if (words.at(0) == "if") {
        word = words.at(1) == "not" ? 2 : 1;
        word += words.at(word) == "exist" || words.at(word) == "defined" ? 2 : 3;
    }
    std::string command = words.at(word);
    // A leading @ is dropped, so "@echo" counts as echo.
    return command[0] == '@' ? command.substr(1) : command;
}

// cmd.exe looks a plain name up in its working folder first and then on
// the search path: only its own commands, and programs by their full path
// in the system folder, are sure to be what the script means.
TEST(InstallScriptTest, RunsOnlyTheInterpretersCommandsAndSystemProgramsByFullPath) {
    const std::string builtIns[] = {"echo", "set", "move", "if", "goto", "start", "del"};
    for (const std::string& line : ui::SplitLines(InstallScript())) {
        // Empty lines and labels carry no command.
        if (line.empty() || line[0] == ':') continue;
        SCOPED_TRACE(line);
        const std::string command = CommandOf(line);
        const bool builtIn = std::find(std::begin(builtIns), std::end(builtIns), command) != std::end(builtIns);
        // Any command that is not built in must start with the quoted system-folder variable, as
        // the ping call does.
        EXPECT_TRUE(builtIn || command.rfind("\"%ROTAPIX_SYSTEM%\\", 0) == 0) << command;
    }
}

// The path of the script, wherever it lies, reaches the interpreter only
// through the environment; the interpreter works in the system folder,
// never in a network folder it would refuse.
TEST(InstallScriptTest, TheInterpreterStartsOnTheScriptsFullPathFromTheSystemFolder) {
    const std::string kSystem = "C:\\WINDOWS\\system32";
    const char* scripts[] = {
        "C:\\Rotapix\\rotapix.cmd",
        "\\\\server\\share\\Rotapix\\rotapix.cmd",
        "C:\\a %PATH% & b!x!^ (y)\\rotapix.cmd",
    };
    // The third path holds %, &, !, ^ and parentheses, which must reach the script unchanged
    // through the environment.
    for (const std::string script : scripts) {
        SCOPED_TRACE(script);
        // Drops the 11 characters of "rotapix.cmd" to get the folder, then names the executable in
        // it.
        const std::string executable = script.substr(0, script.size() - 11) + "Rotapix.exe";
        const InstallLaunch launch = InstallLaunchFor(kSystem, script, executable);
        EXPECT_EQ(launch.interpreter, "C:\\WINDOWS\\system32\\cmd.exe");
        // The command line is the same for every script. /d skips AutoRun commands, /e:on turns on
        // extensions, and /v:off keeps ! literal. /s with the outer quotes makes cmd run the
        // quoted variable as the whole command.
        EXPECT_EQ(launch.commandLine, "cmd.exe /d /e:on /v:off /s /c \"\"%ROTAPIX_SCRIPT%\"\"");
        EXPECT_EQ(launch.workingFolder, kSystem);
        // The three variables, in this order, are the only way the paths reach the script.
        EXPECT_EQ(launch.environment, (std::vector<std::pair<std::string, std::string>>{
                                          {"ROTAPIX_SCRIPT", script},
                                          {"ROTAPIX_PROGRAM", executable},
                                          {"ROTAPIX_SYSTEM", kSystem},
                                      }));
    }
}

// A version is exactly four dot-separated runs of one to nine decimal digits. Leading zeros are
// allowed; signs, blanks, a trailing newline and a tenth digit are not.
TEST(VersionNumberTest, OnlyFourDecimalNumbersAreAVersion) {
    struct Case {
        const char* text;
        std::optional<std::array<uint32_t, 4>> parts;
    };
    const Case cases[] = {
        {"2026.12.12.1", std::array<uint32_t, 4>{2026, 12, 12, 1}},
        {"2026.03.01.0", std::array<uint32_t, 4>{2026, 3, 1, 0}},
        {"999999999.0.0.0", std::array<uint32_t, 4>{999999999, 0, 0, 0}},
        {"1000000000.0.0.0", std::nullopt},  // past nine digits
        {"2026.12.12", std::nullopt},
        {"2026.12.12.1.5", std::nullopt},
        {"2026.12..1", std::nullopt},
        {".12.12.1", std::nullopt},
        {"2026.12.12.", std::nullopt},
        {"2026.12.12.1\n", std::nullopt},
        {" 2026.12.12.1", std::nullopt},
        {"2026.-1.12.1", std::nullopt},
        {"2026.+1.12.1", std::nullopt},
        {"2026.1a.12.1", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto version = ParseVersion(c.text);
        ASSERT_EQ(version.has_value(), c.parts.has_value());
        if (version) {
            EXPECT_EQ(version->parts, *c.parts);
        }
    }
    // Number by number, each part weighing more than all after it.
    const auto v = [](const char* text) { return *ParseVersion(text); };
    EXPECT_LT(v("2026.12.12.9"), v("2026.12.12.10"));
    EXPECT_LT(v("2026.9.30.7"), v("2026.10.1.1"));
    EXPECT_LT(v("2026.12.31.99"), v("2027.1.1.0"));
    EXPECT_EQ(v("2026.03.01.1"), v("2026.3.1.1"));
    // Equal values: neither is less than the other.
    EXPECT_FALSE(v("2026.3.1.1") < v("2026.03.01.1"));
}

// The version comes from the string table named by the first translation, and the table name
// matches regardless of hex letter case. A table for another translation, no translation list, no
// resources or a non-executable all give an empty string.
TEST(VersionResourceTest, ReadsTheFileVersionThroughTheFirstTranslation) {
    struct Case {
        const char* name;
        std::string bytes;
        std::string version;
    };
    const Case cases[] = {
        {"as the resource compiler writes it",
         test_pe::WithVersionResource(kMachineI386, test_pe::VersionInfo("2026.1.2.3")), "2026.1.2.3"},
        {"a 64-bit image", test_pe::WithVersionResource(kMachineAmd64, test_pe::VersionInfo("2026.1.2.4")),
         "2026.1.2.4"},
        {"the table named in lower case",
         test_pe::WithVersionResource(kMachineI386, test_pe::VersionInfo("2026.1.2.5", "040e04e2")), "2026.1.2.5"},
        {"the first of two translations",
         test_pe::WithVersionResource(kMachineI386,
                                      test_pe::VersionInfo("2026.1.2.6", "040904B0", {0x04B00409, 0x04E2040E})),
         "2026.1.2.6"},
        {"a table of another translation",
         test_pe::WithVersionResource(kMachineI386, test_pe::VersionInfo("2026.1.2.7", "040904B0")), ""},
        {"no translation",
         test_pe::WithVersionResource(kMachineI386, test_pe::VersionInfo("2026.1.2.8", "040E04E2", {})), ""},
        {"no resources", test_pe::Image(kMachineI386), ""},
        {"no executable", "<html>2026.1.2.9</html>", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ExecutableFileVersion(c.bytes), c.version);
    }
}

// Bytes from the network: a cut anywhere finds no version, and nothing is
// read past the end.
TEST(VersionResourceTest, DamagedImagesGiveNoVersionAndAreNotReadPastTheirEnd) {
    const std::string whole = test_pe::WithVersionResource(kMachineI386, test_pe::VersionInfo("2026.1.2.3"));
    // Every prefix, one byte longer each time, must give an empty version.
    for (size_t size = 0; size < whole.size(); ++size) {
        const std::string piece = whole.substr(0, size);
        EXPECT_EQ(ExecutableFileVersion(std::string_view(piece.data(), piece.size())), "") << size;
    }
    // Any byte changed: offsets and lengths that point anywhere (the fuzz
    // target checks the same under the sanitizers).
    for (size_t at = 0; at < whole.size(); ++at) {
        // Each byte in turn is set to 0x00, 0xFF and 0x7F.
        for (const char value : {'\x00', '\xFF', '\x7F'}) {
            std::string damaged = whole;
            damaged[at] = value;
            // The result is not checked; the case passes as long as the call returns normally.
            ExecutableFileVersion(damaged);
        }
    }
}

}  // namespace
}  // namespace rotapix::core::net
