// The start-up: the creation step before the message loop runs, and the
// start timer's one tick once both windows exist.

#include "core/geometry/anchor.h"
#include "core/imaging/decode.h"
#include "core/text.h"
#include "library/picture_loading.h"
#include "shell/base/registry_keys.h"
#include "shell/main_window.h"
#include "ui/choice_controls.h"
#include "ui/picture.h"
#include "ui/thumbnail_view.h"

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
    auto& logos = Get<ui::ComboBox>("cblogo1");
    auto& opc1 = Get<ui::PageControl>("opc1");
    auto& SourceImageEnView = Get<ui::Picture>("SourceImageEnView");
    opc1.SetTabHeight(0);
    SourceImageEnView.SetParent(&opc1);
    SourceImageEnView.SetBounds({0, 0, opc1.Bounds().width, opc1.Bounds().height});
    SourceImageEnView.SetStretch(true);
    if (const auto logo = platform_.shell.ReadResource("RCDATA", logos.Text())) {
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
    const core::MonitorInfo monitor = monitors.SelectedMonitor();
    const core::ScreenPoint place =
        core::CentreOnMonitor(monitor.width, monitor.height, Scaled(kClientWidth), Scaled(kClientHeight));
    SetBounds({place.x, place.y, kClientWidth, kClientHeight});
}

void TRotapix1::RestoreListIndex(const char* name, const IntKey& key) {
    auto& list = Get<ui::ComboBox>(name);
    list.SetItemIndex(settings_.Read(key));
    if (list.ItemIndex() < 0) list.SetItemIndex(key.defaultValue);
}

void TRotapix1::RestoreOptions() {
    const auto check = [this](const char* name, const BoolKey& key) {
        Get<ui::CheckBox>(name).SetChecked(settings_.Read(key));
    };
    Get<ui::RadioGroup>("org1").SetItemIndex(settings_.Read(keys::kEffect));
    Get<ui::RadioGroup>("org5").SetItemIndex(settings_.Read(keys::kTrayDoubleClick));
    check("ocb2", keys::kShowMainWindow);
    check("ocb3", keys::kTimerAtStart);
    check("ocb4", keys::kChangeAtStart);
    check("ocb6", keys::kRandomPlay);
    check("ocb18", keys::kAutomaticUpdate);
    check("ocb7", keys::kUpdateAtStart);
    if (Get<ui::CheckBox>("ocb18").Checked()) Get<ui::CheckBox>("ocb7").SetChecked(true);
    check("ocb8", keys::kProgramPause);
    Get<ui::SpinEdit>("sp3").SetValue(
        settings_.ReadInteger(keys::kProgramCheckInterval.name, Get<ui::SpinEdit>("sp3").Value()));
    Get<ui::SpinEdit>("sp2").SetValue(
        settings_.ReadInteger(keys::kResourceInterval.name, Get<ui::SpinEdit>("sp2").Value()));
    check("ocb9", keys::kResourcePanel);
    check("ocb10", keys::kHintsOff);
    check("ocb11", keys::kHideFolderBrowser);
    check("ocb13", keys::kFullScreenPause);
    check("ocb14", keys::kCloseToTray);
    // The monitor-power rule needs notifications that Windows XP lacks.
    auto& monitorOff = Get<ui::CheckBox>("ocb15");
    monitorOff.SetChecked(settings_.Read(keys::kMonitorOffPause) && platform_.display.IsVistaOrLater());
    monitorOff.SetVisible(platform_.display.IsVistaOrLater());
    check("ocb16", keys::kFolderWatching);
    check("ocb17", keys::kEventLogging);
    check("ocb19", keys::kKeepTaskbarButton);
    // The window colour follows the image only where desktop composition runs.
    auto& aeroColour = Get<ui::CheckBox>("ocb20");
    aeroColour.SetChecked(settings_.Read(keys::kAeroColour) && platform_.display.IsCompositionEnabled());
    aeroColour.SetVisible(platform_.display.IsVistaOrLater());
}

