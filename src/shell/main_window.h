#pragma once

#include <string>
#include <utility>

#include "base/event_log.h"
#include "base/settings.h"
#include "base/ui_language.h"
#include "companion/companion.h"
#include "companion/hint_form.h"
#include "core/catalogue.h"
#include "library/browser_layout.h"
#include "library/folder_browser.h"
#include "library/folder_scan.h"
#include "library/folder_table.h"
#include "library/folder_watch.h"
#include "library/full_window_picture.h"
#include "library/held_files.h"
#include "library/image_list.h"
#include "library/list_view.h"
#include "library/next_image_preview.h"
#include "library/scan_lock.h"
#include "library/verification.h"
#include "net/message_to_maker.h"
#include "net/update_check.h"
#include "platform/platform.h"
#include "shell/general_options.h"
#include "shell/remote_commands.h"
#include "shell/taskbar_buttons.h"
#include "shell/tray_and_hotkey.h"
#include "sysmon/resource_panel.h"
#include "ui/form.h"
#include "ui/timer.h"
#include "wallpaper/change_step.h"
#include "wallpaper/countdown.h"
#include "wallpaper/every_monitor.h"
#include "wallpaper/monitors.h"
#include "wallpaper/pause_rules.h"
#include "wallpaper/renderer.h"
#include "wallpaper/selection.h"

namespace rotapix::shell {

// Window message a second start posts to the running instance.
inline constexpr unsigned kRestoreRequestMessage = 27238;

// The main window `Rotapix1`: owns the controls and the parts, runs the
// creation and start-up sequences and the window's own commands (showing,
// hiding, language), and wires control events to the parts' handlers and
// the parts' events to each other. It keeps no state of a subsystem.
class TRotapix1 : public ui::Form {
public:
    static constexpr const char* kClassName = "TRotapix1";
    static constexpr int kClientWidth = 974;
    static constexpr int kClientHeight = 666;

    explicit TRotapix1(platform::Platform& platform);
    ~TRotapix1() override;

    core::Language ActiveLanguage() const { return language_.Current(); }
    std::string CatalogueText(std::string_view identifier) const { return language_.CatalogueText(identifier); }

    // Start-up: the creation step runs before the message loop, the start
    // timer once from it.
    void FormCreate();
    void StartTimer1Timer(ui::Control& sender);

    void cbnyelv1Change(ui::Control& sender);
    void ActivateLanguage(core::Language language);

    // Showing and hiding; `sender` null means no sender.
    void ElrejtAblak(ui::Control* sender);
    void FelfedAblak(ui::Control* sender);
    void RestoreRequest();
    // Returns the command to hand on to the default handling (0: none).
    unsigned WMSyscommand(unsigned command);
    // A minimise or restore command for the taskbar button's window.
    void ApplicationEvents1Message(unsigned command);
    void WMHotKey(int id) { trayAndHotkey.WMHotKey(id); }
    void WMPowerBroadcast(unsigned event, std::optional<core::MonitorPower> monitor) {
        pauseRules.WMPowerBroadcast(event, monitor);
    }
    void MinimisedBySystem();

private:
    // Declared first: the parts below are made over these.
    platform::Platform& platform_;
    base::WriteRefusals refusals_;
    base::Settings settings_;
    base::UiLanguage language_;
    library::HeldFiles heldFiles_;
    ui::Timer& StartTimer1_;
    ui::Timer& Timer1_;
    ui::Timer& Fullscreen_;
    ui::Timer& Programtimer_;
    ui::Timer& ToltTimer1_;
    ui::Timer& DirTimer1_;
    ui::Timer& CpuTimer_;
    ui::Timer& Timer2_;
    ui::Timer& Timer3_;
    ui::Timer& FadeTimer_;
    ui::Control& TrayIcon1_;
    ui::Control& ApplicationEvents1_;
    ui::Control& fspTaskbarMgr1_;
    // Displays that several parts fill, and the lock the scans share.
    library::ScanLock scanLock_;
    library::NextImagePreview nextImagePreview_;
    library::FullWindowPicture fullWindowPicture_;

public:
    // The companion window's controls; its native window is made after the
    // creation step.
    companion::THintForm1 hintForm;
    base::EventLog eventLog;
    library::ImageList imageList;
    library::FolderTable folderTable;
    wallpaper::Countdown countdown;
    wallpaper::Monitors monitors;
    TrayAndHotkey trayAndHotkey;
    wallpaper::Renderer renderer;
    library::ListView listView;
    GeneralOptions generalOptions;
    wallpaper::EveryMonitor everyMonitor;
    wallpaper::Selection selection;
    wallpaper::ChangeStep changeStep;
    wallpaper::PauseRules pauseRules;
    library::FolderBrowser folderBrowser;
    library::FolderScan folderScan;
    library::BrowserLayout browserLayout;
    net::UpdateCheck updateCheck;
    net::MessageToMaker messageToMaker;
    library::FolderWatch folderWatch;
    library::Verification verification;
    companion::Companion companion;
    TaskbarButtons taskbarButtons;
    sysmon::ResourcePanel resourcePanel;
    RemoteCommands remoteCommands{countdown, pauseRules, selection, imageList, platform_.application,
                                  eventLog,  language_};

private:
    void WireHandlers();
    void WirePartEvents();
    void AttachTrayHandlers(bool attach);
    std::string ProgramFile(const std::string& name) const;
    // A handler that stores as it goes (positions, orders, new files): a
    // refused write is reported once and does not stop it.
    template <class Handler>
    auto ReportingRefusalsOnce(Handler handler) {
        return [this, handler](auto&&... arguments) {
            const base::RefusalsReportedOnce reportedOnce(refusals_);
            handler(std::forward<decltype(arguments)>(arguments)...);
        };
    }

    // Steps of the start-up.
    void SafeStart();
    void LoadImageListAtStart();
    void ShowSplash();
    void EndSplash();
    void CentreOnSelectedMonitor();
    // Showing and hiding as FelfedAblak and ElrejtAblak do, without a log line.
    void ShowMainWindow();
    void HideMainWindow();
};

}  // namespace rotapix::shell
