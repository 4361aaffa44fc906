#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "base/event_log.h"
#include "base/settings.h"
#include "base/shared_options.h"
#include "base/ui_language.h"
#include "core/imaging/image.h"
#include "core/imaging/wallpaper_change.h"
#include "core/transitions/random.h"
#include "library/applied_image.h"
#include "library/image_outcome.h"
#include "platform/application.h"
#include "platform/desktop.h"
#include "platform/dialogs.h"
#include "platform/file_system.h"
#include "platform/registry.h"
#include "platform/transition_overlay.h"
#include "platform/tray_icon.h"
#include "platform/working_set.h"
#include "ui/choice_controls.h"
#include "ui/picture.h"
#include "ui/text_controls.h"
#include "wallpaper/monitor_wallpapers.h"
#include "wallpaper/monitors.h"

namespace rotapix::wallpaper {

// The services the renderer reaches the system through.
struct RendererServices {
    platform::FileSystem& files;
    platform::Desktop& desktop;
    platform::Registry& registry;
    platform::Dialogs& dialogs;
    platform::TransitionOverlay& overlay;
    platform::TrayIcon& tray;
    platform::WorkingSet& workingSet;
    platform::Application& application;
};

struct RendererControls {
    // Its visibility, which the taskbar button follows.
    const ui::Control& mainWindow;
    ui::Picture& TEImage;
    ui::Control& Label1;
    ui::RadioGroup& org1;
    ui::RadioGroup& org2;
    ui::RadioGroup& org3;
    ui::Edit& Edit1b;
    ui::Edit& Edit2b;
    ui::Edit& Edit1e;
    ui::Edit& Edit2e;
    ui::Edit& Edit1i;
    ui::Edit& Edit2i;
};

// Turns an image of the list into the desktop wallpaper: decode, scale for
// the chosen monitor, write our bitmap, register it, and the completing
// step with the animated overlay around the system's wallpaper call. The
// current image's box and the image information are its display.
class Renderer : public library::AppliedImage {
public:
    Renderer(const RendererControls& controls, Monitors& monitors, const base::TaskbarButtonOption& taskbarButton,
             const RendererServices& services, base::Settings& settings, base::EventLog& log,
             const base::UiLanguage& language);

    // Applies CurrentImagePath; Done once the wallpaper has changed. An image
    // that cannot be used this time leaves the desktop, the bitmaps, the
    // registry and the display as they were: Broken when the file is gone
    // or cannot be decoded (the caller drops it from the list), Kept when
    // it cannot be read now or memory ran short (a log line) or it is over
    // the pixel limit (a message). Any other failure (the bitmap or the
    // registry refused) throws AppError and leaves everything as it was too.
    library::ImageOutcome ValtClick(ui::Control& sender);
    // The completing step.
    void AtrajzolasClick(ui::Control& sender);
    // With an image for every monitor: what a change takes from the image
    // settings (the lead monitor is EveryMonitor's to set), and the change rendered for every monitor shown as the lead
    // monitor's image (the current image's box, its name, the positions) and
    // completed with `apply` as the wallpaper call. The transition follows
    // the lead monitor where it has a file of its own; the one bitmap over
    // the virtual screen changes without it.
    MonitorChangeOptions EveryMonitorOptions() const;
    void CompleteEveryMonitor(PreparedWallpapers& change, const std::function<void()>& apply);
    void org1Click(ui::Control& sender);
    void org2Click(ui::Control& sender);
    void org3Click(ui::Control& sender);

    // Start-up: the effect, the placement style and the filter stored.
    // Restoring a radio group runs its handler, which stores it again.
    void Restore();

    // The image the next ValtClick applies.
    const std::string& CurrentImagePath() const { return currentImagePath_; }
    void SetCurrentImagePath(const std::string& path) { currentImagePath_ = path; }
    // Our bitmap in the Windows directory, once written.
    const std::string& WallpaperPath() const { return wallpaperPath_; }
    // The Windows directory with "\" appended; empty when the system cannot tell.
    std::string WindowsDir() { return services_.desktop.WindowsDirectory(); }

    // The desktop's wallpaper values as the registry holds them now.
    void ShowDesktopValues();
    // The applied image and the one before, by position and file.
    void ShowAppliedImages(int current, const std::string& currentPath, int previous, const std::string& previousPath);
    // Start-up: the image on the desktop in the current image's box after
    // the JPEG test, with its name unless it is Broken.
    library::ImageOutcome ShowImageAtStart(const std::string& path);

    int PlacementStyle() const override { return controls_.org2.ItemIndex(); }
    const std::string& ShownPosition() const override { return controls_.Edit1i.Text(); }
    const std::string& ShownPreviousPosition() const override { return controls_.Edit2i.Text(); }
    // Random transitions differ from run to run.
    void SeedEffects(uint32_t seed) { effectRandom_ = core::transitions::Random(seed); }

    // Steps that other parts add to the completing step: before the
    // overlay appears, once it shows the new picture, and at its end.
    std::function<void()> onChangeStarting;
    std::function<void()> onOverlayShown;
    std::function<void()> onChangeFinished;

private:
    class Transaction;
    struct OverlayBitmaps {
        std::string previous;
        std::string next;
    };

    // The completing step around `wallpaperCall`; no overlay without bitmaps.
    void Complete(std::optional<core::imaging::Rgb> colour, const std::optional<OverlayBitmaps>& bitmaps,
                  const std::function<void()>& wallpaperCall);
    core::imaging::WallpaperRequest Request() const;
    void ShowCurrentPicture(std::string_view bytes, const core::imaging::WallpaperRender& render);
    library::ImageOutcome NotRendered(const core::imaging::ImageError& error);
    // Kept, with a log line that names the image.
    library::ImageOutcome Skipped(const char* logId);
    void InstallBitmap(platform::FileWriter& bitmap, Transaction& change);
    bool MoveAside(const std::string& path, Transaction& change);
    void WriteDesktopValues(Transaction& change);
    void WriteDesktopValue(const char* name, const std::string& value, Transaction& change);

    RendererControls controls_;
    Monitors& monitors_;
    const base::TaskbarButtonOption& taskbarButton_;
    RendererServices services_;
    base::Settings& settings_;
    base::EventLog& log_;
    const base::UiLanguage& language_;

    std::string currentImagePath_;
    std::string wallpaperPath_;
    // The rendered wallpaper, from the change to its completing step, whose
    // colours feed the Aero colour.
    core::imaging::Image destImage_;
    core::transitions::Random effectRandom_{0};
};

}  // namespace rotapix::wallpaper
