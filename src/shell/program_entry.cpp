#include "shell/program_entry.h"

#include "shell/main_window.h"

namespace rotapix::shell {

int ProgramEntry(EntryHost& host) {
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
