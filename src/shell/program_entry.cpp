#include "shell/program_entry.h"

#include "shell/main_window.h"

namespace rotapix::shell {

int ProgramEntry(EntryHost& host) {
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