// The creation step: everything that needs no visible window, before the
// companion window exists and before the message loop runs. Restoring a
// radio group or a spin edit runs its handler (which stores the value
// again); restoring a check box runs nothing.
void TRotapix1::FormCreate() {
    const WriteRefusals::GoOn goOn(refusals_);
    SafeStart();
    renderer.SeedEffects(platform::ClockSeed(platform_.clock));
    // Messages of the creation step speak the language the start timer
    // will activate.
    language_.Set(
        core::StoredOrSystemLanguage(settings_.ReadInteger(keys::kLanguage, 0), platform_.locale.SystemLanguage()));
    Get<ui::Control>("ido2").SetCaption("");
    platform_.application.RemoveRestoreAndMinimize();

    RestoreListIndex("cblogo1", keys::kLogo);
    Get<ui::CheckBox>("ocb12").SetChecked(settings_.Read(keys::kSplash));
    if (Get<ui::CheckBox>("ocb12").Checked()) ShowSplash();
    RestoreListIndex("cbs1", keys::kTheme);
    generalOptions.cbs1Change(*this);

    const std::string caption = CatalogueText("IDS_1") + " " + platform_.program.FileVersion();
    SetCaption(caption);
    Get<ui::Edit>("Edit1").SetText(platform_.program.FileVersion());
    countdown.RestoreDuration();

    RestoreOptions();
    Get<ui::Memo>("logmemo1").Clear();
    pauseRules.LoadProgramList();
    Get<ui::RadioGroup>("org2").SetItemIndex(settings_.Read(keys::kPlacement));
    Get<ui::RadioGroup>("org3").SetItemIndex(settings_.Read(keys::kFilter));
    Get<ui::SpinEdit>("spfade").SetValue(
        settings_.ReadInteger(keys::kCompanionFadeSpeed.name, Get<ui::SpinEdit>("spfade").Value()));
    RestoreListIndex("cbpr1", keys::kPriority);
    generalOptions.cbpr1Change(*this);

    // A stored value beyond 16 bits is no shortcut: the design value stands.
    auto& hotKey = Get<ui::HotKeyField>("HotKey1");
    const int32_t shortcut = settings_.ReadInteger(keys::kHotKeyValue.name, hotKey.Shortcut());
    if (shortcut >= 0 && shortcut <= 0xFFFF) hotKey.SetShortcut(static_cast<uint16_t>(shortcut));
    if (settings_.Read(keys::kHotKeyRegistered) == 1) trayAndHotkey.hotkeybutton1Click(*this);

    renderer.ShowDesktopValues();
    const auto autostart = platform_.registry.ReadString(platform::Hive::CurrentUser, kRunKey, "Orvani");
    Get<ui::CheckBox>("ocb1").SetChecked(!autostart.value_or("").empty());

    monitors.FelbontasFrissitesClick(*this);
    Get<ui::RadioGroup>("org4").SetItemIndex(settings_.Read(keys::kMonitor));

    LoadImageListAtStart();
    if (selection.NextImageIndex() != -1) folderTable.LoadFolderTable();
    Get<ui::ProgressBar>("pb1").SetValueText("");
    CentreOnSelectedMonitor();
    if (Get<ui::CheckBox>("ocb15").Checked()) pauseRules.WatchMonitorPower();
    StartTimer1_.SetEnabled(true);
}

// The stored play order, the list and the stored positions.
void TRotapix1::LoadImageListAtStart() {
    selection.Reset();
    selection.RestoreRandomOrder(imageList.ReadPlayOrder());
    if (imageList.LoadListFile()) {
        const int current = settings_.Read(keys::kCurrentImage);
        selection.RestoreAtStart(*this, current, settings_.Read(keys::kOrderPosition));
        const int previous = settings_.Read(keys::kPreviousImage);
        renderer.ShowAppliedImages(current, imageList.FileName(current), previous, imageList.FileName(previous));
        selection.AddToHistory(current);
    }
    Get<ui::ProgressBar>("pb1").SetValueText("");
    if (selection.NextImageIndex() == -1) Get<ui::CheckBox>("ocb4").SetChecked(false);
}

