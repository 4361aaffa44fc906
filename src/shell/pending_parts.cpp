// Steps of the start-up and of the tray that belong to parts of the program
// not built yet. Each does nothing for now and is the one place to fill in.

#include "shell/main_window.h"

namespace rotapix::shell {

// The colour presets of the page control and the companion window.
void TRotapix1::ApplyTheme(ui::Control&) {}

// The process priority from the priority list.
void TRotapix1::ApplyPriority() {}

// The companion window's show and hide delays.
void TRotapix1::ArmCompanionTimers() {}

// Monitor power notifications for the pause rule.
void TRotapix1::WatchMonitorPower() {}

// The list of programs that pause the countdown ("rotapix.lst").
void TRotapix1::LoadProgramList() {}

// The folder table ("listak.bin") and its header.
void TRotapix1::LoadFolderTable() {}

// The full-screen and listed-program watches and the resource panel.
void TRotapix1::StartPauseAndResourceTimers() {}

// Watching the listed folders for new images.
void TRotapix1::StartFolderWatching() {}

// Hiding the folder browser of the images page.
void TRotapix1::HideFolderBrowser() {}

// Switching the button tips off.
void TRotapix1::DisableHints() {}

// The thumbnail view's selection handler: previews and the size label.
void TRotapix1::SelectThumbnail(int) {}

// The companion window after the hint pause, at once at the anchor, and
// the pending show called off when the mouse leaves the tray icon.
void TRotapix1::ShowCompanionSoon() {}
void TRotapix1::ShowCompanionNow() {}
void TRotapix1::CancelCompanionShow() {}

// The taskbar thumbnail buttons and previews, its preview of the next image
// and its progress of the countdown.
void TRotapix1::ActivateTaskbarIntegration() {}
void TRotapix1::RefreshTaskbarPreview() {}
void TRotapix1::ShowTaskbarProgress(int, int) {}

// The process memory in the companion window's title while it shows.
void TRotapix1::ShowMemoryInCompanionCaption() {}

// The full-screen watch pauses while a change is being applied.
void TRotapix1::PauseFullScreenWatch() {}
void TRotapix1::ResumeFullScreenWatch() {}

// The companion window takes the keyboard focus during a change.
void TRotapix1::FocusCompanion() {}

}  // namespace rotapix::shell
