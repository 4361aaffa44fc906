/*
 * Declares one lookup per part: each takes the window holding that part's controls and returns the
 * part's controls struct, with its fields bound to the controls named for them. Most take a const
 * window. The two that put the window into their struct as a modifiable control take it non-const.
 * The companion lookup takes the main and companion windows together.
 */
#pragma once

#include "base/event_log.h"
#include "companion/companion.h"
#include "library/browser_layout.h"
#include "library/folder_browser.h"
#include "library/folder_scan.h"
#include "library/folder_table.h"
#include "library/folder_watch.h"
#include "library/full_window_picture.h"
#include "library/image_list.h"
#include "library/list_view.h"
#include "library/next_image_preview.h"
#include "library/scan_lock.h"
#include "library/verification.h"
#include "net/message_to_maker.h"
#include "net/update_check.h"
#include "shell/general_options.h"
#include "shell/tray_and_hotkey.h"
#include "sysmon/resource_panel.h"
#include "ui/form.h"
#include "wallpaper/change_step.h"
#include "wallpaper/countdown.h"
#include "wallpaper/monitors.h"
#include "wallpaper/pause_rules.h"
#include "wallpaper/renderer.h"
#include "wallpaper/selection.h"

// The controls each part owns, found by component name in the windows, once,
// when the part is made: the main window and the unit tests' part forms
// both take them from here.
namespace rotapix::shell {

base::EventLogControls EventLogControlsIn(const ui::Form& window);
library::ImageListControls ImageListControlsIn(const ui::Form& window);
library::NextImagePreviewControls NextImagePreviewControlsIn(const ui::Form& window);
// Returns the three controls that start a scan; Ellenorzes among them also appears in the
// verification part's controls.
library::ScanLock::Starts ScanStartsIn(const ui::Form& window);
library::FolderTableControls FolderTableControlsIn(const ui::Form& window);
library::FolderBrowserControls FolderBrowserControlsIn(const ui::Form& window);
// Non-const because the struct's only field is the window itself as a modifiable control.
library::FolderScanControls FolderScanControlsIn(ui::Form& window);
// Non-const for the same reason; the window is the first field and Label12 the second.
library::ListViewControls ListViewControlsIn(ui::Form& window);
library::FullWindowPictureControls FullWindowPictureControlsIn(const ui::Form& window);
library::BrowserLayoutControls BrowserLayoutControlsIn(const ui::Form& window);
library::FolderWatchControls FolderWatchControlsIn(const ui::Form& window);
library::VerificationControls VerificationControlsIn(const ui::Form& window);
wallpaper::CountdownControls CountdownControlsIn(const ui::Form& window);
wallpaper::MonitorsControls MonitorsControlsIn(const ui::Form& window);
wallpaper::SelectionControls SelectionControlsIn(const ui::Form& window);
wallpaper::RendererControls RendererControlsIn(const ui::Form& window);
wallpaper::ChangeStepControls ChangeStepControlsIn(const ui::Form& window);
wallpaper::PauseRulesControls PauseRulesControlsIn(const ui::Form& window);
TrayAndHotkeyControls TrayAndHotkeyControlsIn(const ui::Form& window);
net::UpdateCheckControls UpdateCheckControlsIn(const ui::Form& window);
net::MessageToMakerControls MessageToMakerControlsIn(const ui::Form& window);
// Timer2, Timer3, FadeTimer, spfade and ocb10 come from the main window, and panel1 through Elozo1
// from the companion window; glow buttons are gathered from both.
companion::CompanionPartControls CompanionPartControlsIn(const ui::Form& mainWindow, ui::Form& companionWindow);
GeneralOptionsControls GeneralOptionsControlsIn(const ui::Form& window);
sysmon::ResourcePanelControls ResourcePanelControlsIn(const ui::Form& window);

}  // namespace rotapix::shell
