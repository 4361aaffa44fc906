// The start-up: the creation step before the message loop runs, and the
// start timer's one tick once both windows exist.

#include "core/geometry/anchor.h"
#include "core/imaging/decode.h"
#include "core/text.h"
#include "shell/main_window.h"
#include "ui/choice_controls.h"
#include "ui/picture.h"

namespace rotapix::shell {
namespace {
constexpr int kSplashEndPauseMs = 500;
// The source view's own place on the images page, to which the splash returns it.
constexpr ui::Rect kSourceViewHome{794, 320, 90, 91};
}  // namespace

// "-safe" as the first argument: the settings and list files go (the program
// list stays) and the program starts with every default.
void TRotapix1::SafeStart() {
    const auto arguments = platform_.program.Arguments();
    if (arguments.empty() || core::ToLowerAscii(arguments[0]) != "-safe") return;
    AttachTrayHandlers(false);
    for (const char* file : {"Rotapix.ini", "lista.bin", "listak.bin", "listakep.bin"}) {
        const std::string path = ProgramFile(file);
        if (platform_.files.FileExists(path)) platform_.files.RemoveFile(path);
    }
    ActivateLanguage(core::LanguageFromSystem(platform_.locale.SystemLanguage()));
    platform_.dialogs.ShowMessage(CatalogueText("IDS_31"), "Rotapix", platform::MessageIcon::Warning,
                                  platform::MessageButtons::Ok);
    AttachTrayHandlers(true);
}

void TRotapix1::ShowSplash() {
    auto& opc1 = Get<ui::PageControl>("opc1");
    auto& SourceImageEnView = Get<ui::Picture>("SourceImageEnView");
    opc1.SetTabHeight(0);
    SourceImageEnView.SetParent(&opc1);
    SourceImageEnView.SetBounds({0, 0, opc1.Bounds().width, opc1.Bounds().height});
    SourceImageEnView.SetStretch(true);
    if (const auto logo = platform_.shell.ReadResource("RCDATA", generalOptions.LogoName())) {
        core::imaging::DecodedImage decoded = core::imaging::DecodeJpeg(*logo);
        SourceImageEnView.SetPicture(std::move(decoded.image), decoded.source_size);
    }
    SourceImageEnView.SetVisible(true);
}

void TRotapix1::EndSplash() {
    auto& SourceImageEnView = Get<ui::Picture>("SourceImageEnView");
    platform_.clock.Pause(kSplashEndPauseMs);
    Get<ui::PageControl>("opc1").SetTabHeight(ui::PageControl::kTabHeight);
    SourceImageEnView.SetVisible(false);
    SourceImageEnView.ClearPicture();
    SourceImageEnView.SetStretch(false);
    SourceImageEnView.SetParent(&Get<ui::Page>("aop2"));
    SourceImageEnView.SetBounds(kSourceViewHome);
}

// The monitor's size only: the window is placed as if the monitor began at
// the screen's origin. Display scaling makes the window larger than its
// design size; centring uses the size it really has.
void TRotapix1::CentreOnSelectedMonitor() {
    const core::geometry::MonitorInfo monitor = monitors.SelectedMonitor();
    const core::geometry::ScreenPoint place =
        core::geometry::CentreOnMonitor(monitor.width, monitor.height, Scaled(kClientWidth), Scaled(kClientHeight));
    SetBounds({place.x, place.y, kClientWidth, kClientHeight});
}

// The creation step: everything that needs no visible window, before the
// companion window exists and before the message loop runs. Each part
// restores its own options; restoring a radio group or a spin edit runs its
// handler (which stores the value again), a check box runs nothing, so the
// order below is the order in which new keys join the settings file.
void TRotapix1::FormCreate() {
    const base::RefusalsReportedOnce reportedOnce(refusals_);
    SafeStart();
    renderer.SeedEffects(platform::ClockSeed(platform_.clock));
    // Messages of the creation step speak the language the start timer
    // will activate.
    language_.Set(core::StoredOrSystemLanguage(settings_.ReadInteger(base::keys::kLanguage, 0),
                                               platform_.locale.SystemLanguage()));
    platform_.application.RemoveRestoreAndMinimize();

    generalOptions.Restore();
    if (generalOptions.SplashAtStart()) ShowSplash();
    SetCaption(CatalogueText("IDS_1") + " " + platform_.program.FileVersion());
    countdown.Restore();
    updateCheck.Restore();
    pauseRules.Restore();
    resourcePanel.Restore();
    browserLayout.Restore();
    folderWatch.Restore();
    eventLog.Restore();
    renderer.Restore();
    companion.Restore();
    generalOptions.RestorePriority();
    trayAndHotkey.Restore();
    renderer.ShowDesktopValues();
    monitors.Restore();

    LoadImageListAtStart();
    if (selection.NextImageIndex() != -1) folderTable.LoadFolderTable();
    imageList.ShowStatus("");
    CentreOnSelectedMonitor();
    pauseRules.WatchMonitorPowerAtStart();
    StartTimer1_.SetEnabled(true);
}

// The stored play order, the list and the stored positions.
void TRotapix1::LoadImageListAtStart() {
    selection.Reset();
    selection.RestoreRandomOrder(imageList.ReadPlayOrder());
    if (imageList.LoadListFile()) {
        const int current = settings_.Read(base::keys::kCurrentImage);
        selection.RestoreAtStart(*this, current, settings_.Read(base::keys::kOrderPosition));
        const int previous = settings_.Read(base::keys::kPreviousImage);
        renderer.ShowAppliedImages(current, imageList.FileName(current), previous, imageList.FileName(previous));
        selection.AddToHistory(current);
    }
    imageList.ShowStatus("");
    if (selection.NextImageIndex() == -1) generalOptions.CancelChangeAtStart();
}

// Runs once from the message loop, when both windows exist.
void TRotapix1::StartTimer1Timer(ui::Control&) {
    const base::RefusalsReportedOnce reportedOnce(refusals_);
    StartTimer1_.SetEnabled(false);
    if (generalOptions.TimerAtStart() && imageList.Count() > 0) countdown.IdozitoClick(StartTimer1_);
    pauseRules.StartWatches();
    resourcePanel.Start();

    const core::Language language = core::StoredOrSystemLanguage(settings_.ReadInteger(base::keys::kLanguage, 0),
                                                                 platform_.locale.SystemLanguage());
    Get<ui::ComboBox>("cbnyelv1").SetItemIndex(static_cast<int>(language) - 1);
    cbnyelv1Change(StartTimer1_);

    CentreOnSelectedMonitor();
    const bool splash = generalOptions.SplashAtStart();
    if (splash)
        FelfedAblak(&StartTimer1_);
    else
        ElrejtAblak(&StartTimer1_);
    // This decides; the step before only wrote its log line.
    if (generalOptions.ShowMainWindowAtStart())
        ShowMainWindow();
    else
        HideMainWindow();
    folderWatch.RebuildIfWatching(StartTimer1_);
    if (splash) EndSplash();
    browserLayout.LayOutAtStart(StartTimer1_);
    companion.ApplyHintsAtStart();

    if (imageList.Count() == 0) {
        SetVisible(true);
        platform_.application.ShowTaskbarButton(true);
        platform_.application.BringToForeground();
    } else {
        if (!changeStep.ShowCurrentImageAtStart(StartTimer1_)) {
            FelfedAblak(&StartTimer1_);
            return;
        }
        const int next = selection.NextImageIndex();
        imageList.Select(next);
        imageList.ScrollTo(next);
        if (generalOptions.ChangeAtStart()) {
            changeStep.ChangeNow(StartTimer1_);
            if (!generalOptions.TimerAtStart()) countdown.IdozitoStopClick(StartTimer1_);
            companion.ShowNextImage(imageList.FileName(selection.NextImageIndex()));
        }
        listView.iemv1ImageSelect(selection.NextImageIndex());
        companion.HintMutatClick();
    }
    if (platform_.display.IsVistaOrLater()) taskbarButtons.Activate();
    updateCheck.CheckAtStart(StartTimer1_);
}

}  // namespace rotapix::shell
