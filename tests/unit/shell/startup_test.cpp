#include <algorithm>

#include "core/app_error.h"
#include "window_fixture.h"

namespace rotapix {
namespace {

class StartupTest : public WindowFixture {
protected:
    void Start(const std::string& settings = {}) { WindowFixture::Start("Effekt=17\r\n" + settings); }
};

TEST_F(StartupTest, SafeStartDeletesTheFilesButTheProgramList) {
    fake.program.arguments = {"-SAFE", "more"};
    fake.locale.systemLanguage = 1038;
    WriteList(2);
    for (const char* name : {"listak.bin", "listakep.bin", "rotapix.lst"}) File(name) = "x";
    File("Rotapix.ini") = "[Beallitasok]\r\nNaplo=1\r\n";
    window.FormCreate();
    EXPECT_TRUE(fake.files.files.count(folder + "rotapix.lst"));
    for (const char* name : {"lista.bin", "listak.bin", "listakep.bin"})
        EXPECT_FALSE(fake.files.files.count(folder + name)) << name;
    ASSERT_FALSE(fake.dialogs.shown.empty());
    EXPECT_EQ(fake.dialogs.shown[0].text,
              "A program Csökkentett módban indult!\r\n     Minden beállítás törlésre került!");
    EXPECT_EQ(fake.dialogs.shown[0].icon, platform::MessageIcon::Warning);
    EXPECT_FALSE(window.Get<ui::CheckBox>("ocb17").Checked());  // every option at its default
    EXPECT_EQ(window.Get<ui::ThumbnailView>("iemv1").ListCount(), 0);
}

TEST_F(StartupTest, TrayClicksDoNothingDuringTheSafeStartMessage) {
    fake.program.arguments = {"-safe"};
    bool trayAnswered = true;
    fake.dialogs.whileShown = [&] {
        trayAnswered = fake.tray.onClick || fake.tray.onDoubleClick || fake.tray.onMouseEnter;
    };
    window.FormCreate();
    EXPECT_EQ(fake.dialogs.shown.size(), 1u);
    EXPECT_FALSE(trayAnswered);
    EXPECT_TRUE(fake.tray.onClick && fake.tray.onDoubleClick);  // back after the message
}

TEST_F(StartupTest, SafeStartOnlyWithTheFirstArgument) {
    fake.program.arguments = {"x", "-safe"};
    File("Rotapix.ini") = "[Beallitasok]\r\nNaplo=1\r\n";
    window.FormCreate();
    EXPECT_TRUE(fake.dialogs.shown.empty());
    EXPECT_TRUE(window.Get<ui::CheckBox>("ocb17").Checked());
}

TEST_F(StartupTest, SplashCoversThePagesUntilTheStartTimerEndsIt) {
    fake.shell.resources["RCDATA/LOGO_2"] = test_images::EncodeJpeg(test_images::PhotoLike(88, 64));
    WriteList(1);
    File("Rotapix.ini") = "[Beallitasok]\r\nIndito kepernyo mutatasa=1\r\nLogo=1\r\n";
    window.FormCreate();
    EXPECT_EQ(window.Get<ui::PageControl>("opc1").TabHeight(), 0);
    EXPECT_EQ(window.Get<ui::Picture>("SourceImageEnView").Parent(), &window.Get<ui::PageControl>("opc1"));
    EXPECT_TRUE(window.Get<ui::Picture>("SourceImageEnView").Visible());
    EXPECT_EQ(window.Get<ui::Picture>("SourceImageEnView").PictureSize().width, 88);
    window.Get<ui::Timer>("StartTimer1").Fire();
    EXPECT_EQ(window.Get<ui::PageControl>("opc1").TabHeight(), 66);
    EXPECT_FALSE(window.Get<ui::Picture>("SourceImageEnView").Visible());
    EXPECT_EQ(window.Get<ui::Picture>("SourceImageEnView").Parent()->Name(), "aop2");
    EXPECT_EQ(window.Get<ui::Picture>("SourceImageEnView").Bounds().x, 794);
    EXPECT_EQ(fake.clock.tick, 500u);
}

TEST_F(StartupTest, RestoringRunsTheHandlersOfRadioGroupsButNotOfCheckBoxes) {
    Start("Szuro=99\r\nElhelyezes=-4\r\nNaplo=5\r\nVeletlen=1\r\n");
    EXPECT_EQ(window.Get<ui::RadioGroup>("org3").ItemIndex(), 13);  // clamped, and stored again by its handler
    EXPECT_NE(File("Rotapix.ini").find("Szuro=13"), std::string::npos);
    EXPECT_EQ(window.Get<ui::RadioGroup>("org2").ItemIndex(), -1);
    EXPECT_NE(File("Rotapix.ini").find("Elhelyezes=-1"), std::string::npos);
    EXPECT_TRUE(window.Get<ui::CheckBox>("ocb17").Checked());
    EXPECT_NE(File("Rotapix.ini").find("Naplo=5"), std::string::npos);  // not written again
    EXPECT_TRUE(window.Get<ui::CheckBox>("ocb6").Checked());
}

TEST_F(StartupTest, CentresOnTheChosenMonitorAsIfItStartedAtTheOrigin) {
    fake.display.monitors = {{0, 0, 1280, 1024, true, "A"}, {1280, 0, 1920, 1080, false, "B"}};
    WriteList(1);
    Start("Monitor=1\r\n");
    EXPECT_EQ(window.Bounds().x, 473);
    EXPECT_EQ(window.Bounds().y, 207);
    EXPECT_TRUE(fake.application.restoreAndMinimizeRemoved);
    // A stored monitor beyond those present takes the last one.
    fake.display.monitors.pop_back();
    window.monitors.FelbontasFrissitesClick(window);
    EXPECT_EQ(window.Get<ui::RadioGroup>("org4").ItemIndex(), 0);
}

TEST_F(StartupTest, CentringUsesTheWindowsSizeUnderDisplayScaling) {
    struct Case {
        int dpi, x, y;
    } cases[] = {{120, 351, 123}, {144, 229, 40}};  // 125 %: 1218 x 833; 150 %: 1461 x 999
    for (const Case& c : cases) {
        platform::fake::FakePlatform local;
        shell::TRotapix1 w(local.platform);
        w.SetDpi(c.dpi);
        w.FormCreate();
        EXPECT_EQ(w.Bounds().x, c.x) << c.dpi;
        EXPECT_EQ(w.Bounds().y, c.y) << c.dpi;
    }
}

// The start decides visibility as showing and hiding always do: the
// taskbar button, the foreground and the trim come with it.
TEST_F(StartupTest, TheStartShowsOrHidesTheWindowWithItsTaskbarButton) {
    WriteList(2);
    Start();  // "Foablak" on, splash off, "Talcaikon" off
    EXPECT_TRUE(window.Visible());
    EXPECT_TRUE(fake.application.taskbarButton);
    EXPECT_GT(fake.application.foregroundRequests, 0);

    platform::fake::FakePlatform local;
    local.files.files = fake.files.files;
    local.files.files[folder + "Rotapix.ini"] =
        "[Beallitasok]\r\nEffekt=17\r\nIndito kepernyo mutatasa=1\r\nFoablak=0\r\nNaplo=1\r\n";
    shell::TRotapix1 hidden(local.platform);
    hidden.FormCreate();
    hidden.Get<ui::Timer>("StartTimer1").Fire();
    EXPECT_FALSE(hidden.Visible());
    EXPECT_FALSE(local.application.taskbarButton);
    EXPECT_EQ(local.workingSet.trims.back(), 0u);
    // Only the splash's show and hide steps wrote their lines.
    const auto& lines = hidden.Get<ui::Memo>("logmemo1").Lines();
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& line) { return line.find("StartTimer1") != std::string::npos; }),
              1);
}

