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

// The resource panel's timer.
void TRotapix1::StartResourceTimer() {}

// Switching the button tips off.
void TRotapix1::DisableHints() {}

// The companion window after the hint pause, at once at the anchor, and
// the pending show called off when the mouse leaves the tray icon.
void TRotapix1::ShowCompanionSoon() {}
void TRotapix1::ShowCompanionNow() {}
void TRotapix1::CancelCompanionShow() {}

// The taskbar thumbnail buttons and previews, its preview of the next image,
// its delete button (disabled while a delete runs) and its progress of the
// countdown.
void TRotapix1::ActivateTaskbarIntegration() {}
void TRotapix1::RefreshTaskbarPreview() {}
void TRotapix1::EnableTaskbarDelete(bool) {}
void TRotapix1::ShowTaskbarProgress(int, int) {}

// The process memory in the companion window's title while it shows.
void TRotapix1::ShowMemoryInCompanionCaption() {}

// The companion window takes the keyboard focus during a change.
void TRotapix1::FocusCompanion() {}

}  // namespace rotapix::shell
