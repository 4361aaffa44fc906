#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "library/image_list.h"
#include "platform/desktop.h"
#include "platform/file_system.h"
#include "platform/registry.h"
#include "wallpaper/monitor_wallpapers.h"
#include "wallpaper/monitors.h"

namespace rotapix::wallpaper {

// What the selection asks of an image for every monitor.
class EveryMonitorSteps {
public:
    virtual bool On() const = 0;
    // "Next": every monitor moves on by a step not applied.
    virtual void Skip() = 0;
    // "Previous": back one step for all monitors; false at a cycle's start.
    virtual bool Previous() = 0;
    virtual bool CanGoBack() = 0;
    // The image the lead monitor gets at the next change; -1 for none.
    virtual int NextForLead() = 0;
    // The lead monitor has been through the play order: its next step would
    // pass the end.
    virtual bool LeadPassesEnd() = 0;
    virtual bool SuitsLead(int position) = 0;
    // "This image the next" for the lead monitor.
    virtual void ChooseForLead(int position) = 0;
    // A new play cycle from the order's start for every monitor.
    virtual void StartCycle() = 0;

protected:
    ~EveryMonitorSteps() = default;
};

// An image for every monitor over the program's own list and play order:
// whether it is on (`Monitors`), which monitor leads (`org4`), and the
// steps of MonitorWallpapers. The steps taken are let go (a new cycle)
// when the play order is made anew, from its start, or when the list
// changes, from where the monitors had got to.
class EveryMonitor : public EveryMonitorSteps, private MonitorImageList {
public:
    EveryMonitor(Monitors& monitors, library::ImageList& list, platform::Desktop& desktop, platform::FileSystem& files,
                 platform::Registry& registry);

    bool On() const override { return monitors_.EveryMonitorOn(); }

    // MonitorWallpapers' steps, led by `org4`'s monitor.
    std::optional<PreparedWallpapers> Render(MonitorChangeOptions options);
    void Apply(const PreparedWallpapers& change) { wallpapers_.Apply(change); }
    void Skip() override;
    bool Previous() override;
    bool CanGoBack() override;
    int NextForLead() override;
    bool LeadPassesEnd() override;
    bool SuitsLead(int position) override;
    void ChooseForLead(int position) override;
    void StartCycle() override;

    // The play order in use, as list positions (the selection's).
    std::function<std::vector<int>()> playOrder;
    // An image of a step cannot be used (MonitorWallpapers::onImageProblem).
    std::function<void(int position, const std::string& path, MonitorImageProblem problem)> onImageProblem;

private:
    std::vector<int> PlayOrder() override;
    const std::vector<core::geometry::PixelSize>& ImageSizes() override { return list_.ImageSizes(); }
    bool MeasureImage(int position) override { return list_.MeasureImage(position); }
    std::string FileName(int position) override { return list_.FileName(position); }

    void FollowListChanges();

    Monitors& monitors_;
    library::ImageList& list_;
    MonitorWallpapers wallpapers_;
    std::vector<int> seenOrder_;
    uint64_t seenGeneration_ = 0;
};

}  // namespace rotapix::wallpaper
