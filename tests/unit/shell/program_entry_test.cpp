/*
 * Checks the program entry against a recording host that stands in for the operating system and
 * the windows. Each host call is logged as a short string, so a test compares the whole call
 * sequence and its order. The running flag decides what post and send return, which makes the
 * entry act as if another copy answered. The console flag decides whether an unknown argument is
 * shown as a message. Together the tests cover plain and safe starts, commands handed to a running
 * copy, and unknown arguments, along with the exit code each case returns.
 */
#include "shell/program_entry.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/command_line.h"
#include "core/command_payload.h"

namespace rotapix {
namespace {

class RecordingHost : public shell::EntryHost {
public:
    std::vector<std::string> arguments;
    // Returned by both post and send, so one flag stands for a running copy answering either way.
    bool running = false;
    bool console = false;
    std::vector<std::string> calls;
    // Keeps the last payload so the test can decode it and compare it with the expected command.
    std::string sentBytes;

    std::vector<std::string> Arguments() override { return arguments; }
    void AllowForegroundToWindowOfClass(const char* className) override {
        calls.push_back(std::string("allow ") + className);
    }
    bool PostToWindowOfClass(const char* className, unsigned message) override {
        calls.push_back(std::string("post ") + className + " " + std::to_string(message));
        return running;
    }
    bool SendCopyDataToWindowOfClass(const char* className, std::uint32_t tag, const std::string& bytes) override {
        calls.push_back(std::string("send ") + className +
                        (tag == core::kCommandCopyDataTag ? " tagged" : " untagged"));
        sentBytes = bytes;
        return running;
    }
    bool HasConsole() override { return console; }
    core::Language ReadLanguageSetting() override {
        calls.push_back("language");
        // A fixed language keeps the expected message text the same in every case.
        return core::Language::English;
    }
    void ShowMessage(const std::string& text) override { calls.push_back("message " + text); }
    void SetApplicationTitle(const std::string& title) override { calls.push_back("title " + title); }
    void CreateMainWindow() override { calls.push_back("main"); }
    bool ReadSplashSetting() override {
        calls.push_back("splash");
        return true;
    }
    void ShowMainWindowOnLoopStart(bool show) override { calls.push_back(show ? "show" : "hide"); }
    void CreateCompanionWindow() override { calls.push_back("companion"); }
    void RunMessageLoop() override { calls.push_back("loop"); }
};

using Calls = std::vector<std::string>;
// A start always allows the foreground to the class and posts to it before it sets the title or
// creates any window.
const Calls kFirstStart{
    "allow TRotapix1", "post TRotapix1 27238", "title Orvani", "main", "splash", "show", "companion", "loop"};

TEST(ProgramEntry, StartsAndSafeStartsAsBefore) {
    // With no argument, "-safe", or an upper-case "-SAFE" followed by another argument, the start
    // goes the same way.
    for (const std::vector<std::string>& arguments : {std::vector<std::string>{}, {"-safe"}, {"-SAFE", "/whatever"}}) {
        const std::string shown = arguments.empty() ? "(none)" : arguments[0];
        RecordingHost first;
        first.arguments = arguments;
        EXPECT_EQ(shell::ProgramEntry(first), 0) << shown;
        EXPECT_EQ(first.calls, kFirstStart) << shown;

        // A second start hands over and ends silently; allowed to take the
        // foreground before it is asked to come forward.
        RecordingHost second;
        second.arguments = arguments;
        // Here the post succeeds, so the calls stop after it and the exit code is still 0.
        second.running = true;
        EXPECT_EQ(shell::ProgramEntry(second), 0) << shown;
        EXPECT_EQ(second.calls, (Calls{"allow TRotapix1", "post TRotapix1 27238"})) << shown;
    }
}

TEST(ProgramEntry, CommandGoesToTheRunningCopyOrEndsWithTwo) {
    const struct {
        const char* argument;
        core::RunningCopyCommand command;
        Calls calls;  // with a running copy
    } cases[] = {
        {"/change", core::RunningCopyCommand::Change, {"send TRotapix1 tagged"}},
        {"-NEXT", core::RunningCopyCommand::Next, {"send TRotapix1 tagged"}},
        {"/previous", core::RunningCopyCommand::Previous, {"send TRotapix1 tagged"}},
        {"/pause", core::RunningCopyCommand::Pause, {"send TRotapix1 tagged"}},
        {"/resume", core::RunningCopyCommand::Resume, {"send TRotapix1 tagged"}},
        // Only the window that is to come forward may take the foreground.
        {"/show", core::RunningCopyCommand::Show, {"allow TRotapix1", "send TRotapix1 tagged"}},
        {"/exit", core::RunningCopyCommand::Exit, {"send TRotapix1 tagged"}},
    };
    // Each command is tried with and without a running copy; in both cases the host sees the same
    // calls.
    for (const auto& c : cases) {
        RecordingHost host;
        host.arguments = {c.argument};
        host.running = true;
        // With a running copy, the payload decodes back to the command the argument named.
        EXPECT_EQ(shell::ProgramEntry(host), core::kExitDelivered) << c.argument;
        EXPECT_EQ(host.calls, c.calls) << c.argument;
        EXPECT_EQ(core::DecodeCommandPayload(host.sentBytes), c.command) << c.argument;

        // No copy to take it: nothing is started, no window, no settings.
        RecordingHost alone;
        alone.arguments = {c.argument};
        // Without one, the send still happens, but its false result gives a different exit code,
        // and no title, window or setting is touched.
        EXPECT_EQ(shell::ProgramEntry(alone), core::kExitNoRunningCopy) << c.argument;
        EXPECT_EQ(alone.calls, c.calls) << c.argument;
    }
}

TEST(ProgramEntry, UnknownArgumentEndsWithOneAndShowsTheCommandsOnlyWithoutConsole) {
    // "/bogus" is not a command, a second command after a valid one is refused, and "safe" without
    // a prefix is unknown; the last argument is the one reported.
    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{"/bogus"}, {"/change", "/next"}, {"safe"}}) {
        const std::string unknown = arguments.back();
        RecordingHost fromConsole;
        fromConsole.arguments = arguments;
        fromConsole.console = true;
        fromConsole.running = true;
        // A console start returns the code without any host call, not even the post, although a
        // copy is running.
        EXPECT_EQ(shell::ProgramEntry(fromConsole), core::kExitUnknownArgument) << unknown;
        EXPECT_TRUE(fromConsole.calls.empty()) << unknown;

        RecordingHost fromShortcut;
        fromShortcut.arguments = arguments;
        EXPECT_EQ(shell::ProgramEntry(fromShortcut), core::kExitUnknownArgument) << unknown;
        // Without a console, the entry reads the language setting and then shows the
        // unknown-argument text in that language.
        EXPECT_EQ(fromShortcut.calls,
                  (Calls{"language", "message " + core::UnknownArgumentText(unknown, core::Language::English)}))
            << unknown;
    }
}

}  // namespace
}  // namespace rotapix
