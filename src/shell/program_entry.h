#pragma once

#include <string>

namespace rotapix::shell {

// What the program entry needs of the system and of the windows it makes.
class EntryHost {
public:
    virtual ~EntryHost() = default;

    // Lets the process of a top-level window of the class take the
    // foreground (Windows refuses it to a program in the background);
    // nothing when there is no such window.
    virtual void AllowForegroundToWindowOfClass(const char* className) = 0;
    // Posts the message to a top-level window of the class (hidden ones
    // count); false when there is none.
    virtual bool PostToWindowOfClass(const char* className, unsigned message) = 0;
    virtual void SetApplicationTitle(const std::string& title) = 0;
    // Runs the main window's creation step.
    virtual void CreateMainWindow() = 0;
    // The entry's own read of the settings file, after the creation step.
    virtual bool ReadSplashSetting() = 0;
    virtual void ShowMainWindowOnLoopStart(bool show) = 0;
    virtual void CreateCompanionWindow() = 0;
    virtual void RunMessageLoop() = 0;
};

// One instance only: a second start hands over to the running one and ends
// at once with exit code 0, silently. Returns the exit code.
int ProgramEntry(EntryHost& host);

}  // namespace rotapix::shell
