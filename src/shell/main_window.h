#pragma once

#include <memory>
#include <string>

#include "core/catalogue.h"
#include "core/geometry/anchor.h"
#include "core/geometry/monitors.h"
#include "core/imaging/average_colour.h"
#include "core/imaging/image.h"
#include "core/transitions/random.h"
#include "platform/platform.h"
#include "shell/settings.h"
#include "ui/choice_controls.h"
#include "ui/form.h"
#include "ui/page_control.h"
#include "ui/picture.h"
#include "ui/text_controls.h"
#include "ui/thumbnail_view.h"
#include "ui/timer.h"
#include "ui/value_controls.h"

namespace rotapix::companion {
class THintForm1;
}

namespace rotapix::shell {

// Window message a second start posts to the running instance.
inline constexpr unsigned kRestoreRequestMessage = 27238;

// The main window `Rotapix1`: owns every control, the settings object and
// the timers. Handlers keep their component-and-event names and live in the
// folder of their subsystem.
class TRotapix1 : public ui::Form {
public:
    static constexpr const char* kClassName = "TRotapix1";
    static constexpr int kClientWidth = 974;
    static constexpr int kClientHeight = 666;

    explicit TRotapix1(platform::Platform& platform);
    ~TRotapix1() override;

    // The companion window exists only after the creation step.
    void AttachCompanion(companion::THintForm1& companion) { companion_ = &companion; }

    platform::Platform& Services() { return platform_; }
    Settings& Ini() { return *settings_; }
    core::Language ActiveLanguage() const { return language_; }
    std::string CatalogueText(std::string_view identifier) const;

    // Start-up: the creation step runs before the message loop, the start
    // timer once from it.
    void FormCreate();
    void StartTimer1Timer(ui::Control& sender);

    // Language and event log.
    void cbnyelv1Change(ui::Control& sender);
    void ocb17Click(ui::Control& sender);
    void WriteLogLine(const std::string& body);
    void ActivateLanguage(core::Language language);

    // Showing and hiding; `sender` null means no sender.
    void ElrejtAblak(ui::Control* sender);
    void FelfedAblak(ui::Control* sender);
    void RestoreRequest();
    // Returns the command to hand on to the default handling (0: none).
    unsigned WMSyscommand(unsigned command);
    // A minimise or restore command for the taskbar button's window.
    void ApplicationEvents1Message(unsigned command);

    // The tray icon and the global hotkey.
    void TrayIcon1Click();
    void TrayIcon1DblClick();
    void org5Click(ui::Control& sender);
    void ocb14Click(ui::Control& sender);
    void ocb19Click(ui::Control& sender);
    void hotkeybutton1Click(ui::Control& sender);
    void WMHotKey(int id);
    void aop1Hide(ui::Control& sender);
    // Where the companion window's bottom-right corner goes.
    core::ScreenPoint CompanionAnchor() const { return companionAnchor_; }

    // Rendering and applying the wallpaper.
    void ValtClick(ui::Control& sender);
    void AtrajzolasClick(ui::Control& sender);
    // The Windows directory with "\" appended; empty when the system cannot tell.
    std::string WindowsDir();
    void org1Click(ui::Control& sender);
    void org2Click(ui::Control& sender);
    void org3Click(ui::Control& sender);

    // Monitors and the Aero colour.
    void FelbontasFrissitesClick(ui::Control& sender);
    void org4Click(ui::Control& sender);
    void ocb20Click(ui::Control& sender);
    void ApplyAeroColour(core::imaging::Rgb colour, bool writeLog);

    // Choosing the next image.
    void MasikKep1Click(ui::Control& sender);
    void Kovetkezo1(ui::Control& sender);
    void Elozo1Click(ui::Control& sender);
    void EzlegyenaKovetkezoClick(ui::Control& sender);
    void ValtKovetkezo1Click(ui::Control& sender);
    // A new random order of all positions, saved to "listakep.bin".
    void Shuffle();

    // The change countdown.
    void IdozitoClick(ui::Control& sender);
    void IdozitoStopClick(ui::Control& sender);
    void TimeP1Change(ui::Control& sender);
    void Timer1Timer(ui::Control& sender);
    // The duration set in the picker, in milliseconds.
    int32_t DurationMs() const;

    // The image list and its files.
    void RemoveImage1Click(ui::Control& sender);
    void iemv1BeforeImageDraw(int position);
    void MentesClick(ui::Control& sender);
    void LoadImageListAtStart();
    // A file next to the executable.
    std::string ProgramFile(const std::string& name) const;

