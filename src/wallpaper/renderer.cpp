// Turning an image of the list into the desktop wallpaper: decode, scale for
// the chosen monitor, write our bitmap, register it and hand over to the
// completing step, which makes the system wallpaper call.

#include "wallpaper/renderer.h"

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
}  // namespace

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

// The bitmap on the desktop now becomes "OldWall.bmp". Only our own bitmap
// is moved; any other file (the user's own wallpaper, at the first change)
// is copied and left where it is.
void Renderer::KeepPreviousBitmap(const std::string& oldBitmap) {
    const std::string current = Edit1b_.Text();
    auto& files = services_.files;
    if (current.empty() || !files.FileExists(current)) return;
    if (core::EqualsIgnoringAsciiCase(current, WindowsDir() + kOurBitmap)) {
        files.RenameFile(current, oldBitmap);
    } else if (const auto bytes = files.ReadWholeFile(current)) {
        files.WriteWholeFile(oldBitmap, *bytes);
    }
}

void Renderer::ScaleForMonitor() {
    const core::MonitorInfo monitor = monitors_.SelectedMonitor();
    const core::imaging::Size picture = TEImage_.PictureSize();
    const core::WallpaperResample plan =
        core::PlanWallpaperResample(org2_.ItemIndex(), {sourceSize_.width, sourceSize_.height},
                                    {picture.width, picture.height}, {monitor.width, monitor.height});
    if (plan.action == core::WallpaperResample::Action::Keep) return;
    try {
        const auto filter = core::imaging::FilterFromIndex(org3_.ItemIndex());
        if (plan.action == core::WallpaperResample::Action::Fail || !filter)
            throw core::imaging::ImageError("no size to resample to");
        destImage_ = core::imaging::Resample(destImage_, plan.size.width, plan.size.height, *filter);
    } catch (const std::exception&) {
        // The change goes on with the unscaled copy.
        services_.dialogs.ShowMessage(language_.CatalogueText("IDS_32") + "\n" + currentImagePath_,
                                      language_.CatalogueText("Warning"), platform::MessageIcon::Warning,
                                      platform::MessageButtons::Ok);
    }
}

void Renderer::WriteDesktopValues(const std::string& oldBitmap) {
    const core::WallpaperRegistryValues style = core::RegistryValuesForStyle(org2_.ItemIndex());
    auto& registry = services_.registry;
    const auto hive = platform::Hive::CurrentUser;
    const bool written = registry.WriteString(hive, shell::kDesktopKey, "Wallpaper", wallpaperPath_) &&
                         registry.WriteString(hive, shell::kDesktopKey, "PrevWallpaper", oldBitmap) &&
                         registry.WriteString(hive, shell::kDesktopKey, "WallpaperStyle", style.wallpaperStyle) &&
                         registry.WriteString(hive, shell::kDesktopKey, "TileWallpaper", style.tileWallpaper);
    if (!written) throw core::AppError("Unable to write the desktop settings to the registry");
    ShowDesktopValues();
    Edit1i_.SetText(std::to_string(settings_.Read(shell::keys::kCurrentImage)));
    Edit2i_.SetText(std::to_string(settings_.Read(shell::keys::kPreviousImage)));
}

void Renderer::ValtClick(ui::Control& sender) {
    if (currentImagePath_.empty()) {
        services_.dialogs.ShowMessage(language_.CatalogueText("IDS_24"), "Rotapix", platform::MessageIcon::None,
                                      platform::MessageButtons::Ok);
        return;
    }
    services_.tray.SetImage(1);

    auto& files = services_.files;
    const std::string oldBitmap = WindowsDir() + kOldBitmap;
    if (files.FileExists(oldBitmap)) files.RemoveFile(oldBitmap);
    KeepPreviousBitmap(oldBitmap);

    Edit2e_.SetText(Edit1e_.Text());
    Edit1e_.SetText(currentImagePath_);
    Label1_.SetCaption(core::FileNameOf(currentImagePath_));

    // One read of the file serves the preview and the wallpaper.
    const auto bytes = files.ReadWholeFile(currentImagePath_);
    if (!bytes) throw core::AppError("Unable to read " + currentImagePath_);
    library::LoadPicture(TEImage_, *bytes, currentImagePath_);
    const core::MonitorInfo monitor = monitors_.SelectedMonitor();
    // Styles 0 to 2 keep the image as decoded, so they decode it whole.
    core::imaging::DecodedImage decoded = core::imaging::DecodeImage(
        *bytes, core::imaging::WallpaperDecodeOptions(org2_.ItemIndex(), {monitor.width, monitor.height}));
    sourceSize_ = decoded.source_size;
    sourceImage_ = std::move(decoded.image);
    destImage_ = sourceImage_;
    ScaleForMonitor();

    wallpaperPath_ = WindowsDir() + kOurBitmap;
    if (!files.WriteWholeFile(wallpaperPath_, core::imaging::EncodeBmp24(destImage_)))
        throw core::AppError("Unable to write to " + wallpaperPath_);
    WriteDesktopValues(oldBitmap);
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