TEST_F(StartupTest, MinimisedBySystemBothWindowsGoQuietly) {
    WriteList(1);
    Start("Naplo=1\r\nTalcaikon=1\r\n");
    ASSERT_TRUE(window.Visible());
    const size_t lines = window.Get<ui::Memo>("logmemo1").Lines().size();
    fake.application.onMinimized();
    EXPECT_FALSE(window.Visible());
    EXPECT_FALSE(fake.application.taskbarButton);  // even with "Talcaikon" on
    EXPECT_EQ(window.Get<ui::Memo>("logmemo1").Lines().size(), lines);
}

TEST_F(StartupTest, RandomTransitionsDifferFromRunToRun) {
    const auto effects = [&](uint32_t tick) {
        platform::fake::FakePlatform local;
        local.files.files = fake.files.files;
        local.clock.tick = tick;
        local.files.files[folder + "Rotapix.ini"] = "[Beallitasok]\r\nEffekt=0\r\n";
        shell::TRotapix1 w(local.platform);
        w.FormCreate();
        w.Get<ui::Timer>("StartTimer1").Fire();
        for (int i = 0; i < 8; ++i) w.Get<ui::Button>("ValtKovetkezo1").Click();
        return local.overlay.preparedKinds;
    };
    WriteList(2);
    const auto first = effects(1000);
    EXPECT_EQ(first.size(), 8u);
    EXPECT_NE(first, effects(5000));
}