    ui::PageControl& opc1;
    ui::CheckBox& ocb17;
    ui::ComboBox& cbnyelv1;
    ui::Memo& logmemo1;
    ui::Timer& StartTimer1;
    ui::ThumbnailView& iemv1;
    ui::ProgressBar& pb1;
    ui::Control& Label5;
    ui::CheckBox& ocb4;
    ui::RadioGroup& org1;
    ui::RadioGroup& org2;
    ui::RadioGroup& org3;
    ui::RadioGroup& org4;
    ui::CheckBox& ocb19;
    ui::CheckBox& ocb20;
    ui::Picture& TEImage;
    ui::Picture& KovImage1;
    ui::CheckBox& ocb6;
    ui::Timer& Timer1;
    ui::TimePicker& TimeP1;
    ui::ProgressBar& timepb1;
    ui::ProgressBar& globalpb1;
    ui::Control& ido2;
    ui::Button& Elozo1;
    ui::Button& hotkeybutton1;
    ui::HotKeyField& HotKey1;
    ui::Picture& SourceImageEnView;
    ui::Control& TrayIcon1;
    ui::Control& ApplicationEvents1;

    int32_t RemainingMs = 0;

    std::string CurrentImagePath;  // the image being applied
    std::string WallpaperPath;     // our bitmap in the Windows directory

    // Positions held outside the list; never adjusted when it changes.
    int NextImageIndex = -1;
    int OrderPosition = 0;
    std::vector<std::string> SequentialOrder;
    std::vector<std::string> RandomOrder;
    std::vector<std::string> ShownHistory;  // newest first

private:
    void WireHandlers();
    // Moves a damaged or foreign file out of the way of the next save (its
    // name gets ".<tag>-<date>-<time>") and tells the user.
    void KeepFileAside(const std::string& path, const char* tag, const char* messageId);
    // Steps of ValtClick.
    void KeepPreviousBitmap(const std::string& oldBitmap);
    void ScaleForMonitor();
    void WriteDesktopValues(const std::string& oldBitmap);
    core::MonitorInfo SelectedMonitor() const;
    // Steps of the countdown.
    void ChangeStep(ui::Control& sender);
    void ShowRemaining();
    // The companion window's parts, when it exists.
    ui::Picture* CompanionPreview();
    ui::ProgressBar* CompanionCountdown();
    void LoadCompanionPreview(const std::string& path);
    void EnablePrevious(bool enabled, bool includingCompanion);
    // Steps of the start-up.
    void SafeStart();
    void AttachTrayHandlers(bool attach);
    void RestoreOptions();
    void ShowSplash();
    void EndSplash();
    void CentreOnSelectedMonitor();
    // Parts of the program that do not exist yet; each is one place to fill.
    void ApplyTheme(ui::Control& sender);
    void ApplyPriority();
    void ArmCompanionTimers();
    void WatchMonitorPower();
    void LoadProgramList();
    void LoadFolderTable();
    void StartPauseAndResourceTimers();
    void StartFolderWatching();
    void HideFolderBrowser();
    void DisableHints();
    void SelectThumbnail(int position);
    void ShowCompanionSoon();
    void CancelCompanionShow();
    void ShowCompanionNow();
    void ActivateTaskbarIntegration();
    void RefreshTaskbarPreview();
    void ShowTaskbarProgress(int maximumSeconds, int positionSeconds);
    void ShowMemoryInCompanionCaption();
    void PauseFullScreenWatch();
    void ResumeFullScreenWatch();
    void FocusCompanion();
    void CheckForUpdate();

    // The hidden image holders of the renderer: the decoded source and the
    // rendered wallpaper.
    core::imaging::Image sourceImage_;
    core::imaging::Size sourceSize_;
    core::imaging::Image destImage_;
    std::vector<core::MonitorInfo> monitors_;
    core::transitions::Random effectRandom_{0};
    core::TimeOfDay lastDuration_{0, 5, 0, 0};  // the picker's last accepted value
    bool hotkeyRegistered_ = false;
    uint16_t hotkeyId_ = 0;
    core::ScreenPoint companionAnchor_;

    platform::Platform& platform_;
    std::unique_ptr<Settings> settings_;
    core::Language language_ = core::Language::Hungarian;
    companion::THintForm1* companion_ = nullptr;
};

}  // namespace rotapix::shell
