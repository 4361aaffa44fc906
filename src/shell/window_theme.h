#pragma once

#include "core/themes.h"
#include "ui/form.h"

namespace rotapix::shell {

// The theme step over the main window: its pages and tabs, the thumbnail
// view, every progress bar (the status bar `pb1` with a gradient of its
// own), and the tips of both windows, which follow one tips component.
void ColourMainWindow(ui::Form& window, ui::Form& companionWindow, core::ThemePreset preset);

}  // namespace rotapix::shell
