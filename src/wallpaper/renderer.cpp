// Turning an image of the list into the desktop wallpaper, all or nothing:
// decode, scale for the chosen monitor, write our bitmap beside the current
// one, move it in, register it and hand over to the completing step, which
// makes the system wallpaper call.

#include "wallpaper/renderer.h"

#include <cstdint>
#include <optional>
#include <vector>

#include "base/registry_keys.h"
#include "core/app_error.h"
#include "core/geometry/placement.h"
#include "core/imaging/wallpaper_change.h"
#include "core/text.h"
#include "core/trace.h"
#include "library/picture_loading.h"

namespace rotapix::wallpaper {
namespace {
constexpr const char* kOurBitmap = "OrvaniWall.bmp";
constexpr const char* kOldBitmap = "OldWall.bmp";
// Next to our bitmaps while a change is under way: each bitmap the new one
// replaces, until the registry names the new one.
constexpr const char* kAsideSuffix = ".bak";
constexpr platform::Hive kHive = platform::Hive::CurrentUser;
// The too-large message names the limit.
static_assert(core::imaging::kMaxPixels >> 20 == 64, "MSG_IMAGE_TOO_LARGE says 64 megapixels");
}  // namespace

// The steps of a change done so far. Unless the change commits, they are
// undone newest first, so a change that fails at any step leaves the files,
// the registry and the display as they were.
class Renderer::Transaction {
public:
    Transaction() = default;
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    ~Transaction() {
        for (auto undo = undos_.rbegin(); undo != undos_.rend(); ++undo) Attempt(*undo);
    }

    // `undo` reverses a step that has just succeeded.
    void OnFailure(std::function<void()> undo) { undos_.push_back(std::move(undo)); }
    // `cleanup` runs once every step has succeeded.
    void OnCommit(std::function<void()> cleanup) { cleanups_.push_back(std::move(cleanup)); }
    void Commit() {
        undos_.clear();
        for (const auto& cleanup : cleanups_) Attempt(cleanup);
    }

private:
    // Best effort: the error to report is the one that ended the change.
    static void Attempt(const std::function<void()>& step) noexcept {
        try {
            step();
        } catch (...) {
        }
    }

