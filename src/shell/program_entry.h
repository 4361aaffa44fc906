#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/catalogue.h"

namespace rotapix::shell {

// What the program entry needs of the system and of the windows it makes.
class EntryHost {
public:
    virtual ~EntryHost() = default;

    // The command line after the program's name.
    virtual std::vector<std::string> Arguments() = 0;
    // Lets the process of a top-level window of the class take the
    // foreground (Windows refuses it to a program in the background);
    // nothing when there is no such window.
    virtual void AllowForegroundToWindowOfClass(const char* className) = 0;
    // Posts the message to a top-level window of the class (hidden ones
    // count); false when there is none.
    virtual bool PostToWindowOfClass(const char* className, unsigned message) = 0;
    // Sends the bytes as copy data with the data identifier to a top-level
    // window of the class and waits a little for it; true when it took
    // them. A window that hangs does not hold the caller.
    virtual bool SendCopyDataToWindowOfClass(const char* className, std::uint32_t tag, const std::string& bytes) = 0;
    // Started from a console, which would see an exit code.
    virtual bool HasConsole() = 0;
    // The language the settings file keeps, or the system's; read only.
    virtual core::Language ReadLanguageSetting() = 0;
    virtual void ShowMessage(const std::string& text) = 0;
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
// at once, silently; with a command it hands that over, and starts nothing
// when no copy runs. Returns the exit code.
int ProgramEntry(EntryHost& host);

}  // namespace rotapix::shell