TEST_F(StartupTest, NoListShowsTheWindowAndSkipsTheChangeAtStart) {
    Start("Inditas=1\r\nFoablak=0\r\n");
    EXPECT_TRUE(window.Visible());
    EXPECT_FALSE(window.Get<ui::CheckBox>("ocb4").Checked());
    EXPECT_TRUE(fake.desktop.wallpaperCalls.empty());
}

// A file that is gone and a file of zero bytes both fail the JPEG test.
class UnusableCurrentImageTest : public StartupTest, public testing::WithParamInterface<bool> {};

TEST_P(UnusableCurrentImageTest, IsReportedRemovedAndTheListSaved) {
    WriteList(3);
    const bool zeroBytes = GetParam();
    if (zeroBytes)
        fake.files.files[Image(1)].clear();
    else
        fake.files.files.erase(Image(1));
    Start("Jelenlegi kep index=1\r\nFoablak=0\r\nInditas=1\r\n");
    ASSERT_FALSE(fake.dialogs.shown.empty());
    EXPECT_EQ(fake.dialogs.shown.back().text,
              "The following pictures are incorrect and were removed from the list:\n" + Image(1));
    EXPECT_EQ(fake.dialogs.shown.back().icon, platform::MessageIcon::None);
    EXPECT_EQ(window.Get<ui::ThumbnailView>("iemv1").ListCount(), 2);
    EXPECT_TRUE(window.Visible());
    EXPECT_TRUE(fake.desktop.wallpaperCalls.empty());  // the change at start does not run
    window.Get<ui::ThumbnailView>("iemv1").ListClear();
    window.imageList.LoadListFile();
    EXPECT_EQ(window.Get<ui::ThumbnailView>("iemv1").ListCount(), 2);  // saved without it
}

// A file whose header passes but whose image cannot be decoded is as
// broken as one that fails the test, and stops nothing.
TEST_F(StartupTest, UndecodableImagesAreBrokenImagesAndStopNothing) {
    WriteList(3);
    for (int i : {0, 1}) fake.files.files[Image(i)] = test_images::Undecodable(fake.files.files[Image(i)]);
    // 0 is the current image, 1 the next one the creation step previews.
    File("Rotapix.ini") = "[Beallitasok]\r\nEffekt=17\r\nJelenlegi kep index=0\r\nGlobal kep index=1\r\n";
    EXPECT_NO_THROW(window.FormCreate());
    EXPECT_TRUE(window.Get<ui::Timer>("StartTimer1").Enabled());
    window.Get<ui::Timer>("StartTimer1").Fire();
    ASSERT_EQ(fake.dialogs.shown.size(), 1u);
    EXPECT_NE(fake.dialogs.shown[0].text.find(Image(0)), std::string::npos);
    EXPECT_EQ(window.Get<ui::ThumbnailView>("iemv1").ListCount(), 2);
    EXPECT_TRUE(window.Visible());
}

// The change at start meets an undecodable image: it leaves the list
// without a word, the wallpaper stays, and the start goes on to its end
// (the countdown stopped again, the companion previewing the next image).
TEST_F(StartupTest, AnUndecodableImageAtTheChangeAtStartStopsNothing) {
    WriteList(3);
    fake.files.files[Image(1)] = test_images::Undecodable(fake.files.files[Image(1)]);
    Start("Jelenlegi kep index=0\r\nGlobal kep index=1\r\nInditas=1\r\n");
    EXPECT_TRUE(fake.dialogs.shown.empty());
    EXPECT_TRUE(fake.desktop.wallpaperCalls.empty());
    EXPECT_EQ(window.Get<ui::ThumbnailView>("iemv1").ListCount(), 2);
    EXPECT_EQ(window.Get<ui::Control>("ido2").Caption(), "");
    EXPECT_EQ(companion.Get<ui::Picture>("KovImage1").PictureSize(), (core::imaging::Size{32, 24}));
}