    std::vector<std::function<void()>> undos_;
    std::vector<std::function<void()>> cleanups_;
};

Renderer::Renderer(const RendererControls& controls, Monitors& monitors, const base::TaskbarButtonOption& taskbarButton,
                   const RendererServices& services, base::Settings& settings, base::EventLog& log,
                   const base::UiLanguage& language)
    : controls_(controls),
      monitors_(monitors),
      taskbarButton_(taskbarButton),
      services_(services),
      settings_(settings),
      log_(log),
      language_(language) {}

void Renderer::Restore() {
    controls_.org1.SetItemIndex(settings_.Read(base::keys::kEffect));
    controls_.org2.SetItemIndex(settings_.Read(base::keys::kPlacement));
    controls_.org3.SetItemIndex(settings_.Read(base::keys::kFilter));
}

void Renderer::ShowDesktopValues() {
    const auto hive = platform::Hive::CurrentUser;
    controls_.Edit1b.SetText(services_.registry.ReadString(hive, base::kDesktopKey, "Wallpaper").value_or(""));
    controls_.Edit2b.SetText(services_.registry.ReadString(hive, base::kDesktopKey, "PrevWallpaper").value_or(""));
}

void Renderer::ShowAppliedImages(int current, const std::string& currentPath, int previous,
                                 const std::string& previousPath) {
    controls_.Edit1i.SetText(std::to_string(current));
    controls_.Edit1e.SetText(currentPath);
    controls_.Edit2i.SetText(std::to_string(previous));
    controls_.Edit2e.SetText(previousPath);
}

// An image that passes the test but cannot be decoded is as broken; one
// that cannot be read now is left for later.
library::ImageOutcome Renderer::ShowImageAtStart(const std::string& path) {
    const library::ImageOutcome outcome = library::TestAndLoadPicture(controls_.TEImage, services_.files, path);
    if (outcome != library::ImageOutcome::Broken) controls_.Label1.SetCaption(core::FileNameOf(path));
    return outcome;
}

// Styles 3 to 5 scale the image for the monitor, decoded reduced where DCT
// scaling allows; styles 0 to 2 keep it as decoded, at full size.
core::imaging::WallpaperRequest Renderer::Request() const {
    const core::geometry::MonitorInfo monitor = monitors_.SelectedMonitor();
    core::imaging::WallpaperRequest request;
    request.placement_style = controls_.org2.ItemIndex();
    request.filter = controls_.org3.ItemIndex();
    request.monitor = {monitor.width, monitor.height};
    return request;
}

// The picture of TEImage, from the rendered image. The wallpaper has changed
// by now: a picture that cannot be made leaves the box empty rather than
// showing the image before.
void Renderer::ShowCurrentPicture(std::string_view bytes, const core::imaging::WallpaperRender& render) {
    const core::TraceStep step("TEImage preview");
    try {
        const ui::Rect box = controls_.TEImage.Bounds();
        controls_.TEImage.SetPicture(core::imaging::WallpaperPreview(bytes, render, {box.width, box.height}),
                                     render.source_size);
    } catch (const core::imaging::ImageError&) {
        controls_.TEImage.ClearPicture();
    }
}

// A file that is bad goes from the list without a word; one that may work
// another time stays, and the user learns why nothing changed.
library::ImageOutcome Renderer::NotRendered(const core::imaging::ImageError& error) {
    switch (error.kind()) {
        case core::imaging::ImageErrorKind::Undecodable: return library::ImageOutcome::Broken;
        case core::imaging::ImageErrorKind::TooLarge:
            services_.dialogs.ShowMessage(language_.CatalogueText("MSG_IMAGE_TOO_LARGE") + "\n" + currentImagePath_,
                                          "Rotapix", platform::MessageIcon::Warning, platform::MessageButtons::Ok);
            return library::ImageOutcome::Kept;
        case core::imaging::ImageErrorKind::OutOfMemory: return Skipped("LOG_OUT_OF_MEMORY");
        case core::imaging::ImageErrorKind::BadRequest: break;
    }
    throw core::AppError(currentImagePath_ + ": " + error.what());
}

library::ImageOutcome Renderer::Skipped(const char* logId) {
    log_.Log(language_.CatalogueText(logId) + " " + currentImagePath_);
    return library::ImageOutcome::Kept;
}

// Puts the new bitmap, written aside, in the place of ours and keeps the one
// on the desktop now as "OldWall.bmp". Only our own bitmap is moved there;
// any other file (the user's own wallpaper, at the first change) is copied
// and left where it is. Keeping the previous bitmap is best effort: when it
// fails the change goes on without it.
void Renderer::InstallBitmap(platform::FileWriter& bitmap, Transaction& change) {
    auto& files = services_.files;
    const std::string ours = WindowsDir() + kOurBitmap;
    const std::string old = WindowsDir() + kOldBitmap;
    const std::string current = controls_.Edit1b.Text();
    if (MoveAside(old, change) && !current.empty() && files.FileExists(current)) {
        if (core::EqualsIgnoringAsciiCase(current, ours)) {
            if (files.RenameFile(current, old))
                change.OnFailure([&files, current, old] { files.RenameFile(old, current); });
        } else if (const auto bytes = files.ReadWholeFile(current); bytes && files.WriteWholeFile(old, *bytes)) {
            change.OnFailure([&files, old] { files.RemoveFile(old); });
        }
    }
    if (!MoveAside(ours, change) || !bitmap.Commit()) throw core::AppError("Unable to write to " + ours);
    change.OnFailure([&files, ours] { files.RemoveFile(ours); });
}

// Takes a file out of the way of the change, back if it fails, gone once it
// commits. False when the file is there and cannot be moved.
bool Renderer::MoveAside(const std::string& path, Transaction& change) {
    auto& files = services_.files;
    if (!files.FileExists(path)) return true;
    const std::string aside = path + kAsideSuffix;
    if (!files.RenameFile(path, aside)) return false;
    change.OnFailure([&files, path, aside] { files.RenameFile(aside, path); });
    change.OnCommit([&files, aside] { files.RemoveFile(aside); });
    return true;
}

void Renderer::WriteDesktopValues(Transaction& change) {
    const core::geometry::WallpaperRegistryValues style =
        core::geometry::RegistryValuesForStyle(controls_.org2.ItemIndex());
    WriteDesktopValue("Wallpaper", WindowsDir() + kOurBitmap, change);
    WriteDesktopValue("PrevWallpaper", WindowsDir() + kOldBitmap, change);
    WriteDesktopValue("WallpaperStyle", style.wallpaperStyle, change);
    WriteDesktopValue("TileWallpaper", style.tileWallpaper, change);
}

void Renderer::WriteDesktopValue(const char* name, const std::string& value, Transaction& change) {
    auto& registry = services_.registry;
    const std::optional<std::string> before = registry.ReadString(kHive, base::kDesktopKey, name);
    if (!registry.WriteString(kHive, base::kDesktopKey, name, value))
        throw core::AppError("Unable to write the desktop settings to the registry");
    change.OnFailure([&registry, name, before] {
        if (before)
            registry.WriteString(kHive, base::kDesktopKey, name, *before);
        else
            registry.DeleteValue(kHive, base::kDesktopKey, name);
    });
}

// The new bitmap is decoded, scaled and written beside ours before any bitmap
// moves; a step that fails after that undoes the ones before it, up to the
// last registry value. What shows the change on the images page follows.
library::ImageOutcome Renderer::ValtClick(ui::Control& sender) {
    const core::TraceStep step("ValtClick");
    if (currentImagePath_.empty()) {
        services_.dialogs.ShowMessage(language_.CatalogueText("IDS_24"), "Rotapix", platform::MessageIcon::None,
                                      platform::MessageButtons::Ok);
        return library::ImageOutcome::Kept;
    }
    services_.tray.SetImage(1);
    Transaction change;
    change.OnFailure([this] { services_.tray.SetImage(0); });

    const std::string ours = WindowsDir() + kOurBitmap;
    // One read of the file serves the wallpaper and the preview.
    platform::FileRead read = [this] {
        const core::TraceStep reading("read the image file");
        return services_.files.Read(currentImagePath_);
    }();
    if (read.outcome == platform::ReadOutcome::Unavailable) return Skipped("LOG_IMAGE_UNAVAILABLE");
    if (read.outcome == platform::ReadOutcome::Missing) return library::ImageOutcome::Broken;
    // Made anew at every change: a flush would only hold the change up.
    const std::unique_ptr<platform::FileWriter> bitmap = services_.files.OpenForWritingUnflushed(ours);
    if (!bitmap) throw core::AppError("Unable to write to " + ours);
    core::imaging::WallpaperRender render;
    try {
        const core::TraceStep rendering("render and write the bitmap aside");
        render = core::imaging::RenderWallpaper(
            read.bytes, Request(), [&bitmap](const uint8_t* data, size_t size) { return bitmap->Write(data, size); });
    } catch (const core::imaging::ImageError& error) {
        return NotRendered(error);
    }
    if (!render.written) throw core::AppError("Unable to write to " + ours);
    // The change goes on with the unscaled image, at the file's own size.
    if (render.resample_error) {
        services_.dialogs.ShowMessage(language_.CatalogueText("IDS_32") + "\n" + currentImagePath_,
                                      language_.CatalogueText("Warning"), platform::MessageIcon::Warning,
                                      platform::MessageButtons::Ok);
    }
    {
        const core::TraceStep installing("move the bitmap in");
        InstallBitmap(*bitmap, change);
    }
    core::TraceMark("bitmap in place");
    {
        const core::TraceStep registering("registry values");
        WriteDesktopValues(change);
    }
    core::TraceMark("registry written");
    change.Commit();
    ShowCurrentPicture(read.bytes, render);
    std::string().swap(read.bytes);  // not held through the completing step

    wallpaperPath_ = ours;
    destImage_ = std::move(render.image);
    controls_.Edit2e.SetText(controls_.Edit1e.Text());
    controls_.Edit1e.SetText(currentImagePath_);
    controls_.Label1.SetCaption(core::FileNameOf(currentImagePath_));
    ShowDesktopValues();
    controls_.Edit1i.SetText(std::to_string(settings_.Read(base::keys::kCurrentImage)));
    controls_.Edit2i.SetText(std::to_string(settings_.Read(base::keys::kPreviousImage)));
    AtrajzolasClick(sender);
    return library::ImageOutcome::Done;
}

MonitorChangeOptions Renderer::EveryMonitorOptions() const {
    MonitorChangeOptions options;
    options.placementStyle = controls_.org2.ItemIndex();
    options.filter = controls_.org3.ItemIndex();
    options.leadColour = monitors_.AeroColourOn();
    const ui::Rect box = controls_.TEImage.Bounds();
    options.previewBox = {box.width, box.height};
    return options;
}

void Renderer::CompleteEveryMonitor(PreparedWallpapers& change, const std::function<void()>& apply) {
    const core::TraceStep step("every monitor's change shown");
    const MonitorShown& lead = change.monitors[static_cast<size_t>(change.lead)];
    services_.tray.SetImage(1);
    currentImagePath_ = lead.source;
    if (change.leadPicture.width > 0 && change.leadPicture.height > 0)
        controls_.TEImage.SetPicture(std::move(change.leadPicture), change.leadSourceSize);
    else
        controls_.TEImage.ClearPicture();
    wallpaperPath_ = change.perMonitorFiles ? lead.bitmap : change.bitmap;
    controls_.Edit2e.SetText(controls_.Edit1e.Text());
    controls_.Edit1e.SetText(currentImagePath_);
    controls_.Label1.SetCaption(core::FileNameOf(currentImagePath_));
    controls_.Edit1i.SetText(std::to_string(settings_.Read(base::keys::kCurrentImage)));
    controls_.Edit2i.SetText(std::to_string(settings_.Read(base::keys::kPreviousImage)));
    std::optional<OverlayBitmaps> bitmaps;
    if (change.perMonitorFiles) bitmaps = OverlayBitmaps{lead.previousBitmap, lead.bitmap};
    Complete(change.leadColour, bitmaps, apply);
    ShowDesktopValues();
}

void Renderer::org1Click(ui::Control&) {
    settings_.Write(base::keys::kEffect, controls_.org1.ItemIndex());
}

void Renderer::org2Click(ui::Control&) {
    settings_.Write(base::keys::kPlacement, controls_.org2.ItemIndex());
}

void Renderer::org3Click(ui::Control&) {
    settings_.Write(base::keys::kFilter, controls_.org3.ItemIndex());
}

}  // namespace rotapix::wallpaper
