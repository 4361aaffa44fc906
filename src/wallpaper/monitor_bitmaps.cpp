// Rendering a step for every monitor, one monitor at a time: each image is
// read, decoded at the DCT scale its own monitor needs, scaled and written
// (to the monitor's own file, or into the one bitmap over the virtual
// screen) before the next is read, so memory and time grow with the number
// of monitors and no more.

#include <cstddef>
#include <cstdint>
#include <memory>

#include "base/registry_keys.h"
#include "core/app_error.h"
#include "core/imaging/bmp_encoder.h"
#include "core/imaging/wallpaper_change.h"
#include "core/multimonitor/monitor_placement.h"
#include "core/multimonitor/virtual_screen.h"
#include "core/multimonitor/virtual_screen_image.h"
#include "core/text.h"
#include "core/trace.h"
#include "wallpaper/monitor_wallpapers.h"

namespace rotapix::wallpaper {

namespace imaging = core::imaging;

namespace {

constexpr platform::Hive kHive = platform::Hive::CurrentUser;

platform::WallpaperPosition ShellPosition(int style) {
    switch (style) {
        case core::geometry::kStyleTile: return platform::WallpaperPosition::Tile;
        case core::geometry::kStyleStretch: return platform::WallpaperPosition::Stretch;
        default: return platform::WallpaperPosition::Center;
    }
}

imaging::ByteSink WriterSink(platform::FileWriter& writer) {
    return [&writer](const uint8_t* data, size_t size) { return writer.Write(data, size); };
}

}  // namespace

class MonitorWallpapers::Bitmaps {
public:
    Bitmaps(MonitorWallpapers& owner, const MonitorChangeOptions& options, const core::multimonitor::StepPlan& step)
        : owner_(owner), options_(options), step_(step), folder_(owner.desktop_.WindowsDirectory()) {
        change_.perMonitorFiles = !owner.monitors_.empty();
        for (const platform::WallpaperMonitor& m : owner.monitors_)
            if (m.devicePath.empty()) change_.perMonitorFiles = false;
        change_.lead = owner.LeadIndex(options.lead);
        change_.position = ShellPosition(options.placementStyle);
        change_.monitors.resize(owner.monitors_.size());
    }

    std::optional<PreparedWallpapers> Render() {
        const bool done = change_.perMonitorFiles ? PerMonitorFiles() : OneBitmap();
        if (!done) return std::nullopt;
        return std::move(change_);
    }

private:
    bool PerMonitorFiles();
    bool OneBitmap();
    std::optional<imaging::WallpaperRender> RenderMonitor(std::size_t monitor, const imaging::ByteSink& sink);
    void Problem(std::size_t monitor, MonitorImageProblem problem);
    void ReportUnusable(std::size_t monitor, const imaging::ImageError& error);
    void KeepLeadColour(std::size_t monitor, const imaging::Image& image);
    core::geometry::PixelSize SizeOf(std::size_t monitor) const {
        const core::geometry::MonitorInfo& m = owner_.monitors_[monitor].monitor;
        return {m.width, m.height};
    }
    void WriteOneBitmap(const imaging::Image& bitmap);
    void WriteDesktopValue(const char* name, const std::string& value);