// A current image that cannot be read now is not a broken one: it keeps its
// place, nothing is said, and the start goes on with the change at start.
TEST_F(StartupTest, ACurrentImageThatCannotBeReadNowStaysAndStopsNothing) {
    WriteList(3);
    fake.files.unreadable = {Image(0)};
    Start("Jelenlegi kep index=0\r\nGlobal kep index=1\r\nInditas=1\r\n");
    EXPECT_TRUE(fake.dialogs.shown.empty());
    EXPECT_EQ(window.Get<ui::ThumbnailView>("iemv1").ListCount(), 3);
    EXPECT_EQ(window.Get<ui::Control>("Label1").Caption(), "1.jpg");  // the change at start applied it
    EXPECT_EQ(fake.desktop.wallpaperCalls.size(), 1u);
}

TEST_F(StartupTest, ANegativeCurrentIndexChecksTheFirstImage) {
    WriteList(2);
    Start("Jelenlegi kep index=-3\r\nGlobal kep index=-7\r\n");
    EXPECT_TRUE(fake.dialogs.shown.empty());
    EXPECT_EQ(window.Get<ui::Control>("Label1").Caption(), "0.jpg");
    EXPECT_EQ(window.selection.OrderPosition(), 0);
    window.Get<ui::Button>("ValtKovetkezo1").Click();
    EXPECT_NE(File("Rotapix.ini").find("Jelenlegi kep index=0"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(StartupTest, UnusableCurrentImageTest, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) { return info.param ? "ZeroBytes" : "Missing"; });

TEST_F(StartupTest, IndexBeyondTheListChecksTheFirstImageAndChangesAtStart) {
    WriteList(3);
    Start("Jelenlegi kep index=9\r\nInditas=1\r\n");
    EXPECT_TRUE(fake.dialogs.shown.empty());
    EXPECT_EQ(window.Get<ui::Control>("Label1").Caption(), "0.jpg");
    EXPECT_EQ(fake.desktop.wallpaperCalls.size(), 1u);
    EXPECT_FALSE(window.Get<ui::Timer>("Timer1").Enabled());  // stopped again: no timer at start
}

TEST_F(StartupTest, TimerAtStartRunsTheCountdown) {
    WriteList(2);
    Start("Idozito=1\r\nInditas=1\r\n");
    EXPECT_TRUE(window.Get<ui::Timer>("Timer1").Enabled());
    EXPECT_EQ(fake.desktop.wallpaperCalls.size(), 1u);
}

TEST_F(StartupTest, HotkeyRegistersWithTheSystemModifiers) {
    WriteList(2);
    Start();
    window.Get<ui::HotKeyField>("HotKey1").SetShortcut(ui::kShortcutCtrl | ui::kShortcutAlt | 'W');
    window.Get<ui::Button>("hotkeybutton1").Click();
    ASSERT_TRUE(fake.shell.registered.has_value());
    EXPECT_EQ(fake.shell.registered->modifiers, 3u);
    EXPECT_EQ(fake.shell.registered->virtualKey, 87u);
    EXPECT_EQ(fake.shell.atoms, std::vector<std::string>{"MyHotKey_1"});
    EXPECT_NE(File("Rotapix.ini").find("BillentyuParancs=49239"), std::string::npos);
    EXPECT_NE(File("Rotapix.ini").find("Billentyu=1"), std::string::npos);
    EXPECT_EQ(window.Get<ui::Button>("hotkeybutton1").Picture(), "HOTK2");

    window.WMHotKey(fake.shell.registered->id);
    EXPECT_EQ(fake.desktop.wallpaperCalls.size(), 1u);
    window.WMHotKey(1234);
    EXPECT_EQ(fake.desktop.wallpaperCalls.size(), 1u);

    window.Get<ui::Button>("hotkeybutton1").Click();
    EXPECT_FALSE(fake.shell.registered.has_value());
    EXPECT_EQ(fake.shell.deletedAtoms.size(), 1u);
    EXPECT_NE(File("Rotapix.ini").find("Billentyu=0"), std::string::npos);
    EXPECT_EQ(window.Get<ui::Button>("hotkeybutton1").Picture(), "HOTK1");
}

// The creation step speaks the stored language, or the system's when none
// (or no valid one) is stored, though the window texts switch only later.
TEST(StartupLanguageTest, StoredHotkeyIsRegisteredAtStartAndATakenOneIsExplainedInTheRightLanguage) {
    const std::string hungarian = "Ezt a billentyűkombinációt";
    const std::string english = "Another program already uses this key combination";
    struct Case {
        std::string stored;
        unsigned short system;
        const std::string& expected;
    } cases[] = {{"", 1033, english},
                 {"Nyelv=1\r\n", 1033, hungarian},
                 {"Nyelv=2\r\n", 1038, english},
                 {"Nyelv=-2147483648\r\n", 1038, hungarian},
                 {"Nyelv=$80000000\r\n", 1033, english},
                 {"Nyelv=7\r\n", 1038, hungarian}};
    for (const Case& c : cases) {
        platform::fake::FakePlatform fake;
        fake.locale.systemLanguage = c.system;
        fake.shell.hotkeyFree = false;
        fake.files.files["C:\\Rotapix\\Rotapix.ini"] =
            "[Beallitasok]\r\nBillentyu=1\r\nBillentyuParancs=16452\r\n" + c.stored;
        shell::TRotapix1 window(fake.platform);
        window.FormCreate();
        ASSERT_TRUE(fake.shell.registered.has_value());
        EXPECT_EQ(fake.shell.registered->modifiers, 2u);
        EXPECT_EQ(fake.shell.registered->virtualKey, 'D');
        ASSERT_EQ(fake.dialogs.shown.size(), 1u) << c.stored;
        EXPECT_EQ(fake.dialogs.shown[0].text.rfind(c.expected, 0), 0u) << c.stored;
        window.Get<ui::Timer>("StartTimer1").Fire();
        EXPECT_EQ(window.ActiveLanguage(),
                  c.expected == hungarian ? core::Language::Hungarian : core::Language::English)
            << c.stored;
    }
}

TEST_F(StartupTest, AStoredShortcutBeyondSixteenBitsKeepsTheDesignValue) {
    for (const char* stored : {"BillentyuParancs=65601\r\n", "BillentyuParancs=-1\r\n"}) {
        platform::fake::FakePlatform local;
        local.files.files[folder + "Rotapix.ini"] = std::string("[Beallitasok]\r\nBillentyu=1\r\n") + stored;
        shell::TRotapix1 w(local.platform);
        w.FormCreate();
        EXPECT_EQ(w.Get<ui::HotKeyField>("HotKey1").Shortcut(), ui::kShortcutCtrl | 'D') << stored;
        ASSERT_TRUE(local.shell.registered.has_value());
        EXPECT_EQ(local.shell.registered->virtualKey, 'D') << stored;
    }
}

TEST_F(StartupTest, TrayClicksAndTheTaskbarButton) {
    WriteList(2);
    Start("Naplo=1\r\nNyelv=2\r\n");
    fake.tray.onClick();
    EXPECT_EQ(window.companion.CompanionAnchor(), (core::geometry::ScreenPoint{1916, 1036}));

    window.Get<ui::Timer>("Timer1").SetEnabled(true);
    window.countdown.Restart();
    fake.tray.onDoubleClick();  // org5 0: change at the next tick
    EXPECT_EQ(window.countdown.RemainingMs(), 1000);

    window.Get<ui::RadioGroup>("org5").SetItemIndex(1);
    EXPECT_NE(File("Rotapix.ini").find("Dupla kattintas=1"), std::string::npos);
    window.ElrejtAblak(nullptr);
    fake.tray.onDoubleClick();
    EXPECT_TRUE(window.Visible());
    EXPECT_NE(window.Get<ui::Memo>("logmemo1").Lines()[0].find("Window is visible: TrayIcon1"), std::string::npos);

    fake.application.onTaskbarCommand(61472);
    EXPECT_FALSE(window.Visible());
    EXPECT_NE(window.Get<ui::Memo>("logmemo1").Lines()[0].find("Window is hide: ApplicationEvents1"),
              std::string::npos);
    fake.application.onTaskbarCommand(61728);
    EXPECT_TRUE(window.Visible());
}

// The start wires the companion window, the taskbar buttons and the
// general options to the parts they ask.
TEST_F(StartupTest, TheCompanionAndTheTaskbarFollowTheStartAndEachOther) {
    WriteList(3);
    Start("Hint kikapcsolasa=1\r\nPrioritas=2\r\nKisablak sebesseg=20\r\nNyelv=2\r\n");
    EXPECT_EQ(fake.priority.classes, std::vector<platform::PriorityClass>{platform::PriorityClass::High});
    EXPECT_TRUE(fake.taskbar.active);
    ASSERT_EQ(fake.taskbar.buttons.size(), 7u);
    EXPECT_FALSE(fake.taskbar.buttons[0].tipShown);  // the tips switch was on
    EXPECT_FALSE(companion.Get<ui::Control>("Masik1").ShowHint());

    // The start asked for the companion window after the show delay.
    auto& Timer2 = window.Get<ui::Timer>("Timer2");
    EXPECT_TRUE(Timer2.Enabled());
    Timer2.Fire();
    EXPECT_TRUE(companion.Visible());
    EXPECT_EQ(companion.Get<ui::Picture>("KovImage1").PictureSize(), (core::imaging::Size{32, 24}));
    // Its colours came from the theme step at the show.
    EXPECT_TRUE(companion.Background().has_value());

    // Next from the taskbar: a new next image, and the thumbnail asked anew.
    const std::string next = window.Get<ui::Control>("Label9").Caption();
    const int invalidations = fake.taskbar.invalidations;
    fake.taskbar.onButtonClick(6);
    EXPECT_NE(window.Get<ui::Control>("Label9").Caption(), next);
    EXPECT_GT(fake.taskbar.invalidations, invalidations);

    // Change from the companion window runs the change step.
    const std::string before = File("Rotapix.ini");
    companion.Get<ui::Button>("HintValt1").Click();
    EXPECT_NE(File("Rotapix.ini").find("Jelenlegi kep index="), std::string::npos);
    EXPECT_NE(File("Rotapix.ini"), before);

    // The countdown shows in the companion window and on the taskbar button.
    window.Get<ui::Timer>("Timer1").SetEnabled(true);
    window.countdown.Restart();
    window.Get<ui::Timer>("Timer1").Fire();
    ASSERT_TRUE(fake.taskbar.progress.has_value());
    EXPECT_EQ(fake.taskbar.progress->first, companion.Get<ui::ProgressBar>("timepb1").Position());

    // The close box fades it out, frame by frame; the cursor elsewhere
    // starts no hide then.
    fake.application.onMessageTaken({0, 0});
    window.companion.FormClose();
    auto& fade = window.Get<ui::Timer>("FadeTimer");
    fake.clock.tick += 20;
    fade.Fire();
    EXPECT_FALSE(fade.Enabled());
    EXPECT_FALSE(companion.Visible());
}

// A standard user running the program from a folder only administrators
// may write to: it comes up and works for the session, telling once.
TEST_F(StartupTest, AProgramFolderThatRefusesWritesStillGivesAWorkingProgram) {
    WriteList(3);  // no play order yet: the start shuffles and saves one
    fake.files.readOnly.insert(folder);
    Start("Naplo=1\r\n");
    ASSERT_EQ(fake.dialogs.shown.size(), 1u);
    EXPECT_EQ(fake.dialogs.shown[0].text, "Unable to write to " + folder + "Rotapix.ini");
    EXPECT_TRUE(window.Visible());  // the start timer ran to its end
    EXPECT_EQ(window.Get<ui::Control>("Label1").Caption(), "0.jpg");
    EXPECT_EQ(window.selection.RandomOrder().size(), 3u);
    EXPECT_FALSE(fake.files.files.count(folder + "listakep.bin"));

    window.Get<ui::Button>("ValtKovetkezo1").Click();  // the session works
    EXPECT_EQ(fake.desktop.wallpaperCalls.size(), 1u);
    // The companion window's first show stores the theme again, quietly.
    EXPECT_NO_THROW(window.Get<ui::Timer>("Timer2").Fire());
    EXPECT_TRUE(companion.Visible());
    EXPECT_EQ(fake.dialogs.shown.size(), 1u);
    auto& logging = window.Get<ui::CheckBox>("ocb17");
    logging.SetChecked(false);
    EXPECT_THROW(window.eventLog.ocb17Click(logging), core::AppError);  // later changes report as always
}

}  // namespace
}  // namespace rotapix
