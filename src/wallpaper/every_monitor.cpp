/*
 * Adapts MonitorWallpapers to the program's image list and play order: it serves as the
 * MonitorImageList that the wallpapers read, and passes each step on with the monitor selected in
 * Monitors as the lead. Every step except SuitsLead first calls FollowListChanges. That call
 * compares the list's generation and the play order with the ones seen last, so a change to either
 * starts a new cycle before anything is planned. Apply goes straight to the wallpapers.
 */
#include "wallpaper/every_monitor.h"

namespace rotapix::wallpaper {

EveryMonitor::EveryMonitor(Monitors& monitors, library::ImageList& list, platform::Desktop& desktop,
                           platform::FileSystem& files, platform::Registry& registry)
    : monitors_(monitors), list_(list), wallpapers_(desktop, files, registry, *this) {
    // Image problems from the wallpapers are passed to this object's own handler, so a handler set
    // after construction is still reached.
    wallpapers_.onImageProblem = [this](int position, const std::string& path, MonitorImageProblem problem) {
        if (onImageProblem) onImageProblem(position, path, problem);
    };
}

// With no play order supplied, the order is empty.
std::vector<int> EveryMonitor::PlayOrder() {
    return playOrder ? playOrder() : std::vector<int>{};
}

// Positions of steps taken name other images once the list has changed;
// the cursors are places in the order, which a changed list keeps.
void EveryMonitor::FollowListChanges() {
    std::vector<int> order = PlayOrder();
    // A list change comes first and keeps the current cursors, so the monitors carry on from their
    // places in the order. An order that changed over the same list starts the cycle anew from the
    // order's start.
    if (list_.Generation() != seenGeneration_)
        wallpapers_.StartCycle(wallpapers_.Cursors());
    else if (order != seenOrder_)
        wallpapers_.StartCycle();
    seenGeneration_ = list_.Generation();
    seenOrder_ = std::move(order);
}

std::optional<PreparedWallpapers> EveryMonitor::Render(MonitorChangeOptions options) {
    FollowListChanges();
    // The lead always comes from the selected monitor, whatever the caller put in the options.
    options.lead = monitors_.SelectedIndex();
    return wallpapers_.Render(options);
}

void EveryMonitor::Skip() {
    FollowListChanges();
    wallpapers_.Skip(monitors_.SelectedIndex());
}

bool EveryMonitor::Previous() {
    FollowListChanges();
    return wallpapers_.Previous();
}

bool EveryMonitor::CanGoBack() {
    FollowListChanges();
    return wallpapers_.CanGoBack();
}

int EveryMonitor::NextForLead() {
    FollowListChanges();
    return wallpapers_.NextForLead(monitors_.SelectedIndex());
}

bool EveryMonitor::LeadPassesEnd() {
    FollowListChanges();
    return wallpapers_.LeadPassesEnd(monitors_.SelectedIndex());
}

bool EveryMonitor::SuitsLead(int position) {
    return wallpapers_.SuitsLead(monitors_.SelectedIndex(), position);
}

void EveryMonitor::ChooseForLead(int position) {
    FollowListChanges();
    wallpapers_.ChooseForLead(position);
}

void EveryMonitor::StartCycle() {
    FollowListChanges();
    wallpapers_.StartCycle();
}

}  // namespace rotapix::wallpaper