// Runs once from the message loop, when both windows exist.
void TRotapix1::StartTimer1Timer(ui::Control&) {
    const WriteRefusals::GoOn goOn(refusals_);
    StartTimer1_.SetEnabled(false);
    auto& iemv1 = Get<ui::ThumbnailView>("iemv1");
    if (Get<ui::CheckBox>("ocb3").Checked() && iemv1.ListCount() > 0) countdown.IdozitoClick(StartTimer1_);
    pauseRules.StartWatches();
    resourcePanel.Start();

    const core::Language language =
        core::StoredOrSystemLanguage(settings_.ReadInteger(keys::kLanguage, 0), platform_.locale.SystemLanguage());
    Get<ui::ComboBox>("cbnyelv1").SetItemIndex(static_cast<int>(language) - 1);
    cbnyelv1Change(StartTimer1_);

    CentreOnSelectedMonitor();
    const bool splash = Get<ui::CheckBox>("ocb12").Checked();
    if (splash)
        FelfedAblak(&StartTimer1_);
    else
        ElrejtAblak(&StartTimer1_);
    // This decides; the step before only wrote its log line.
    if (Get<ui::CheckBox>("ocb2").Checked())
        ShowMainWindow();
    else
        HideMainWindow();
    if (Get<ui::CheckBox>("ocb16").Checked()) folderWatch.KonyvtarFigyeles1Click(StartTimer1_);
    if (splash) EndSplash();
    if (Get<ui::CheckBox>("ocb11").Checked()) browserLayout.HideFolderClick(StartTimer1_);
    if (Get<ui::CheckBox>("ocb10").Checked()) companion.DisableHintClick();

    if (iemv1.ListCount() == 0) {
        SetVisible(true);
        platform_.application.ShowTaskbarButton(true);
        platform_.application.BringToForeground();
    } else {
        // A position outside the list (a negative one too) checks the first image.
        int current = settings_.Read(keys::kCurrentImage);
        if (current > iemv1.ListCount() - 1 || current < 0) current = 0;
        const std::string path = iemv1.ListFileName(current);
        // An image that passes the test but cannot be decoded is as broken;
        // one that cannot be read now is left for later.
        if (library::TestAndLoadPicture(Get<ui::Picture>("TEImage"), platform_.files, path) ==
            library::ImageUse::Broken) {
            platform_.dialogs.ShowMessage(CatalogueText("IDS_25") + "\n" + path, "Rotapix", platform::MessageIcon::None,
                                          platform::MessageButtons::Ok);
            imageList.RemoveAt(current, StartTimer1_);
            FelfedAblak(&StartTimer1_);
            return;
        }
        Get<ui::Control>("Label1").SetCaption(core::FileNameOf(path));
        const int next = selection.NextImageIndex();
        iemv1.ListSelect(next);
        iemv1.ListScrollTo(next);
        if (Get<ui::CheckBox>("ocb4").Checked()) {
            countdown.ValtKovetkezo1Click(StartTimer1_);
            if (!Get<ui::CheckBox>("ocb3").Checked()) countdown.IdozitoStopClick(StartTimer1_);
            companion.ShowNextImage(imageList.FileName(selection.NextImageIndex()));
        }
        listView.iemv1ImageSelect(selection.NextImageIndex());
        companion.HintMutatClick();
    }
    if (platform_.display.IsVistaOrLater()) taskbarButtons.Activate();
    if (Get<ui::CheckBox>("ocb7").Checked()) updateCheck.ellenorzes1Click(StartTimer1_);
}

}  // namespace rotapix::shell
