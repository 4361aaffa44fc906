#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/event_log.h"
#include "base/settings.h"
#include "base/shared_options.h"
#include "base/ui_language.h"
#include "library/folder_table.h"
#include "library/image_list.h"
#include "platform/folder_monitors.h"
#include "ui/choice_controls.h"
#include "ui/timer.h"

namespace rotapix::library {

// Watching the folders of the folder table: each checked row gets a
// monitor over its folder and subtree, and the JPEG files that appear join
// the list in one batch once `DirTimer1` has seen ten quiet seconds. The
// switch `ocb16` (kept in "Konyvtarfigyeles") turns watching on and off for
// every row at once.
//
// Every checked row is watched, however many rows the table has.
struct FolderWatchControls {
    ui::CheckBox& ocb16;
    ui::Timer& DirTimer1;
};

class FolderWatch {
public:
    static constexpr int kQuietMs = 10000;

    FolderWatch(const FolderWatchControls& controls, FolderTable& table, ImageList& list,
                const base::RandomPlayOption& randomPlay, platform::FolderMonitors& monitors, base::Settings& settings,
                base::EventLog& log, const base::UiLanguage& language);

    // Releases the monitors of the last rebuild, drops the files waiting to
    // be added and watches every checked row whose folder exists. A folder
    // that cannot be watched ends the rebuild with an error; the rows after
    // it wait for the next rebuild.
    void KonyvtarFigyeles1Click(ui::Control& sender);
    // A monitor saw a name appear in its folder (ending with "\").
    void DirMon101Created(const std::string& folder, const std::string& name);
    void DirTimer1Timer(ui::Control& sender);
    void ocb16Click(ui::Control& sender);
    // Start-up: the stored option.
    void Restore();
    // KonyvtarFigyeles1Click while watching is on: once the window shows,
    // and whenever the checked rows changed (a check box, a folder added).
    void RebuildIfWatching(ui::Control& sender);

    // The next image is to be chosen again (random play after a batch).
    std::function<void(ui::Control& sender)> onSelectionStep;

private:
    FolderWatchControls controls_;
    FolderTable& table_;
    ImageList& list_;
    const base::RandomPlayOption& randomPlay_;
    platform::FolderMonitors& monitors_;
    base::Settings& settings_;
    base::EventLog& log_;
    const base::UiLanguage& language_;

    std::vector<std::unique_ptr<platform::FolderMonitor>> watching_;
    std::string lastReportingFolder_;
    std::vector<std::string> queue_;
};

}  // namespace rotapix::library
