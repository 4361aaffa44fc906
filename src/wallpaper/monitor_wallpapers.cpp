// The play order walked for every monitor at once: planning a step with
// the lead monitor first, the cursors, Previous, and the wallpaper call.

#include "wallpaper/monitor_wallpapers.h"

#include <cstddef>

#include "core/app_error.h"

namespace rotapix::wallpaper {

using core::multimonitor::OrderCursors;
using core::multimonitor::StepPlan;

MonitorWallpapers::MonitorWallpapers(platform::Desktop& desktop, platform::FileSystem& files,
                                     platform::Registry& registry, MonitorImageList& list)
    : desktop_(desktop), files_(files), registry_(registry), list_(list) {}

// Monitor 0 gets "Rotapix-1a.bmp", or "Rotapix-1b.bmp" when second is set, so a monitor's new file
// can be written beside the one it shows.
std::string MonitorWallpapers::MonitorBitmapName(int monitor, bool second) {
    return "Rotapix-" + std::to_string(monitor + 1) + (second ? "b" : "a") + ".bmp";
}

const std::vector<platform::WallpaperMonitor>& MonitorWallpapers::KnownMonitors() {
    // The cache is filled only when empty; Render refreshes it itself on each change.
    if (monitors_.empty()) monitors_ = desktop_.WallpaperMonitors();
    return monitors_;
}

int MonitorWallpapers::LeadIndex(int lead) const {
    const int count = static_cast<int>(monitors_.size());
    // A lead out of range, such as -1, falls back to the primary monitor, and to index 0 when none
    // is marked primary or there are no monitors.
    if (lead >= 0 && lead < count) return lead;
    for (int i = 0; i < count; ++i)
        if (monitors_[static_cast<std::size_t>(i)].monitor.primary) return i;
    return 0;
}

StepPlan MonitorWallpapers::PlanFrom(int lead) {
    // Measuring an image can change the sizes PlanStep chose by, so the plan is made again until a
    // pass measures nothing new.
    for (;;) {
        StepPlan plan = PlanOnce(lead);
        bool learned = false;
        for (const core::multimonitor::MonitorPick& pick : plan.picks)
            if (pick.image >= 0 && list_.MeasureImage(pick.image)) learned = true;
        if (!learned) return plan;
    }
}

StepPlan MonitorWallpapers::PlanOnce(int lead) {
    const std::vector<platform::WallpaperMonitor>& monitors = KnownMonitors();
    // With no monitors there is a plan with unchanged cursors and no picks, which callers take as
    // nothing to show.
    if (monitors.empty()) return {cursors_, cursors_, {}};
    // The lead goes first so PlanStep serves it first; with three monitors and lead 2, served is
    // {2, 0, 1}.
    std::vector<std::size_t> served{static_cast<std::size_t>(LeadIndex(lead))};
    for (std::size_t i = 0; i < monitors.size(); ++i)
        if (i != served.front()) served.push_back(i);
    std::vector<core::geometry::PixelSize> sizes;
    for (std::size_t i : served) sizes.push_back({monitors[i].monitor.width, monitors[i].monitor.height});

    StepPlan plan = core::multimonitor::PlanStep(list_.PlayOrder(), list_.ImageSizes(), sizes, cursors_, leadPlace_);
    std::vector<core::multimonitor::MonitorPick> byMonitor(plan.picks.size());
    // PlanStep's picks follow the served order, and this puts them back by monitor: with served
    // {2, 0, 1}, plan.picks[0] lands in byMonitor[2].
    for (std::size_t k = 0; k < plan.picks.size(); ++k) byMonitor[served[k]] = plan.picks[k];
    plan.picks = std::move(byMonitor);
    return plan;
}

void MonitorWallpapers::Advance(const StepPlan& step) {
    // The cursors move past the step, a chosen lead place is used up, and the step is recorded so
    // that Previous can undo it.
    cursors_ = step.after;
    leadPlace_ = -1;
    history_.Record(step);
}

void MonitorWallpapers::Skip(int lead) {
    const StepPlan step = PlanFrom(lead);
    // Nothing advances when the plan is empty or the first monitor's pick has no image.
    if (!step.picks.empty() && step.picks.front().image >= 0) Advance(step);
}

bool MonitorWallpapers::Previous() {
    // Empty when no step is recorded, as after StartCycle clears the history.
    const std::optional<StepPlan> step = history_.TakeBack();
    if (!step) return false;
    // A step the lead was given an image at gives it that image again.
    cursors_ = step->before;
    leadPlace_ = step->leadPlace;
    return true;
}

int MonitorWallpapers::NextForLead(int lead) {
    const StepPlan step = PlanFrom(lead);
    // LeadIndex finds the lead's pick because PlanOnce leaves the picks in monitor order.
    return step.picks.empty() ? -1 : step.picks[static_cast<std::size_t>(LeadIndex(lead))].image;
}

bool MonitorWallpapers::LeadPassesEnd(int lead) {
    const StepPlan step = PlanFrom(lead);
    return !step.picks.empty() && step.leadPassedEnd;
}

bool MonitorWallpapers::SuitsLead(int lead, int image) {
    const std::vector<platform::WallpaperMonitor>& monitors = KnownMonitors();
    if (monitors.empty() || image < 0) return false;
    // The image is measured first so its size is known; an image beyond the known sizes counts as
    // a zero size.
    list_.MeasureImage(image);
    const std::vector<core::geometry::PixelSize>& sizes = list_.ImageSizes();
    const core::geometry::MonitorInfo& monitor = monitors[static_cast<std::size_t>(LeadIndex(lead))].monitor;
    const core::geometry::PixelSize size = static_cast<std::size_t>(image) < sizes.size()
                                               ? sizes[static_cast<std::size_t>(image)]
                                               : core::geometry::PixelSize{};
    return core::multimonitor::Suits(size, core::multimonitor::MonitorOrientation({monitor.width, monitor.height}));
}

bool MonitorWallpapers::ChooseForLead(int image) {
    const std::vector<int> order = list_.PlayOrder();
    // The first place in the order that holds the image becomes the lead's next place. An image
    // not in the order leaves leadPlace_ as it was and returns false.
    for (std::size_t place = 0; place < order.size(); ++place) {
        if (order[place] != image) continue;
        leadPlace_ = static_cast<int>(place);
        return true;
    }
    return false;
}

void MonitorWallpapers::StartCycle(OrderCursors from) {
    // The history is cleared, so Previous cannot step back past the start of the new cycle.
    history_.Clear();
    cursors_ = from;
    leadPlace_ = -1;
}

void MonitorWallpapers::Apply(const PreparedWallpapers& change) {
    // The one bitmap over the virtual screen is set tiled, as a single file for the whole desktop.
    if (!change.perMonitorFiles) {
        desktop_.SetTiledWallpaper(change.bitmap);
        return;
    }
    std::vector<platform::MonitorWallpaperFile> files;
    for (const MonitorShown& shown : change.monitors) files.push_back({shown.devicePath, shown.bitmap});
    // Each monitor's device path is paired with its own file, and any refusal by the desktop
    // becomes an AppError.
    if (!desktop_.SetMonitorWallpapers(files, change.position))
        throw core::AppError("The desktop refused a monitor's wallpaper");
}

}  // namespace rotapix::wallpaper
