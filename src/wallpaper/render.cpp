// Turning an image of the list into the desktop wallpaper: decode, scale for
// the chosen monitor, write our bitmap, register it and hand over to the
// completing step, which makes the system wallpaper call.

#include "core/geometry/placement.h"
#include "core/imaging/bmp_encoder.h"
#include "core/imaging/decode.h"
#include "core/imaging/resample.h"
#include "core/text.h"
#include "library/picture_loading.h"
#include "shell/app_error.h"
#include "shell/main_window.h"
#include "shell/registry_keys.h"

namespace rotapix::shell {
namespace {
// These names match MonitorWallpapers' kBitmapName and kPreviousBitmapName; both files live in the
// Windows directory.
constexpr const char* kOurBitmap = "OrvaniWall.bmp";
constexpr const char* kOldBitmap = "OldWall.bmp";
}  // namespace

std::string TRotapix1::WindowsDir() { return platform_.desktop.WindowsDirectory(); }

// Any index outside `monitors_`, including -1 for no choice, gives the primary screen's size at
// the origin.
core::MonitorInfo TRotapix1::SelectedMonitor() const {
    const int index = org4.ItemIndex();
    if (index >= 0 && index < static_cast<int>(monitors_.size())) return monitors_[static_cast<size_t>(index)];
    const core::PixelSize primary = platform_.display.PrimaryScreenSize();
    return core::MonitorInfo{0, 0, primary.width, primary.height, true, {}};
}

// The bitmap on the desktop now becomes "OldWall.bmp". Only our own bitmap
// is moved; any other file (the user's own wallpaper, at the first change)
// is copied and left where it is.
void TRotapix1::KeepPreviousBitmap(const std::string& oldBitmap) {
    // `Edit1b` holds the Wallpaper registry value as WriteDesktopValues last read it back, so this
    // is the file on the desktop now.
    const std::string current = Get<ui::Edit>("Edit1b").Text();
    if (current.empty() || !platform_.files.FileExists(current)) return;
    // Paths compare without ASCII case, so a stored path that differs from ours only in letter
    // case still counts as our own bitmap.
    if (core::EqualsIgnoringAsciiCase(current, WindowsDir() + kOurBitmap)) {
        platform_.files.RenameFile(current, oldBitmap);
    } else if (const auto bytes = platform_.files.ReadWholeFile(current)) {
        platform_.files.WriteWholeFile(oldBitmap, *bytes);
    }
}

void TRotapix1::ScaleForMonitor() {
    const core::MonitorInfo monitor = SelectedMonitor();
    const core::imaging::Size picture = TEImage.PictureSize();
    // The plan weighs the placement style, the file's own size, the decoded picture's size and the
    // monitor's size.
    const core::WallpaperResample plan = core::PlanWallpaperResample(
        org2.ItemIndex(), {sourceSize_.width, sourceSize_.height}, {picture.width, picture.height},
        {monitor.width, monitor.height});
    // With Keep, `destImage_` stays the decoded copy that ValtClick put there.
    if (plan.action == core::WallpaperResample::Action::Keep) return;
    try {
        const auto filter = core::imaging::FilterFromIndex(org3.ItemIndex());
        // A Fail plan and a filter index that maps to no filter both raise an error, so they land
        // in the same warning as a failed resample.
        if (plan.action == core::WallpaperResample::Action::Fail || !filter)
            throw core::imaging::ImageError("no size to resample to");
        // `destImage_` is replaced only when the resample returns; any throw leaves the unscaled
        // copy.
        destImage_ = core::imaging::Resample(destImage_, plan.size.width, plan.size.height, *filter);
    } catch (const std::exception&) {
        // The change goes on with the unscaled copy.
        platform_.dialogs.ShowMessage(CatalogueText("IDS_32") + "\n" + CurrentImagePath, CatalogueText("Warning"),
                                      platform::MessageIcon::Warning, platform::MessageButtons::Ok);
    }
}

void TRotapix1::WriteDesktopValues(const std::string& oldBitmap) {
    const core::WallpaperRegistryValues style = core::RegistryValuesForStyle(org2.ItemIndex());
    auto& registry = platform_.registry;
    const auto hive = platform::Hive::CurrentUser;
    // The writes are chained with &&, so the first refused write skips the rest and raises
    // AppError.
    const bool written = registry.WriteString(hive, kDesktopKey, "Wallpaper", WallpaperPath) &&
                         registry.WriteString(hive, kDesktopKey, "PrevWallpaper", oldBitmap) &&
                         registry.WriteString(hive, kDesktopKey, "WallpaperStyle", style.wallpaperStyle) &&
                         registry.WriteString(hive, kDesktopKey, "TileWallpaper", style.tileWallpaper);
    if (!written) throw AppError("Unable to write the desktop settings to the registry");
    // The edit fields show the values read back from the registry, with an empty text where a
    // value cannot be read.
    Get<ui::Edit>("Edit1b").SetText(registry.ReadString(hive, kDesktopKey, "Wallpaper").value_or(""));
    Get<ui::Edit>("Edit2b").SetText(registry.ReadString(hive, kDesktopKey, "PrevWallpaper").value_or(""));
    Get<ui::Edit>("Edit1i").SetText(std::to_string(settings_->Read(keys::kCurrentImage)));
    Get<ui::Edit>("Edit2i").SetText(std::to_string(settings_->Read(keys::kPreviousImage)));
}

void TRotapix1::ValtClick(ui::Control& sender) {
    // An empty path shows a message and returns before the tray, the files or the registry are
    // touched.
    if (CurrentImagePath.empty()) {
        platform_.dialogs.ShowMessage(CatalogueText("IDS_24"), "Rotapix", platform::MessageIcon::None,
                                      platform::MessageButtons::Ok);
        return;
    }
    platform_.tray.SetImage(1);

    const std::string oldBitmap = WindowsDir() + kOldBitmap;
    // The old bitmap is deleted first, so the rename or copy in KeepPreviousBitmap writes to a
    // name that is free.
    if (platform_.files.FileExists(oldBitmap)) platform_.files.RemoveFile(oldBitmap);
    KeepPreviousBitmap(oldBitmap);

    auto& currentFile = Get<ui::Edit>("Edit1e");
    // The current file moves to the previous field before the new path goes into the current one.
    Get<ui::Edit>("Edit2e").SetText(currentFile.Text());
    currentFile.SetText(CurrentImagePath);
    Get<ui::Control>("Label1").SetCaption(core::FileNameOf(CurrentImagePath));

    // One read of the file serves the preview and the wallpaper.
    const auto bytes = platform_.files.ReadWholeFile(CurrentImagePath);
    // An unreadable file raises AppError after the previous bitmap has already been set aside.
    if (!bytes) throw AppError("Unable to read " + CurrentImagePath);
    library::LoadPicture(TEImage, *bytes, CurrentImagePath);
    const core::MonitorInfo monitor = SelectedMonitor();
    // Styles 0 to 2 keep the image as decoded, so they decode it whole.
    core::imaging::DecodedImage decoded = core::imaging::DecodeImage(
        *bytes, core::imaging::WallpaperDecodeOptions(org2.ItemIndex(), {monitor.width, monitor.height}));
    sourceSize_ = decoded.source_size;
    sourceImage_ = std::move(decoded.image);
    // `destImage_` starts as a copy of the source, so ScaleForMonitor can keep it unchanged or
    // replace it.
    destImage_ = sourceImage_;
    ScaleForMonitor();

    // WallpaperPath is set before WriteDesktopValues, which stores it as the Wallpaper value.
    WallpaperPath = WindowsDir() + kOurBitmap;
    if (!platform_.files.WriteWholeFile(WallpaperPath, core::imaging::EncodeBmp24(destImage_)))
        throw AppError("Unable to write to " + WallpaperPath);
    WriteDesktopValues(oldBitmap);
    // The completing step runs only once the bitmap and the registry values are written.
    AtrajzolasClick(sender);
}

// The placement index is stored at each click; ScaleForMonitor and WriteDesktopValues read it from
// `org2` directly.
void TRotapix1::org2Click(ui::Control&) { settings_->Write(keys::kPlacement, org2.ItemIndex()); }

void TRotapix1::org3Click(ui::Control&) { settings_->Write(keys::kFilter, org3.ItemIndex()); }

}  // namespace rotapix::shell
