#pragma once

#include <functional>
#include <string>

#include "base/event_log.h"
#include "base/settings.h"
#include "base/ui_language.h"
#include "library/image_list.h"
#include "library/image_outcome.h"
#include "library/jpeg_file_check.h"
#include "platform/dialogs.h"
#include "platform/file_system.h"
#include "ui/control.h"
#include "wallpaper/countdown.h"
#include "wallpaper/every_monitor.h"
#include "wallpaper/renderer.h"
#include "wallpaper/selection.h"

namespace rotapix::wallpaper {

struct ChangeStepControls {
    ui::Control& keplabel;
};

// What happens when the countdown reaches zero (or a change is asked for):
// the next image is applied, the one after it chosen, and the countdown
// starts again.
class ChangeStep {
public:
    ChangeStep(const ChangeStepControls& controls, Countdown& countdown, Selection& selection, library::ImageList& list,
               Renderer& renderer, EveryMonitor& everyMonitor, platform::FileSystem& files, platform::Dialogs& dialogs,
               base::Settings& settings, base::EventLog& log, const base::UiLanguage& language);

    // Every request to change now comes here (the Change button, the
    // hotkey, the taskbar's and the companion window's Change buttons, the
    // start-up), with what asked as `sender` for the log: the countdown
    // ticks at once (ValtKovetkezo1Click), and its time-up runs the step.
    void ChangeNow(ui::Control& sender);
    // The tray's double click: a running countdown changes at its next
    // tick; a stopped one shows nothing of it.
    void ChangeAtNextTick();
    // Start-up: the image on the desktop shows as the current one. One that
    // is broken leaves the list and the user is told: false then.
    bool ShowCurrentImageAtStart(ui::Control& sender);

    // An image that cannot be applied leaves the list only when its file is
    // gone or cannot be decoded; one that cannot be read now, is too large
    // or memory ran short for keeps its place. Either way the wallpaper
    // stays as it is and the stored positions go on naming what it shows.
    void Run(ui::Control& sender);

    // The companion window's preview should show this image.
    std::function<void(const std::string& path)> onCompanionPreview;

private:
    struct MonitorProblem {
        int position;
        std::string path;
        MonitorImageProblem problem;
    };

    // The step with an image for every monitor: the lead monitor's image
    // counts as the applied one.
    void RunForEveryMonitor(ui::Control& sender);
    // After a change for every monitor: a broken image leaves the list, the
    // others are told as for one monitor.
    void ReportMonitorProblems(const std::vector<MonitorProblem>& problems, ui::Control& sender);
    library::JpegFileVerdict TestJpeg(const std::string& path, const char* traceName);
    library::ImageOutcome Apply(const std::string& current, library::JpegFileVerdict verdict, ui::Control& sender);
    void FollowNextImage(library::JpegFileVerdict currentVerdict, int& position, ui::Control& sender);

    ChangeStepControls controls_;
    Countdown& countdown_;
    Selection& selection_;
    library::ImageList& list_;
    Renderer& renderer_;
    EveryMonitor& everyMonitor_;
    platform::FileSystem& files_;
    platform::Dialogs& dialogs_;
    base::Settings& settings_;
    base::EventLog& log_;
    const base::UiLanguage& language_;
};

}  // namespace rotapix::wallpaper
