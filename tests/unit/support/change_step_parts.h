/*
 * Builds the change step together with every part it drives, all over one PartServices of fakes.
 * C++ initialises members in declaration order, and each member takes references to those declared
 * before it, so the chain runs services, form, event log, image list, facts, preview, countdown,
 * monitors, every-monitor steps, selection, renderer and step, and reordering the members would
 * hand out references to unbuilt objects. Two hooks that need `this` are set in the constructor
 * once all members exist.
 */
#pragma once

#include <string>
#include <vector>

#include "part_form.h"
#include "wallpaper/change_step.h"
#include "wallpaper/every_monitor.h"

namespace rotapix {

// The change step over the parts it drives, without the main window. The
// selection asks the real steps for every monitor, which stay off until a
// test ticks "ocb21". `previews` collects what the companion is told comes next.
struct ChangeStepParts {
    PartServices services;
    // Bound to the fakes inside `services`, so `services` must stay declared first.
    platform::fake::FakePlatform& fake = services.fake;
    PartForm form{{"TimeP1", "timepb1",   "ido2",     "iemv1",   "Label5",  "pb1",    "globalpb1", "Elozo1",
                   "Label9", "KovImage1", "ocb6",     "TEImage", "org1",    "org2",   "org3",      "org4",
                   "ocb19",  "ocb20",     "ocb21",    "Edit1b",  "Edit2b",  "Edit1e", "Edit2e",    "Edit1i",
                   "Edit2i", "Label1",    "keplabel", "ocb17",   "logmemo1"}};
    // The step's timer joins the form after the listed controls are built, at 1000 ms.
    ui::Timer& timer = form.AddTimer("Timer1", 1000);
    base::EventLog log = services.MakeEventLog(form);
    library::ImageList list = services.MakeImageList(form, log);
    PartFacts facts{form};
    library::NextImagePreview preview = services.MakeNextImagePreview(form);
    wallpaper::Countdown countdown = services.MakeCountdown(form, log);
    wallpaper::Monitors monitors = services.MakeMonitors(form, log);
    // Every-monitor steps over the real monitors, list and fake desktop, files and registry.
    wallpaper::EveryMonitor everyMonitor{monitors, list, fake.desktop, fake.files, fake.registry};
    // The selection's second part is `everyMonitor`, not `facts` as in
    // PartServices::MakeSelection, so it reaches the real steps rather than PartFacts' stubs.
    wallpaper::Selection selection{shell::SelectionControlsIn(form),
                                   list,
                                   preview,
                                   facts,
                                   everyMonitor,
                                   fake.clock,
                                   fake.dialogs,
                                   fake.workingSet,
                                   services.settings,
                                   log,
                                   services.language};
    wallpaper::Renderer renderer = services.MakeRenderer(form, monitors, facts, log);
    wallpaper::ChangeStep step{shell::ChangeStepControlsIn(form),
                               countdown,
                               selection,
                               list,
                               renderer,
                               everyMonitor,
                               fake.files,
                               fake.dialogs,
                               services.settings,
                               log,
                               services.language};
    std::vector<std::string> previews;

    ChangeStepParts() {
        // Set after construction because `selection` is declared after `everyMonitor`. The lambda
        // holds `this`, so it reads this object's selection.
        everyMonitor.playOrder = [this] { return selection.PlayOrder(); };
        step.onCompanionPreview = [this](const std::string& path) { previews.push_back(path); };
    }
};

}  // namespace rotapix
