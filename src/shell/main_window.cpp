/*
 * Builds the main window and connects its parts to each other. The constructor first makes the
 * platform-facing members, the timers and the component placeholders, then builds each part over
 * the members declared before it. Two passes then connect everything. WireHandlers routes control,
 * timer and platform callbacks to the part that owns each one. WirePartEvents connects the parts'
 * outgoing events to other parts, to the companion window and to the taskbar. Most connections are
 * lambdas that capture `this` or a part by reference, so they are valid only while the window
 * lives; the destructor therefore clears every callback it left on the platform.
 */
#include "shell/main_window.h"

#include "shell/main_window_map.h"
#include "shell/part_controls.h"
#include "shell/window_theme.h"
#include "ui/picture.h"

namespace rotapix::shell {

// Members are initialised in their declaration order in the header, not in the order written here,
// so a part may only take references to members declared above it. hintForm is missing from this
// list, so it is default-constructed before eventLog and already exists when the companion's
// controls are looked up in it. CpuTimer gets 2000 and Programtimer 60000; these are the start
// values of the sp2 and sp3 spin edits, whose labels read ms.
TRotapix1::TRotapix1(platform::Platform& platform)
    : ui::Form("Rotapix1", kClientWidth, kClientHeight, MainWindowControls()),
      platform_(platform),
      refusals_(platform.dialogs),
      settings_(platform.files, platform.locale, platform.program.ExecutableFolder() + "Rotapix.ini"),
      heldFiles_(platform.dialogs, language_),
      StartTimer1_(Add<ui::Timer>("StartTimer1", 200)),
      Timer1_(Add<ui::Timer>("Timer1", 1000)),
      Fullscreen_(Add<ui::Timer>("Fullscreen", 5000)),
      Programtimer_(Add<ui::Timer>("Programtimer", 60000)),
      ToltTimer1_(Add<ui::Timer>("ToltTimer1", 1000)),
      DirTimer1_(Add<ui::Timer>("DirTimer1", library::FolderWatch::kQuietMs)),
      CpuTimer_(Add<ui::Timer>("CpuTimer", 2000)),
      Timer2_(Add<ui::Timer>("Timer2", companion::Companion::kHintPauseMs)),
      Timer3_(Add<ui::Timer>("Timer3", companion::Companion::kHintHidePauseMs)),
      FadeTimer_(Add<ui::Timer>("FadeTimer", companion::Companion::kFadeFrameMs)),
      TrayIcon1_(Add<ui::Container>("TrayIcon1", ui::ControlKind::Component)),
      ApplicationEvents1_(Add<ui::Container>("ApplicationEvents1", ui::ControlKind::Component)),
      fspTaskbarMgr1_(Add<ui::Container>("fspTaskbarMgr1", ui::ControlKind::Component)),
      scanLock_(ScanStartsIn(*this)),
      nextImagePreview_(NextImagePreviewControlsIn(*this), platform.files),
      fullWindowPicture_(FullWindowPictureControlsIn(*this)),
      eventLog(EventLogControlsIn(*this), settings_, platform.clock, platform.locale),
      imageList(ImageListControlsIn(*this), platform.files, platform.locale, platform.clock, platform.dialogs,
                platform.application, heldFiles_, platform.program.ExecutableFolder(), eventLog, language_),
      folderTable(FolderTableControlsIn(*this), platform.files, platform.locale, platform.clock, platform.dialogs,
                  heldFiles_, platform.program.ExecutableFolder(), language_),
      countdown(CountdownControlsIn(*this), settings_, eventLog, language_),
      monitors(MonitorsControlsIn(*this), platform.display, settings_, eventLog),
      trayAndHotkey(TrayAndHotkeyControlsIn(*this), platform.shell, platform.dialogs, settings_, language_),
      renderer(RendererControlsIn(*this), monitors, trayAndHotkey,
               wallpaper::RendererServices{platform.files, platform.desktop, platform.registry, platform.dialogs,
                                           platform.overlay, platform.tray, platform.workingSet, platform.application},
               settings_, eventLog, language_),
      listView(ListViewControlsIn(*this), imageList, folderTable, nextImagePreview_, fullWindowPicture_, renderer,
               platform.files, platform.display, platform.dialogs, platform.workingSet, platform.shell, eventLog,
               language_),
      generalOptions(GeneralOptionsControlsIn(*this), fullWindowPicture_,
                     GeneralOptionsServices{platform.registry, platform.program, platform.priority, platform.shell,
                                            platform.clock, platform.dialogs},
                     settings_, language_),
      everyMonitor(monitors, imageList, platform.desktop, platform.files, platform.registry),
      selection(SelectionControlsIn(*this), imageList, nextImagePreview_, generalOptions, everyMonitor, platform.clock,
                platform.dialogs, platform.workingSet, settings_, eventLog, language_),
      changeStep(ChangeStepControlsIn(*this), countdown, selection, imageList, renderer, everyMonitor, platform.files,
                 platform.dialogs, settings_, eventLog, language_),
      pauseRules(PauseRulesControlsIn(*this), countdown, monitors, imageList,
                 wallpaper::PauseRulesServices{platform.processes, platform.power, platform.files, platform.locale,
                                               platform.display},
                 platform.program.ExecutableFolder(), settings_, eventLog, language_),
      folderBrowser(FolderBrowserControlsIn(*this), platform.folders),
      folderScan(FolderScanControlsIn(*this), folderBrowser, folderTable, imageList, scanLock_, platform.folders,
                 platform.application, platform.dialogs, language_),
      browserLayout(BrowserLayoutControlsIn(*this), settings_),
      updateCheck(UpdateCheckControlsIn(*this),
                  net::UpdateServices{platform.http, platform.files, platform.dialogs, platform.program,
                                      platform.application, platform.selfUpdate},
                  settings_, language_),
      messageToMaker(
          MessageToMakerControlsIn(*this), updateCheck,
          net::MessageServices{platform.http, platform.program, platform.clock, platform.locale, platform.dialogs},
          language_),
      folderWatch(FolderWatchControlsIn(*this), folderTable, imageList, generalOptions, platform.folderMonitors,
                  settings_, eventLog, language_),
      verification(VerificationControlsIn(*this), folderTable, folderBrowser, folderScan, imageList, scanLock_,
                   library::VerificationServices{platform.files, platform.locale, platform.dialogs,
                                                 platform.application, platform.workingSet},
                   platform.program.ExecutableFolder(), language_),
      companion(
          CompanionPartControlsIn(*this, hintForm), imageList, selection, trayAndHotkey, generalOptions,
          companion::CompanionServices{platform.companionWindow, platform.shell, platform.files, platform.dialogs,
                                       platform.workingSet, platform.application, platform.locale, platform.clock},
          settings_, language_),
      taskbarButtons(fspTaskbarMgr1_, nextImagePreview_, platform.taskbar, platform.application, language_),
      resourcePanel(ResourcePanelControlsIn(*this), companion.Title(),
                    sysmon::ResourceServices{platform.systemMonitor, platform.workingSet, platform.locale}, settings_,
                    language_) {
    // All three stores that can refuse a write report into the same refusals_ object. A handler
    // wrapped by ReportingRefusalsOnce therefore covers refusals from any of them.
    settings_.ReportRefusalsTo(refusals_);
    imageList.ReportRefusalsTo(refusals_);
    folderTable.ReportRefusalsTo(refusals_);
    // The window is constructed hidden; nothing in this constructor shows it.
    SetVisible(false);
    // These are the log, version history, licence and bad-image memos; they are for display only.
    for (const char* memo : {"logmemo1", "VerzioMemo", "gplmemo1", "hibaskepmemo"})
        Get<ui::Memo>(memo).SetReadOnly(true);
    // Edit1 and Edit2 sit under the current-version and online-version labels of the update group,
    // and they take no input.
    for (const char* field : {"Edit1", "Edit2"}) Get<ui::Edit>(field).SetEnabled(false);
    // The control table lists the pages as aop1, aop4, aop2, aop3, so index 2 is aop2.
    Get<ui::PageControl>("opc1").SetActiveIndex(2);  // the images page
    // Wiring runs in the constructor body, once every part and control exists. WirePartEvents
    // looks up buttons by name to use as senders, so those controls must already be built.
    WireHandlers();
    WirePartEvents();
}

// Each platform callback set by WireHandlers captures `this`. The platform is held by reference
// and not owned, so all of them are cleared here (the four tray ones through AttachTrayHandlers)
// and none can reach a destroyed window.
TRotapix1::~TRotapix1() {
    AttachTrayHandlers(false);
    platform_.application.onTaskbarCommand = nullptr;
    platform_.application.onMinimized = nullptr;
    platform_.application.onMessageTaken = nullptr;
    platform_.taskbar.onButtonClick = nullptr;
    platform_.taskbar.onNeedThumbnail = nullptr;
    platform_.taskbar.onNeedLivePreview = nullptr;
}

std::string TRotapix1::ProgramFile(const std::string& name) const {
    // The name is appended to the folder string exactly as it is, with no separator added.
    return platform_.program.ExecutableFolder() + name;
}

// A single switch covers all four tray events, so attaching and detaching always act on the same
// set.
void TRotapix1::AttachTrayHandlers(bool attach) {
    auto& tray = platform_.tray;
    // Wrapping the lambda in std::function gives both branches of ?: a common type with nullptr.
    tray.onClick = attach ? std::function<void()>([this] { trayAndHotkey.TrayIcon1Click(); }) : nullptr;
    tray.onDoubleClick = attach ? std::function<void()>([this] { trayAndHotkey.TrayIcon1DblClick(); }) : nullptr;
    tray.onMouseEnter = attach ? std::function<void()>([this] { companion.TrayIcon1MouseEnter(); }) : nullptr;
    tray.onMouseExit = attach ? std::function<void()>([this] { companion.TrayIcon1MouseExit(); }) : nullptr;
}

// Control events to the handlers that own them.
void TRotapix1::WireHandlers() {
    // Turns a part and a pointer to one of its handler methods into a control handler. The part is
    // captured by reference, which is valid because every part is a member of this window.
    const auto bind = [](auto& part, auto handler) {
        return [&part, handler](ui::Control& sender) { (part.*handler)(sender); };
    };
    // Choosing and changing store positions and orders as they go; new
    // files join the list by themselves.
    const auto bindReportingOnce = [this](auto& part, auto handler) {
        // Works like bind, except that each call runs under the RefusalsReportedOnce guard for
        // that call only.
        return ReportingRefusalsOnce([&part, handler](ui::Control& sender) { (part.*handler)(sender); });
    };
    // Only the start timer (200 interval) and the language combo are handled by the window itself;
    // every other binding below goes to a part.
    StartTimer1_.onTimer = [this](ui::Control& sender) { StartTimer1Timer(sender); };
    Get<ui::ComboBox>("cbnyelv1").onChange = [this](ui::Control& sender) { cbnyelv1Change(sender); };
    // Taskbar-button window commands and minimising by the system go to the window's own methods.
    platform_.application.onTaskbarCommand = [this](unsigned command) { ApplicationEvents1Message(command); };
    platform_.application.onMinimized = [this] { MinimisedBySystem(); };
    // Tray clicks go to trayAndHotkey, and hovering over the tray icon goes to companion.
    AttachTrayHandlers(true);

    Get<ui::CheckBox>("ocb17").onClick = bind(eventLog, &base::EventLog::ocb17Click);

    // Kept as a reference because several of its events are bound below and one lambda captures
    // it.
    auto& iemv1 = Get<ui::ThumbnailView>("iemv1");
    Get<ui::Button>("Mentes").onClick = bind(imageList, &library::ImageList::MentesClick);
    // Receives the list position of each thumbnail before it is drawn.
    iemv1.onBeforeImageDraw = [this](int position) { imageList.iemv1BeforeImageDraw(position); };
    // The view found an item's file gone or undecodable: it leaves the list
    // the way every removed item does.
    iemv1.onThumbnailFailed =
        ReportingRefusalsOnce([this, &iemv1](int position) { imageList.Remove(position, iemv1); });

    Get<ui::Button>("MasikKep1").onClick = bindReportingOnce(selection, &wallpaper::Selection::Kovetkezo1);
    Get<ui::Button>("Elozo1").onClick = bindReportingOnce(selection, &wallpaper::Selection::Elozo1Click);
    Get<ui::Button>("EzlegyenaKovetkezo").onClick =
        bindReportingOnce(selection, &wallpaper::Selection::EzlegyenaKovetkezoClick);
    // On the images page, Label3 triggers the same handler as the EzlegyenaKovetkezo button. The
    // companion window has its own Label3, which is bound to the companion further down.
    Get<ui::Button>("Label3").onClick = bindReportingOnce(selection, &wallpaper::Selection::EzlegyenaKovetkezoClick);

    // Unlike the selection buttons, the change-now button has no refusal wrapper.
    Get<ui::Button>("ValtKovetkezo1").onClick = bind(changeStep, &wallpaper::ChangeStep::ChangeNow);
    Get<ui::Button>("Idozito").onClick = bind(countdown, &wallpaper::Countdown::IdozitoClick);
    Get<ui::Button>("IdozitoStop").onClick = bind(countdown, &wallpaper::Countdown::IdozitoStopClick);
    Get<ui::TimePicker>("TimeP1").onChange = bind(countdown, &wallpaper::Countdown::TimeP1Change);
    // The countdown ticks on Timer1_, which was created with an interval of 1000.
    Timer1_.onTimer = bind(countdown, &wallpaper::Countdown::Timer1Timer);

    // org1, org2 and org3 are the transition, placement-style and resample-filter groups on the
    // image options page.
    Get<ui::RadioGroup>("org1").onClick = bind(renderer, &wallpaper::Renderer::org1Click);
    Get<ui::RadioGroup>("org2").onClick = bind(renderer, &wallpaper::Renderer::org2Click);
    Get<ui::RadioGroup>("org3").onClick = bind(renderer, &wallpaper::Renderer::org3Click);

    // The previews follow the lead monitor.
    Get<ui::RadioGroup>("org4").onClick = [this](ui::Control& sender) {
        // monitors is updated first, so that LeadMonitorChanged reads the new lead monitor.
        monitors.org4Click(sender);
        selection.LeadMonitorChanged();
    };
    Get<ui::CheckBox>("ocb20").onClick = bind(monitors, &wallpaper::Monitors::ocb20Click);
    // Turning one-image-per-monitor on or off also changes what the previews follow, so selection
    // is told in the same way as for org4.
    Get<ui::CheckBox>("ocb21").onClick = [this](ui::Control& sender) {
        monitors.ocb21Click(sender);
        selection.LeadMonitorChanged();
    };
    Get<ui::Button>("FelbontasFrissites").onClick = bind(monitors, &wallpaper::Monitors::FelbontasFrissitesClick);

    // ocb9 switches the memory panel. sp2 is that panel's refresh-time spin edit, from 1000 to
    // 10000 in steps of 100; CpuTimer starts at its default of 2000.
    Get<ui::CheckBox>("ocb9").onClick = bind(resourcePanel, &sysmon::ResourcePanel::ocb9Click);
    Get<ui::SpinEdit>("sp2").onChange = bind(resourcePanel, &sysmon::ResourcePanel::sp2Change);
    CpuTimer_.onTimer = bind(resourcePanel, &sysmon::ResourcePanel::CpuTimerTimer);

    // ocb13, ocb8 and ocb15 are the pause switches for a full-screen program, another program and
    // a monitor that is off. Fullscreen_ ticks every 5000. Programtimer_ ticks every 60000, the
    // start value of sp3, whose range is 1000 to 60000.
    Get<ui::CheckBox>("ocb13").onClick = bind(pauseRules, &wallpaper::PauseRules::ocb13Click);
    Get<ui::CheckBox>("ocb8").onClick = bind(pauseRules, &wallpaper::PauseRules::ocb8Click);
    Get<ui::CheckBox>("ocb15").onClick = bind(pauseRules, &wallpaper::PauseRules::ocb15Click);
    Get<ui::SpinEdit>("sp3").onChange = bind(pauseRules, &wallpaper::PauseRules::sp3Change);
    Fullscreen_.onTimer = bind(pauseRules, &wallpaper::PauseRules::FullscreenTimer);
    Programtimer_.onTimer = bind(pauseRules, &wallpaper::PauseRules::ProgramtimerTimer);
    Get<ui::Button>("processfriss1").onClick = bind(pauseRules, &wallpaper::PauseRules::processfriss1Click);
    Get<ui::Button>("processhozzaad1").onClick = bind(pauseRules, &wallpaper::PauseRules::processhozzaad1Click);
    Get<ui::Button>("torlesjatek").onClick = bind(pauseRules, &wallpaper::PauseRules::torlesjatekClick);
    Get<ui::Button>("mentesjatek").onClick = bind(pauseRules, &wallpaper::PauseRules::mentesjatekClick);
    // Edit3 holds a program file name for the pause list, either typed in or picked through its
    // dialog.
    auto& Edit3 = Get<ui::FileNameEdit>("Edit3");
    Edit3.onKeyDown = [this](ui::Control& sender, int key) { pauseRules.Edit3KeyDown(sender, key); };
    Edit3.onDialogExit = bind(pauseRules, &wallpaper::PauseRules::Edit3DialogExit);
    // The folder grid on the image options page belongs to folderTable, even though it is bound
    // here among the pause rules.
    auto& KonyvtarGrid1 = Get<ui::Grid>("KonyvtarGrid1");
    KonyvtarGrid1.onAutoDeleteRow = bind(folderTable, &library::FolderTable::KonyvtarGrid1AutoDeleteRow);
    KonyvtarGrid1.onCheckBoxChange = [this](int column, int row) {
        folderTable.KonyvtarGrid1CheckBoxChange(column, row);
    };
    // The drive list and folder list drive folderBrowser, and Hozzaad (add to image list) starts
    // folderScan.
    Get<ui::ListControl>("dcb1").onChange = bind(folderBrowser, &library::FolderBrowser::dcb1Change);
    Get<ui::FolderList>("dlb1").onOpen = bind(folderBrowser, &library::FolderBrowser::dlb1Open);
    Get<ui::Button>("Hozzaad").onClick = bind(folderScan, &library::FolderScan::HozzaadClick);

    // listView receives the list's selected item instead of the sender.
    iemv1.onImageSelect = [this](ui::Control&) { listView.iemv1ImageSelect(imageList.Selected()); };
    iemv1.onMouseMove = [this](int x, int y) { listView.iemv1MouseMove(x, y); };
    iemv1.onAllDisplayed = bind(listView, &library::ListView::iemv1AllDisplayed);
    // One handler object serves both the thumbnail double-click and a click on Nagykep1, the
    // hidden picture that covers the whole window. Both pass the renderer's current image path.
    const ui::Handler bigPreview = [this](ui::Control&) { listView.iemv1DblClick(renderer.CurrentImagePath()); };
    iemv1.onDoubleClick = bigPreview;
    Get<ui::Picture>("Nagykep1").onClick = bigPreview;
    Get<ui::Button>("DeleteImage1").onClick = bind(listView, &library::ListView::DeleteImage1Click);
    Get<ui::Button>("RemoveAll").onClick = bind(listView, &library::ListView::RemoveAllClick);
    Get<ui::Button>("Keveres1").onClick = bind(listView, &library::ListView::Keveres1Click);
    // The other fields of the background group (Edit1b, Edit2b, Edit1e, Edit2e) share EditDblClick
    // in the loop below and are told apart by their sender.
    Get<ui::Picture>("TEImage").onDoubleClick = bind(listView, &library::ListView::TEImageDblClick);
    Get<ui::Edit>("Edit1i").onDoubleClick = bind(listView, &library::ListView::Edit1iDblClick);
    Get<ui::Edit>("Edit2i").onDoubleClick = bind(listView, &library::ListView::Edit2iDblClick);
    // Double-clicking the next-image preview passes the index that selection has chosen next.
    Get<ui::Picture>("KovImage1").onDoubleClick = [this](ui::Control&) {
        listView.KovImage1DblClick(selection.NextImageIndex());
    };
    for (const char* field : {"Edit1b", "Edit2b", "Edit1e", "Edit2e"})
        Get<ui::Edit>(field).onDoubleClick = bind(listView, &library::ListView::EditDblClick);
    // The HideFolder button and the ocb11 check box run the same handler, so the folder browser
    // can be hidden from either page.
    Get<ui::CheckBox>("ocb11").onClick = bind(browserLayout, &library::BrowserLayout::ocb11Click);
    Get<ui::Button>("HideFolder").onClick = bind(browserLayout, &library::BrowserLayout::ocb11Click);
    Get<ui::CheckBox>("ocb16").onClick = bind(folderWatch, &library::FolderWatch::ocb16Click);
    // DirTimer1_ was created with FolderWatch::kQuietMs as its interval. Each tick is wrapped, so
    // refused writes during that tick are reported once.
    DirTimer1_.onTimer = bindReportingOnce(folderWatch, &library::FolderWatch::DirTimer1Timer);
    // Ellenorzes starts verification. Megszakit is hidden and placed over it in the control table,
    // and it cancels the run.
    Get<ui::Button>("Ellenorzes").onClick = bind(verification, &library::Verification::EllenorzesClick);
    Get<ui::Button>("Megszakit").onClick = bind(verification, &library::Verification::MegszakitClick);
    Get<ui::Button>("Ujraszamol1").onClick = bind(verification, &library::Verification::Ujraszamol1Click);

    // org5 chooses what a double-click on the tray icon does. hotkeybutton1 adds or removes the
    // hotkey entered in HotKey1.
    Get<ui::RadioGroup>("org5").onClick = bind(trayAndHotkey, &TrayAndHotkey::org5Click);
    Get<ui::CheckBox>("ocb14").onClick = bind(trayAndHotkey, &TrayAndHotkey::ocb14Click);
    Get<ui::CheckBox>("ocb19").onClick = bind(trayAndHotkey, &TrayAndHotkey::ocb19Click);
    Get<ui::Button>("hotkeybutton1").onClick = bind(trayAndHotkey, &TrayAndHotkey::hotkeybutton1Click);

    // Hiding the options page aop1 is reported to updateCheck.
    Get<ui::Page>("aop1").onHide = bind(updateCheck, &net::UpdateCheck::aop1Hide);
    Get<ui::Button>("ellenorzes1").onClick = bind(updateCheck, &net::UpdateCheck::ellenorzes1Click);
    Get<ui::Button>("letoltes1").onClick = bind(updateCheck, &net::UpdateCheck::letoltes1Click);
    Get<ui::CheckBox>("ocb7").onClick = bind(updateCheck, &net::UpdateCheck::ocb7Click);
    Get<ui::CheckBox>("ocb18").onClick = bind(updateCheck, &net::UpdateCheck::ocb18Click);
    ToltTimer1_.onTimer = bind(updateCheck, &net::UpdateCheck::ToltTimer1Timer);
    // The send button on the info page belongs to messageToMaker.
    Get<ui::Button>("mailkuldes1").onClick = bind(messageToMaker, &net::MessageToMaker::mailkuldes1Click);

    using companion::Companion;
    // These controls belong to hintForm, the companion window, and are looked up there instead of
    // on this form.
    hintForm.Get<ui::TrackBar>("trb1").onChange = bind(companion, &Companion::trb1Change);
    hintForm.Get<ui::Button>("Label3").onClick = bind(companion, &Companion::Label3Click);
    hintForm.Get<ui::Button>("Delete1").onClick = bind(companion, &Companion::Delete1Click);
    hintForm.Get<ui::Button>("Beallitas1").onClick = bind(companion, &Companion::Beallitas1Click);
    hintForm.Get<ui::Button>("Elozo1").onClick = bind(companion, &Companion::Elozo1Click);
    hintForm.Get<ui::Button>("HintValt1").onClick = bind(companion, &Companion::HintValt1Click);
    hintForm.Get<ui::Button>("Masik1").onClick = bind(companion, &Companion::Masik1Click);
    hintForm.Get<ui::Button>("Kilepes1").onClick = bind(companion, &Companion::Kilepes1Click);
    // The companion's timers run at its own pause and fade-frame constants. spfade sets the hint
    // speed, from 20 to 2220 in steps of 200.
    Timer2_.onTimer = bind(companion, &Companion::Timer2Timer);
    Timer3_.onTimer = bind(companion, &Companion::Timer3Timer);
    FadeTimer_.onTimer = bind(companion, &Companion::FadeTimerTimer);
    Get<ui::SpinEdit>("spfade").onChange = bind(companion, &Companion::spfadeChange);
    Get<ui::CheckBox>("ocb10").onClick = bind(companion, &Companion::ocb10Click);
    // Each message the application takes is passed to the companion together with the cursor
    // position.
    platform_.application.onMessageTaken = [this](core::geometry::ScreenPoint cursor) {
        companion.ApplicationEvents1Message(cursor);
    };

    // taskbarButtons answers the taskbar's thumbnail-button clicks and its preview requests. The
    // two preview callbacks return what it builds.
    platform_.taskbar.onButtonClick = [this](int id) { taskbarButtons.fspTaskbarMgr1ThumbButtonClick(id); };
    platform_.taskbar.onNeedThumbnail = [this](core::geometry::PixelSize maximum) {
        return taskbarButtons.fspTaskbarPreviews1NeedIconicBitmap(maximum);
    };
    platform_.taskbar.onNeedLivePreview = [this] { return taskbarButtons.fspTaskbarPreviews1NeedIconicLivePreview(); };

    // These are the general options: start with the system, show the window at start, start the
    // timer, change at start, random play, splash, and the theme, priority and logo combos.
    Get<ui::CheckBox>("ocb1").onClick = bind(generalOptions, &GeneralOptions::ocb1Click);
    Get<ui::CheckBox>("ocb2").onClick = bind(generalOptions, &GeneralOptions::ocb2Click);
    Get<ui::CheckBox>("ocb3").onClick = bind(generalOptions, &GeneralOptions::ocb3Click);
    Get<ui::CheckBox>("ocb4").onClick = bind(generalOptions, &GeneralOptions::ocb4Click);
    Get<ui::CheckBox>("ocb6").onClick = bind(generalOptions, &GeneralOptions::ocb6Click);
    Get<ui::CheckBox>("ocb12").onClick = bind(generalOptions, &GeneralOptions::ocb12Click);
    Get<ui::ComboBox>("cbs1").onChange = bind(generalOptions, &GeneralOptions::cbs1Change);
    Get<ui::ComboBox>("cbpr1").onChange = bind(generalOptions, &GeneralOptions::cbpr1Change);
    Get<ui::ComboBox>("cblogo1").onChange = bind(generalOptions, &GeneralOptions::cblogo1Change);
}

// The parts' events to the parts, windows and services that follow them.
// Requests from the companion window, the taskbar, the hotkey and a second
// start name the main window's button of the same meaning as their cause,
// as its click would.
void TRotapix1::WirePartEvents() {
    // Each button is looked up once. The lambdas below keep these references, which stay valid
    // while the form owns the controls.
    auto& ValtKovetkezo1 = Get<ui::Button>("ValtKovetkezo1");
    auto& MasikKep1 = Get<ui::Button>("MasikKep1");
    auto& Elozo1 = Get<ui::Button>("Elozo1");
    auto& DeleteImage1 = Get<ui::Button>("DeleteImage1");
    // changeNow, next and previous are built once and then copied to each requester below. As with
    // their button bindings, only next and previous carry the refusal wrapper.
    const std::function<void()> changeNow = [this, &ValtKovetkezo1] { changeStep.ChangeNow(ValtKovetkezo1); };
    const std::function<void()> next = ReportingRefusalsOnce([this, &MasikKep1] { selection.Kovetkezo1(MasikKep1); });
    const std::function<void()> previous = ReportingRefusalsOnce([this, &Elozo1] { selection.Elozo1Click(Elozo1); });

    // When the countdown runs out, the change step runs with the countdown's sender, inside a
    // single refusal report.
    countdown.onTimeUp = ReportingRefusalsOnce([this](ui::Control& sender) { changeStep.Run(sender); });
    // For example, a 300-second countdown (TimeP1 starts at 5 * 60) begins with the taskbar bar
    // full, at 300 of 300.
    countdown.onStarted = [this](int maximumSeconds) {
        taskbarButtons.ShowProgress(maximumSeconds, maximumSeconds);
        companion.ShowCountdownMaximum(maximumSeconds);
    };
    // Stopping the countdown resets the companion to zero seconds and a zero time text.
    countdown.onStopped = [this] { companion.ShowCountdown(0, "00:00:00"); };
    // ShowProgress takes the value first and the maximum second. With 120 of 300 seconds left, the
    // taskbar shows 120 of 300, and the companion shows 120 with its text and refreshes its memory
    // figure.
    countdown.onRemainingShown = [this](int maximumSeconds, int seconds, const std::string& text) {
        taskbarButtons.ShowProgress(seconds, maximumSeconds);
        companion.ShowCountdown(seconds, text);
        companion.ShowMemoryUse();
    };

    // When selection finds nothing to choose, the countdown is halted.
    selection.onNothingToChoose = [this] { countdown.Halt(); };
    // everyMonitor is constructed before selection, and selection takes everyMonitor as an
    // argument. So everyMonitor reads the play order through this callback instead of holding a
    // reference.
    everyMonitor.playOrder = [this] { return selection.PlayOrder(); };
    // The path is ignored; only the taskbar preview is refreshed.
    selection.onNextImageChosen = [this](const std::string&) { taskbarButtons.RefreshPreview(); };
    selection.onCompanionPreview = [this](const std::string& path) { companion.ShowNextImage(path); };
    selection.onCompanionPreviousEnabled = [this](bool enabled) { companion.EnablePrevious(enabled); };
    // Both selection and changeStep feed the companion's next-image preview.
    changeStep.onCompanionPreview = [this](const std::string& path) { companion.ShowNextImage(path); };

    // The full-screen watch is paused from the start of each wallpaper change until its finish.
    renderer.onChangeStarting = [this] { pauseRules.PauseFullScreenWatch(); };
    renderer.onOverlayShown = [this] { companion.FocusIfShown(); };
    renderer.onChangeFinished = [this] { pauseRules.ResumeFullScreenWatch(); };

    // Any change to the watched folders, whether from the grid or from a newly added folder,
    // rebuilds the folder watch if watching is on.
    folderTable.onWatchedFoldersChanged = [this] { folderWatch.RebuildIfWatching(*this); };
    folderScan.onFolderAdded = [this] { folderWatch.RebuildIfWatching(*this); };
    // Three parts that add or remove images all step the selection through the same
    // MasikKep1Click.
    folderScan.onSelectionStep = [this](ui::Control& sender) { selection.MasikKep1Click(sender); };
    listView.onSelectionStep = [this](ui::Control& sender) { selection.MasikKep1Click(sender); };
    folderWatch.onSelectionStep = [this](ui::Control& sender) { selection.MasikKep1Click(sender); };
    // When verification asks, the list scrolls to the index of the image chosen next.
    verification.onScrollToNextImage = [this] { imageList.ScrollTo(selection.NextImageIndex()); };
    listView.onCurrentImageChosen = [this](const std::string& path) { renderer.SetCurrentImagePath(path); };
    listView.onShuffle = [this] { selection.Shuffle(); };
    // The taskbar's delete button is disabled while a delete runs and enabled again when it ends.
    listView.onDeleteRunning = [this](bool running) { taskbarButtons.EnableDelete(!running); };

    trayAndHotkey.onShowCompanion = [this] { companion.ShowAtOnce(); };
    trayAndHotkey.onChangeAtNextTick = [this] { changeStep.ChangeAtNextTick(); };
    trayAndHotkey.onShowMainWindow = [this](ui::Control& sender) { FelfedAblak(&sender); };
    // The hotkey uses the same change-now action as the taskbar button and the remote commands.
    trayAndHotkey.onHotkey = changeNow;

    // messageToMaker was built over updateCheck, and its client also receives updateCheck's
    // handlers.
    updateCheck.ShareHandlersWith(messageToMaker.Client());

    // A theme chosen for the main window recolours both this window and hintForm. The companion's
    // own theme choice recolours only hintForm.
    generalOptions.onThemeChosen = [this](core::ThemePreset preset) { ColourMainWindow(*this, hintForm, preset); };
    generalOptions.onCompanionThemeChosen = [this](core::ThemePreset preset) { hintForm.ApplyTheme(preset); };

    companion.onShowMainWindow = [this](ui::Control& sender) { FelfedAblak(&sender); };
    companion.onChangeNow = [this](ui::Control& sender) { changeStep.ChangeNow(sender); };
    // Unlike `next`, this passes the companion's own sender through instead of MasikKep1.
    companion.onNext = ReportingRefusalsOnce([this](ui::Control& sender) { selection.Kovetkezo1(sender); });
    companion.onPrevious = previous;
    companion.onNextImageDeleted = next;
    // The show re-applies the theme by itself: a folder that refuses the
    // stored item was reported once already.
    companion.onThemeNeeded = ReportingRefusalsOnce([this](ui::Control& sender) { generalOptions.cbs1Change(sender); });
    // Whether hints are shown is mirrored on the taskbar buttons.
    companion.onHintsShown = [this](bool shown) { taskbarButtons.ShowHints(shown); };

    // The taskbar's options button reuses the companion's settings handler. Its delete button
    // names DeleteImage1 as the sender.
    taskbarButtons.onShowOptions = [this](ui::Control& sender) { companion.Beallitas1Click(sender); };
    taskbarButtons.onDelete = [this, &DeleteImage1] { listView.DeleteImage1Click(DeleteImage1); };
    taskbarButtons.onPrevious = previous;
    taskbarButtons.onChangeNow = changeNow;
    taskbarButtons.onNext = next;

    // Requests arriving as remote commands reuse the same three actions. A restore request goes to
    // RestoreRequest.
    remoteCommands.onChangeNow = changeNow;
    remoteCommands.onNext = next;
    remoteCommands.onPrevious = previous;
    remoteCommands.onShowMainWindow = [this] { RestoreRequest(); };
}

}  // namespace rotapix::shell
