#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/geometry/placement.h"
#include "core/imaging/average_colour.h"
#include "core/imaging/image.h"
#include "core/multimonitor/shape_choice.h"
#include "core/multimonitor/step_history.h"
#include "platform/desktop.h"
#include "platform/file_system.h"
#include "platform/registry.h"

namespace rotapix::wallpaper {

// The image list as a change for every monitor reads it.
class MonitorImageList {
public:
    virtual ~MonitorImageList() = default;
    // The play order in use (sequential or shuffled), as image-list positions.
    virtual std::vector<int> PlayOrder() = 0;
    // The image sizes from the JPEG test, by list position, kept in memory
    // with the list; {0, 0} (or a position past the end) where not known.
    virtual const std::vector<core::geometry::PixelSize>& ImageSizes() = 0;
    // Learns the size of an image not known yet (its JPEG header, read
    // when a step would give it to a monitor); true when a size became known.
    virtual bool MeasureImage(int position) = 0;
    virtual std::string FileName(int position) = 0;
};

// What a change takes from the image settings page and `org4`.
struct MonitorChangeOptions {
    int placementStyle = core::geometry::kStyleAutomatic;  // `org2`
    int filter = 10;                                       // `org3`
    // The monitor chosen in `org4`: it has the first pick of the play order,
    // and its image is the one the transition, the Aero colour and the
    // previews show. An index outside the monitor list means the primary.
    int lead = 0;
    // The desktop colour: where an image leaves its monitor uncovered in the
    // one bitmap over the virtual screen (the shell fills it for per-monitor
    // files).
    core::imaging::Rgb fill;
    // The lead image's average colour is wanted (the Aero colour).
    bool leadColour = false;
    // TEImage's box, for the lead image's picture; empty: no picture.
    core::imaging::Size previewBox;
    int workers = 0;  // resample threads; below 1: one per core
};

// What made an image of the plan unusable for this change, as the one
// monitor's change tells it: Broken leaves the list through its removal
// path; Unavailable (cannot be read now) and OutOfMemory keep it with a log
// line, TooLarge with a message. NotResampled is only a warning: the image
// goes on unscaled.
enum class MonitorImageProblem { Broken, Unavailable, TooLarge, OutOfMemory, NotResampled };

// One monitor's part of a change.
struct MonitorShown {
    int image = -1;      // image-list position
    std::string source;  // its file
    std::string devicePath;
    // The file with this monitor's image alone (per-monitor files), and the
    // one the monitor showed before; both empty for the one bitmap.
    std::string bitmap;
    std::string previousBitmap;
};

// A change rendered and written, not yet on the desktop.
struct PreparedWallpapers {
    bool perMonitorFiles = false;
    int lead = 0;                        // index into `monitors`
    std::vector<MonitorShown> monitors;  // in the system's monitor order
    platform::WallpaperPosition position = platform::WallpaperPosition::Center;
    // The one bitmap over the virtual screen and the one it replaced (empty
    // with per-monitor files).
    std::string bitmap;
    std::string previousBitmap;
    // Of the lead monitor's image: its average colour as rendered when
    // asked for, so the image itself is not kept; the file's own size and
    // its picture for TEImage.
    std::optional<core::imaging::Rgb> leadColour;
    core::imaging::Size leadSourceSize;
    core::imaging::Image leadPicture;
};

// An image for every monitor, each chosen for its monitor's shape: plans a
// step of the play order for all monitors together, renders each monitor's
// image at that monitor's size (one at a time, each buffer gone before the
// next), and applies them: one file per monitor through the shell's desktop
// wallpaper interface where the system has it (Windows 8 and later), else
// one bitmap over the virtual screen, applied tiled. Previous takes back a
// step for all monitors together.
class MonitorWallpapers {
public:
    // Per-monitor files, two per monitor used in turn ("Rotapix-1a.bmp",
    // "Rotapix-1b.bmp" for the first), so a monitor's new file never
    // replaces the one it shows; the one bitmap is the single-monitor
    // wallpaper bitmap, with its predecessor kept beside it. All in the
    // Windows directory, beside the single monitor's bitmap.
    static std::string MonitorBitmapName(int monitor, bool second);
    static constexpr const char* kBitmapName = "OrvaniWall.bmp";
    static constexpr const char* kPreviousBitmapName = "OldWall.bmp";

    MonitorWallpapers(platform::Desktop& desktop, platform::FileSystem& files, platform::Registry& registry,
                      MonitorImageList& list);

    // The next step of the play order for every monitor: the cursors move
    // past it and the step is kept for Previous, then each monitor's image
    // is rendered and written. Nothing when the list is empty or an image
    // of the step cannot be used (onImageProblem says which): the desktop
    // then stays as it is, as it does for one monitor. AppError when a
    // bitmap or the registry refuses a write.
    std::optional<PreparedWallpapers> Render(const MonitorChangeOptions& options);
    // The wallpaper call of the completing step: each file to its monitor,
    // or the one bitmap tiled. AppError when the shell refuses a file.
    void Apply(const PreparedWallpapers& change);

    // "Next": the cursors move on by a step that is not applied.
    void Skip(int lead);
    // "Previous": back one step for all monitors, so that the next change
    // shows again what that step showed. False at the start of a cycle.
    bool Previous();
    bool CanGoBack() const { return !history_.Empty(); }
    // The image the lead monitor gets at the next change (the previews), or
    // -1 for an empty list.
    int NextForLead(int lead);
    // The lead monitor's next step would take it past the end of the play
    // order: it has been through it (PlanStep's leadPassedEnd).
    bool LeadPassesEnd(int lead);
    // Whether the image suits the lead monitor's shape; its size is
    // measured first when not known.
    bool SuitsLead(int lead, int image);
    // "This image the next": the lead monitor gets the image at the next
    // step whatever its shape, and its cursor goes on from after it; the
    // other monitors' images are chosen as usual. False when the image is
    // not in the play order. A step taken, or a new cycle, ends the choice.
    bool ChooseForLead(int image);
    // A new play cycle (a new shuffle, a changed list): nothing to go back
    // to, and the monitors start from `from`.
    void StartCycle(core::multimonitor::OrderCursors from = {});
    const core::multimonitor::OrderCursors& Cursors() const { return cursors_; }

    std::function<void(int position, const std::string& path, MonitorImageProblem problem)> onImageProblem;

private:
    class Bitmaps;

    // The monitors as last seen, asked anew when none are known.
    const std::vector<platform::WallpaperMonitor>& KnownMonitors();
    int LeadIndex(int lead) const;
    // A step planned from the cursors, the lead first; picks by monitor
    // index. Images of unknown size that it would give a monitor are
    // measured and the step planned again, so a list whose sizes are not
    // known yet is measured only as far as the steps go.
    core::multimonitor::StepPlan PlanFrom(int lead);
    core::multimonitor::StepPlan PlanOnce(int lead);
    void Advance(const core::multimonitor::StepPlan& step);

    platform::Desktop& desktop_;
    platform::FileSystem& files_;
    platform::Registry& registry_;
    MonitorImageList& list_;
    std::vector<platform::WallpaperMonitor> monitors_;
    core::multimonitor::OrderCursors cursors_;
    int leadPlace_ = -1;  // ChooseForLead's place in the order
    core::multimonitor::StepHistory history_;
};

}  // namespace rotapix::wallpaper
