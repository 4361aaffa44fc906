// Turning an image of the list into the desktop wallpaper, all or nothing:
// decode, scale for the chosen monitor, write our bitmap beside the current
// one, move it in, register it and hand over to the completing step, which
// makes the system wallpaper call.

#include "wallpaper/renderer.h"

#include <optional>
#include <vector>

#include "core/app_error.h"
#include "core/geometry/placement.h"
#include "core/imaging/bmp_encoder.h"
#include "core/imaging/decode.h"
#include "core/imaging/resample.h"
#include "core/text.h"
#include "library/picture_loading.h"
#include "shell/base/registry_keys.h"

namespace rotapix::wallpaper {
namespace {
constexpr const char* kOurBitmap = "OrvaniWall.bmp";
constexpr const char* kOldBitmap = "OldWall.bmp";
// Next to our bitmaps while a change is under way: the new bitmap before it
// takes its place, and each bitmap it replaces until the registry names the
// new one.
constexpr const char* kNewSuffix = ".new";
constexpr const char* kAsideSuffix = ".bak";
constexpr platform::Hive kHive = platform::Hive::CurrentUser;

core::imaging::DecodedImage Decode(std::string_view bytes, const core::imaging::DecodeOptions& options,
                                   const std::string& path) {
    try {
        return core::imaging::DecodeImage(bytes, options);
    } catch (const core::imaging::ImageError& error) {
        throw core::AppError(path + ": " + error.what());
    }
}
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

Renderer::Renderer(const ui::Form& form, Monitors& monitors, const RendererServices& services,
                   shell::Settings& settings, shell::EventLog& log, const shell::UiLanguage& language)
    : TEImage_(form.Get<ui::Picture>("TEImage")),
      org1_(form.Get<ui::RadioGroup>("org1")),
      org2_(form.Get<ui::RadioGroup>("org2")),
      org3_(form.Get<ui::RadioGroup>("org3")),
      ocb19_(form.Get<ui::CheckBox>("ocb19")),
      Edit1b_(form.Get<ui::Edit>("Edit1b")),
      Edit2b_(form.Get<ui::Edit>("Edit2b")),
      Edit1e_(form.Get<ui::Edit>("Edit1e")),
      Edit2e_(form.Get<ui::Edit>("Edit2e")),
      Edit1i_(form.Get<ui::Edit>("Edit1i")),
      Edit2i_(form.Get<ui::Edit>("Edit2i")),
      Label1_(form.Get<ui::Control>("Label1")),
      mainWindow_(form),
      monitors_(monitors),
      services_(services),
      settings_(settings),
      log_(log),
      language_(language) {}

void Renderer::ShowDesktopValues() {
    const auto hive = platform::Hive::CurrentUser;
    Edit1b_.SetText(services_.registry.ReadString(hive, shell::kDesktopKey, "Wallpaper").value_or(""));
    Edit2b_.SetText(services_.registry.ReadString(hive, shell::kDesktopKey, "PrevWallpaper").value_or(""));
}

void Renderer::ShowAppliedImages(int current, const std::string& currentPath, int previous,
                                 const std::string& previousPath) {
    Edit1i_.SetText(std::to_string(current));
    Edit1e_.SetText(currentPath);
    Edit2i_.SetText(std::to_string(previous));
    Edit2e_.SetText(previousPath);
}

// Styles 3 to 5 scale the image for the monitor, decoded reduced where DCT
// scaling allows; styles 0 to 2 keep it as decoded, at full size.
core::imaging::Image Renderer::RenderWallpaper(std::string_view bytes) {
    const core::MonitorInfo monitor = monitors_.SelectedMonitor();
    const int style = org2_.ItemIndex();
    core::imaging::DecodedImage decoded =
        Decode(bytes, core::imaging::WallpaperDecodeOptions(style, {monitor.width, monitor.height}), currentImagePath_);
    const core::imaging::Size source = decoded.source_size;
    const core::imaging::Size picture = TEImage_.PictureSize();
    const core::WallpaperResample plan = core::PlanWallpaperResample(
        style, {source.width, source.height}, {picture.width, picture.height}, {monitor.width, monitor.height});
    if (plan.action == core::WallpaperResample::Action::Keep) return std::move(decoded.image);
    try {
        const auto filter = core::imaging::FilterFromIndex(org3_.ItemIndex());
        if (plan.action == core::WallpaperResample::Action::Fail || !filter)
            throw core::imaging::ImageError("no size to resample to");
        return core::imaging::Resample(decoded.image, plan.size.width, plan.size.height, *filter);
    } catch (const std::exception&) {
        services_.dialogs.ShowMessage(language_.CatalogueText("IDS_32") + "\n" + currentImagePath_,
                                      language_.CatalogueText("Warning"), platform::MessageIcon::Warning,
                                      platform::MessageButtons::Ok);
    }
    // The change goes on with the unscaled image: the file at its own size,
    // not the reduced decode meant for the resample.
    if (decoded.image.Dimensions() == source) return std::move(decoded.image);
    decoded.image = {};
    return Decode(bytes, {}, currentImagePath_).image;
}

// Puts the new bitmap in the place of ours and keeps the one on the desktop
// now as "OldWall.bmp". Only our own bitmap is moved there; any other file
// (the user's own wallpaper, at the first change) is copied and left where it
// is. Keeping the previous bitmap is best effort: when it fails the change
// goes on without it.
void Renderer::InstallBitmap(const std::string& bitmap, Transaction& change) {
    auto& files = services_.files;
    const std::string ours = WindowsDir() + kOurBitmap;
    const std::string old = WindowsDir() + kOldBitmap;
    const std::string fresh = ours + kNewSuffix;
    if (!files.WriteWholeFile(fresh, bitmap)) throw core::AppError("Unable to write to " + ours);
    change.OnFailure([&files, fresh] { files.RemoveFile(fresh); });

    const std::string current = Edit1b_.Text();
    if (MoveAside(old, change) && !current.empty() && files.FileExists(current)) {
        if (core::EqualsIgnoringAsciiCase(current, ours)) {
            if (files.RenameFile(current, old))
                change.OnFailure([&files, current, old] { files.RenameFile(old, current); });
        } else if (const auto bytes = files.ReadWholeFile(current); bytes && files.WriteWholeFile(old, *bytes)) {
            change.OnFailure([&files, old] { files.RemoveFile(old); });
        }
    }
    if (!MoveAside(ours, change) || !files.RenameFile(fresh, ours)) throw core::AppError("Unable to write to " + ours);
    change.OnFailure([&files, fresh, ours] { files.RenameFile(ours, fresh); });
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
    const core::WallpaperRegistryValues style = core::RegistryValuesForStyle(org2_.ItemIndex());
    WriteDesktopValue("Wallpaper", WindowsDir() + kOurBitmap, change);
    WriteDesktopValue("PrevWallpaper", WindowsDir() + kOldBitmap, change);
    WriteDesktopValue("WallpaperStyle", style.wallpaperStyle, change);
    WriteDesktopValue("TileWallpaper", style.tileWallpaper, change);
}

void Renderer::WriteDesktopValue(const char* name, const std::string& value, Transaction& change) {
    auto& registry = services_.registry;
    const std::optional<std::string> before = registry.ReadString(kHive, shell::kDesktopKey, name);
    if (!registry.WriteString(kHive, shell::kDesktopKey, name, value))
        throw core::AppError("Unable to write the desktop settings to the registry");
    change.OnFailure([&registry, name, before] {
        if (before)
            registry.WriteString(kHive, shell::kDesktopKey, name, *before);
        else
            registry.DeleteValue(kHive, shell::kDesktopKey, name);
    });
}

// The new bitmap is decoded, scaled and written beside ours before any bitmap
// moves; a step that fails after that undoes the ones before it, up to the
// last registry value.
void Renderer::ValtClick(ui::Control& sender) {
    if (currentImagePath_.empty()) {
        services_.dialogs.ShowMessage(language_.CatalogueText("IDS_24"), "Rotapix", platform::MessageIcon::None,
                                      platform::MessageButtons::Ok);
        return;
    }
    services_.tray.SetImage(1);
    Transaction change;
    change.OnFailure([this] { services_.tray.SetImage(0); });

    // One read of the file serves the preview and the wallpaper.
    const auto bytes = services_.files.ReadWholeFile(currentImagePath_);
    if (!bytes) throw core::AppError("Unable to read " + currentImagePath_);
    change.OnFailure(
        [this, picture = TEImage_.Pixels(), size = TEImage_.PictureSize()] { TEImage_.SetPicture(picture, size); });
    library::LoadPicture(TEImage_, *bytes, currentImagePath_);
    core::imaging::Image wallpaper = RenderWallpaper(*bytes);
    InstallBitmap(core::imaging::EncodeBmp24(wallpaper), change);
    WriteDesktopValues(change);
    change.Commit();

    wallpaperPath_ = WindowsDir() + kOurBitmap;
    destImage_ = std::move(wallpaper);
    Edit2e_.SetText(Edit1e_.Text());
    Edit1e_.SetText(currentImagePath_);
    Label1_.SetCaption(core::FileNameOf(currentImagePath_));
    ShowDesktopValues();
    Edit1i_.SetText(std::to_string(settings_.Read(shell::keys::kCurrentImage)));
    Edit2i_.SetText(std::to_string(settings_.Read(shell::keys::kPreviousImage)));
    AtrajzolasClick(sender);
}

void Renderer::org1Click(ui::Control&) {
    settings_.Write(shell::keys::kEffect, org1_.ItemIndex());
}

void Renderer::org2Click(ui::Control&) {
    settings_.Write(shell::keys::kPlacement, org2_.ItemIndex());
}

void Renderer::org3Click(ui::Control&) {
    settings_.Write(shell::keys::kFilter, org3_.ItemIndex());
}

}  // namespace rotapix::wallpaper