    MonitorWallpapers& owner_;
    const MonitorChangeOptions& options_;
    const core::multimonitor::StepPlan& step_;
    const std::string folder_;
    PreparedWallpapers change_;
};

std::optional<PreparedWallpapers> MonitorWallpapers::Render(const MonitorChangeOptions& options) {
    const core::TraceStep trace("a wallpaper for every monitor");
    monitors_ = desktop_.WallpaperMonitors();
    const core::multimonitor::StepPlan step = PlanFrom(options.lead);
    if (step.picks.empty() || step.picks.front().image < 0) return std::nullopt;
    Advance(step);
    return Bitmaps(*this, options, step).Render();
}

void MonitorWallpapers::Bitmaps::Problem(std::size_t monitor, MonitorImageProblem problem) {
    if (owner_.onImageProblem)
        owner_.onImageProblem(change_.monitors[monitor].image, change_.monitors[monitor].source, problem);
}

// As for one monitor: only a file that cannot be decoded is broken; one
// that may work another time stays.
void MonitorWallpapers::Bitmaps::ReportUnusable(std::size_t monitor, const imaging::ImageError& error) {
    switch (error.kind()) {
        case imaging::ImageErrorKind::Undecodable: return Problem(monitor, MonitorImageProblem::Broken);
        case imaging::ImageErrorKind::TooLarge: return Problem(monitor, MonitorImageProblem::TooLarge);
        case imaging::ImageErrorKind::OutOfMemory: return Problem(monitor, MonitorImageProblem::OutOfMemory);
        case imaging::ImageErrorKind::BadRequest: break;
    }
    throw core::AppError(change_.monitors[monitor].source + ": " + error.what());
}

// The monitor's image read and rendered for its size, its BMP rows going to
// `sink`; nothing when it cannot be used now.
std::optional<imaging::WallpaperRender> MonitorWallpapers::Bitmaps::RenderMonitor(std::size_t monitor,
                                                                                  const imaging::ByteSink& sink) {
    MonitorShown& shown = change_.monitors[monitor];
    shown.image = step_.picks[monitor].image;
    shown.source = owner_.list_.FileName(shown.image);
    shown.devicePath = owner_.monitors_[monitor].devicePath;
    platform::FileRead read = owner_.files_.Read(shown.source);
    if (read.outcome != platform::ReadOutcome::Ok) {
        Problem(monitor, read.outcome == platform::ReadOutcome::Missing ? MonitorImageProblem::Broken
                                                                        : MonitorImageProblem::Unavailable);
        return std::nullopt;
    }
    imaging::WallpaperRequest request;
    request.placement_style = options_.placementStyle;
    request.filter = options_.filter;
    request.monitor = {SizeOf(monitor).width, SizeOf(monitor).height};
    request.workers = options_.workers;
    imaging::WallpaperRender render;
    try {
        render = imaging::RenderWallpaper(read.bytes, request, sink);
    } catch (const imaging::ImageError& error) {
        ReportUnusable(monitor, error);
        return std::nullopt;
    }
    if (render.resample_error) Problem(monitor, MonitorImageProblem::NotResampled);
    if (static_cast<int>(monitor) == change_.lead) {
        change_.leadSourceSize = render.source_size;
        if (options_.previewBox.width > 0 && options_.previewBox.height > 0) {
            try {
                change_.leadPicture =
                    imaging::WallpaperPreview(read.bytes, render, options_.previewBox, options_.workers);
            } catch (const imaging::ImageError&) {
                // The change goes on; the box shows no picture.
            }
        }
    }
    return render;
}

void MonitorWallpapers::Bitmaps::KeepLeadColour(std::size_t monitor, const imaging::Image& image) {
    if (options_.leadColour && static_cast<int>(monitor) == change_.lead)
        change_.leadColour = imaging::AverageColour(image);
}

// Each monitor's file goes where its shown one is not, so the shell never
// sees the file it shows replaced, and the one before stays for the
// transition.
bool MonitorWallpapers::Bitmaps::PerMonitorFiles() {
    for (std::size_t i = 0; i < change_.monitors.size(); ++i) {
        const core::TraceStep trace("one monitor's file");
        const std::string current = owner_.monitors_[i].wallpaper;
        const std::string first = folder_ + MonitorBitmapName(static_cast<int>(i), false);
        const std::string target = core::EqualsIgnoringAsciiCase(current, first)
                                       ? folder_ + MonitorBitmapName(static_cast<int>(i), true)
                                       : first;
        const std::unique_ptr<platform::FileWriter> writer = owner_.files_.OpenForWritingUnflushed(target);
        if (!writer) throw core::AppError("Unable to write to " + target);
        const std::optional<imaging::WallpaperRender> render = RenderMonitor(i, WriterSink(*writer));
        if (!render) return false;
        if (!render->written || !writer->Commit()) throw core::AppError("Unable to write to " + target);
        KeepLeadColour(i, render->image);
        change_.monitors[i].bitmap = target;
        change_.monitors[i].previousBitmap = current;
    }
    return true;
}

// The bitmap over the virtual screen, drawn into a monitor at a time: each
// image is placed as the shell would place it on its monitor alone, then
// copied to where the tiles show that monitor.
bool MonitorWallpapers::Bitmaps::OneBitmap() {
    std::vector<core::geometry::MonitorInfo> monitors;
    for (const platform::WallpaperMonitor& m : owner_.monitors_) monitors.push_back(m.monitor);
    imaging::Image bitmap;
    try {
        bitmap = core::multimonitor::BlankVirtualScreen(core::multimonitor::PlanVirtualScreen(monitors, {}).bitmap,
                                                        options_.fill);
    } catch (const imaging::ImageError& error) {
        throw core::AppError(std::string("The wallpaper over every monitor cannot be made: ") + error.what());
    }
    const auto discard = [](const uint8_t*, size_t) { return true; };
    for (std::size_t i = 0; i < monitors.size(); ++i) {
        const core::TraceStep trace("one monitor's image");
        std::optional<imaging::WallpaperRender> render = RenderMonitor(i, discard);
        if (!render) return false;
        imaging::Image image;
        try {
            image = core::multimonitor::PlaceOnMonitor(std::move(render->image), options_.placementStyle, SizeOf(i),
                                                       options_.filter, options_.workers);
        } catch (const imaging::ImageError& error) {
            ReportUnusable(i, error);
            return false;
        }
        render.reset();
        std::vector<core::geometry::PixelSize> sizes(monitors.size());
        sizes[i] = {image.width, image.height};
        core::multimonitor::DrawMonitorPieces(bitmap, core::multimonitor::PlanVirtualScreen(monitors, sizes),
                                              static_cast<int>(i), image);
        KeepLeadColour(i, image);
    }
    WriteOneBitmap(bitmap);
    return true;
}

// Our bitmap takes the place of the one on the desktop, which is kept as
// the previous one when it is ours; any other file (the user's own) is left
// where it is and named as the previous one.
void MonitorWallpapers::Bitmaps::WriteOneBitmap(const imaging::Image& bitmap) {
    const core::TraceStep trace("the bitmap over every monitor");
    platform::FileSystem& files = owner_.files_;
    const std::string ours = folder_ + kBitmapName;
    const std::string old = folder_ + kPreviousBitmapName;
    const std::unique_ptr<platform::FileWriter> writer = files.OpenForWritingUnflushed(ours);
    if (!writer || !imaging::WriteBmp24(bitmap, WriterSink(*writer)))
        throw core::AppError("Unable to write to " + ours);
    const std::string current =
        owner_.registry_.ReadString(kHive, base::kDesktopKey, "Wallpaper").value_or(std::string());
    const bool keepOurs = core::EqualsIgnoringAsciiCase(current, ours) && files.FileExists(ours);
    if (keepOurs && !files.RenameFile(ours, old)) throw core::AppError("Unable to write to " + old);
    if (!writer->Commit()) {
        if (keepOurs) files.RenameFile(old, ours);
        throw core::AppError("Unable to write to " + ours);
    }
    change_.bitmap = ours;
    change_.previousBitmap = keepOurs ? old : current;
    WriteDesktopValue("Wallpaper", change_.bitmap);
    WriteDesktopValue("PrevWallpaper", change_.previousBitmap);
}

void MonitorWallpapers::Bitmaps::WriteDesktopValue(const char* name, const std::string& value) {
    if (!owner_.registry_.WriteString(kHive, base::kDesktopKey, name, value))
        throw core::AppError("Unable to write the desktop settings to the registry");
}

}  // namespace rotapix::wallpaper
