/*
 * Runs the main window's startup through a window fixture with fake files, dialogs, shell, display
 * and desktop, then checks what FormCreate and the stored settings leave behind. The tests cover
 * the safe start that wipes settings, the splash ended by its timer, and restoring options. They
 * also cover placing the window on a chosen monitor, checking the current image, the timer and
 * hotkey at start, and the tray and taskbar commands. Each test sets up fakes and files before
 * starting the window, because startup reads them at once.
 */
#include "window_fixture.h"

namespace rotapix {
namespace {

class StartupTest : public WindowFixture {
protected:
    // Each test's settings are written after Effekt=17, so the effect setting is present in every
    // started run.
    void Start(const std::string& settings = {}) { WindowFixture::Start("Effekt=17\r\n" + settings); }
};

TEST_F(StartupTest, SafeStartDeletesTheFilesButTheProgramList) {
    // The switch is matched regardless of case as the first argument, and the extra argument does
    // not stop it.
    fake.program.arguments = {"-SAFE", "more"};
    fake.locale.systemLanguage = 1038;
    WriteList(2);
    for (const char* name : {"listak.bin", "listakep.bin", "rotapix.lst"}) File(name) = "x";
    File("Rotapix.ini") = "[Beallitasok]\r\nNaplo=1\r\n";
    window.FormCreate();
    // The program list survives while the three list files are deleted, and the warning is the
    // first dialog shown.
    EXPECT_TRUE(fake.files.files.count(folder + "rotapix.lst"));
    for (const char* name : {"lista.bin", "listak.bin", "listakep.bin"})
        EXPECT_FALSE(fake.files.files.count(folder + name)) << name;
    ASSERT_FALSE(fake.dialogs.shown.empty());
    EXPECT_EQ(fake.dialogs.shown[0].text,
              "A program Csökkentett módban indult!\r\n     Minden beállítás törlésre került!");
    EXPECT_EQ(fake.dialogs.shown[0].icon, platform::MessageIcon::Warning);
    // Naplo=1 was in the file, yet the box is unchecked because the settings were wiped.
    EXPECT_FALSE(window.ocb17.Checked());  // every option at its default
    EXPECT_EQ(window.iemv1.ListCount(), 0);
}

TEST_F(StartupTest, TrayClicksDoNothingDuringTheSafeStartMessage) {
    fake.program.arguments = {"-safe"};
    bool trayAnswered = true;
    // Starts from true, so the test also fails if the message never shows.
    fake.dialogs.whileShown = [&] {
        trayAnswered = fake.tray.onClick || fake.tray.onDoubleClick || fake.tray.onMouseEnter;
    };
    window.FormCreate();
    EXPECT_EQ(fake.dialogs.shown.size(), 1u);
    EXPECT_FALSE(trayAnswered);
    EXPECT_TRUE(fake.tray.onClick && fake.tray.onDoubleClick);  // back after the message
}

TEST_F(StartupTest, SafeStartOnlyWithTheFirstArgument) {
    // "-safe" as the second argument is ignored, so the stored Naplo=1 survives.
    fake.program.arguments = {"x", "-safe"};
    File("Rotapix.ini") = "[Beallitasok]\r\nNaplo=1\r\n";
    window.FormCreate();
    EXPECT_TRUE(fake.dialogs.shown.empty());
    EXPECT_TRUE(window.ocb17.Checked());
}

TEST_F(StartupTest, SplashCoversThePagesUntilTheStartTimerEndsIt) {
    fake.shell.resources["RCDATA/LOGO_2"] = test_images::EncodeJpeg(test_images::PhotoLike(88, 64));
    WriteList(1);
    File("Rotapix.ini") = "[Beallitasok]\r\nIndito kepernyo mutatasa=1\r\nLogo=1\r\n";
    // During the splash the tab row has height 0, and the logo view sits on opc1 showing the
    // resource picture, which is 88 pixels wide.
    window.FormCreate();
    EXPECT_EQ(window.opc1.TabHeight(), 0);
    EXPECT_EQ(window.SourceImageEnView.Parent(), &window.opc1);
    EXPECT_TRUE(window.SourceImageEnView.Visible());
    EXPECT_EQ(window.SourceImageEnView.PictureSize().width, 88);
    // The start timer restores the tab height to 66, hides the view, moves it to aop2 at x 794 and
    // leaves the fake clock at 500.
    window.StartTimer1.Fire();
    EXPECT_EQ(window.opc1.TabHeight(), 66);
    EXPECT_FALSE(window.SourceImageEnView.Visible());
    EXPECT_EQ(window.SourceImageEnView.Parent()->Name(), "aop2");
    EXPECT_EQ(window.SourceImageEnView.Bounds().x, 794);
    EXPECT_EQ(fake.clock.tick, 500u);
}

TEST_F(StartupTest, RestoringRunsTheHandlersOfRadioGroupsButNotOfCheckBoxes) {
    // Radio groups run their handlers when restored, so Szuro=99 becomes 13 and Elhelyezes=-4
    // becomes -1, and both are written back; the box for Naplo=5 is only checked, so the file
    // keeps 5.
    Start("Szuro=99\r\nElhelyezes=-4\r\nNaplo=5\r\nVeletlen=1\r\n");
    EXPECT_EQ(window.org3.ItemIndex(), 13);  // clamped, and stored again by its handler
    EXPECT_NE(File("Rotapix.ini").find("Szuro=13"), std::string::npos);
    EXPECT_EQ(window.org2.ItemIndex(), -1);
    EXPECT_NE(File("Rotapix.ini").find("Elhelyezes=-1"), std::string::npos);
    EXPECT_TRUE(window.ocb17.Checked());
    EXPECT_NE(File("Rotapix.ini").find("Naplo=5"), std::string::npos);  // not written again
    EXPECT_TRUE(window.ocb6.Checked());
}

TEST_F(StartupTest, CentresOnTheChosenMonitorAsIfItStartedAtTheOrigin) {
    fake.display.monitors = {{0, 0, 1280, 1024, true, "A"}, {1280, 0, 1920, 1080, false, "B"}};
    WriteList(1);
    // Monitor 1 is B, which starts at x 1280; the expected x of 473 is below that offset, so the
    // window is centred by B's size without adding B's position.
    Start("Monitor=1\r\n");
    EXPECT_EQ(window.Bounds().x, 473);
    EXPECT_EQ(window.Bounds().y, 207);
    EXPECT_TRUE(fake.application.restoreAndMinimizeRemoved);
    // A stored monitor beyond those present takes the last one.
    fake.display.monitors.pop_back();
    window.FelbontasFrissitesClick(window);
    EXPECT_EQ(window.org4.ItemIndex(), 0);
}

TEST_F(StartupTest, NoListShowsTheWindowAndSkipsTheChangeAtStart) {
    // With no list the window shows even with Foablak=0, ocb4 ends unchecked, and no wallpaper is
    // set.
    Start("Inditas=1\r\nFoablak=0\r\n");
    EXPECT_TRUE(window.Visible());
    EXPECT_FALSE(window.ocb4.Checked());
    EXPECT_TRUE(fake.desktop.wallpaperCalls.empty());
}

// A file that is gone and a file of zero bytes both fail the JPEG test.
class UnusableCurrentImageTest : public StartupTest, public testing::WithParamInterface<bool> {};

TEST_P(UnusableCurrentImageTest, IsReportedRemovedAndTheListSaved) {
    WriteList(3);
    // When true the file is emptied; when false it is removed.
    const bool zeroBytes = GetParam();
    if (zeroBytes)
        fake.files.files[Image(1)].clear();
    else
        fake.files.files.erase(Image(1));
    // Index 1 points at the unusable file; Foablak=0 and Inditas=1 would otherwise keep the window
    // hidden and change the wallpaper at start.
    Start("Jelenlegi kep index=1\r\nFoablak=0\r\nInditas=1\r\n");
    ASSERT_FALSE(fake.dialogs.shown.empty());
    EXPECT_EQ(fake.dialogs.shown.back().text,
              "The following pictures are incorrect and were removed from the list:\n" + Image(1));
    EXPECT_EQ(fake.dialogs.shown.back().icon, platform::MessageIcon::None);
    // The bad entry is dropped, leaving 2 of the 3 images.
    EXPECT_EQ(window.iemv1.ListCount(), 2);
    EXPECT_TRUE(window.Visible());
    EXPECT_TRUE(fake.desktop.wallpaperCalls.empty());  // the change at start does not run
    // Clearing and reloading shows that the shortened list was written to disk, not only kept in
    // memory.
    window.iemv1.ListClear();
    window.LoadImageListAtStart();
    EXPECT_EQ(window.iemv1.ListCount(), 2);  // saved without it
}

// Names the two cases ZeroBytes and Missing instead of numbering them.
INSTANTIATE_TEST_SUITE_P(StartupTest, UnusableCurrentImageTest, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) { return info.param ? "ZeroBytes" : "Missing"; });

TEST_F(StartupTest, IndexBeyondTheListChecksTheFirstImageAndChangesAtStart) {
    WriteList(3);
    // Index 9 with 3 images falls back to the first image, 0.jpg, which is checked and then set
    // once as wallpaper.
    Start("Jelenlegi kep index=9\r\nInditas=1\r\n");
    EXPECT_TRUE(fake.dialogs.shown.empty());
    EXPECT_EQ(window.Get<ui::Control>("Label1").Caption(), "0.jpg");
    EXPECT_EQ(fake.desktop.wallpaperCalls.size(), 1u);
    EXPECT_FALSE(window.Timer1.Enabled());  // stopped again: no timer at start
}

TEST_F(StartupTest, TimerAtStartRunsTheCountdown) {
    WriteList(2);
    // With Idozito=1 the timer keeps running after the change at start.
    Start("Idozito=1\r\nInditas=1\r\n");
    EXPECT_TRUE(window.Timer1.Enabled());
    EXPECT_EQ(fake.desktop.wallpaperCalls.size(), 1u);
}

TEST_F(StartupTest, HotkeyRegistersWithTheSystemModifiers) {
    WriteList(2);
    Start();
    // Ctrl and Alt with W reach the system as modifiers 3 and key 87, while the settings keep the
    // editor's shortcut value 49239.
    window.HotKey1.SetShortcut(ui::kShortcutCtrl | ui::kShortcutAlt | 'W');
    window.hotkeybutton1.Click();
    ASSERT_TRUE(fake.shell.registered.has_value());
    EXPECT_EQ(fake.shell.registered->modifiers, 3u);
    EXPECT_EQ(fake.shell.registered->virtualKey, 87u);
    EXPECT_EQ(fake.shell.atoms, std::vector<std::string>{"MyHotKey_1"});
    EXPECT_NE(File("Rotapix.ini").find("BillentyuParancs=49239"), std::string::npos);
    EXPECT_NE(File("Rotapix.ini").find("Billentyu=1"), std::string::npos);
    EXPECT_EQ(window.hotkeybutton1.Picture(), "HOTK2");

    // Only the registered id changes the wallpaper, and 1234 is ignored.
    window.WMHotKey(fake.shell.registered->id);
    EXPECT_EQ(fake.desktop.wallpaperCalls.size(), 1u);
    window.WMHotKey(1234);
    EXPECT_EQ(fake.desktop.wallpaperCalls.size(), 1u);

    // A second click unregisters, deletes the atom and stores Billentyu=0.
    window.hotkeybutton1.Click();
    EXPECT_FALSE(fake.shell.registered.has_value());
    EXPECT_EQ(fake.shell.deletedAtoms.size(), 1u);
    EXPECT_NE(File("Rotapix.ini").find("Billentyu=0"), std::string::npos);
    EXPECT_EQ(window.hotkeybutton1.Picture(), "HOTK1");
}

TEST_F(StartupTest, StoredHotkeyIsRegisteredAtStartAndATakenOneIsExplained) {
    fake.shell.hotkeyFree = false;
    // The stored value 16452 is registered at start as modifiers 2 with key 'D'; the taken
    // combination brings a message, and the setting stays 1.
    Start("Billentyu=1\r\nBillentyuParancs=16452\r\n");
    ASSERT_TRUE(fake.shell.registered.has_value());
    EXPECT_EQ(fake.shell.registered->modifiers, 2u);
    EXPECT_EQ(fake.shell.registered->virtualKey, 'D');
    ASSERT_FALSE(fake.dialogs.shown.empty());
    EXPECT_NE(fake.dialogs.shown[0].text.find("Ezt a billentyűkombinációt"), std::string::npos);
    EXPECT_NE(File("Rotapix.ini").find("Billentyu=1"), std::string::npos);
}

TEST_F(StartupTest, TrayClicksAndTheTaskbarButton) {
    WriteList(2);
    Start("Naplo=1\r\nNyelv=2\r\n");
    // A tray click sets the companion anchor to 1916, 1036 on the fake display.
    fake.tray.onClick();
    EXPECT_EQ(window.CompanionAnchor(), (core::ScreenPoint{1916, 1036}));

    window.Timer1.SetEnabled(true);
    window.RemainingMs = 60000;
    fake.tray.onDoubleClick();  // org5 0: change at the next tick
    // With the timer running, the remaining 60000 ms is cut to 1000.
    EXPECT_EQ(window.RemainingMs, 1000);

    // Choosing item 1 is stored at once as Dupla kattintas=1.
    window.Get<ui::RadioGroup>("org5").SetItemIndex(1);
    EXPECT_NE(File("Rotapix.ini").find("Dupla kattintas=1"), std::string::npos);
    // The window is hidden first, so the double click has to show it; the log names the tray icon
    // as sender, and new lines go on top.
    window.ElrejtAblak(nullptr);
    fake.tray.onDoubleClick();
    EXPECT_TRUE(window.Visible());
    EXPECT_NE(window.logmemo1.Lines()[0].find("Window is visible: TrayIcon1"), std::string::npos);

    // The first taskbar command hides the window and logs ApplicationEvents1 as sender, and the
    // second command shows it again.
    fake.application.onTaskbarCommand(61472);
    EXPECT_FALSE(window.Visible());
    EXPECT_NE(window.logmemo1.Lines()[0].find("Window is hide: ApplicationEvents1"), std::string::npos);
    fake.application.onTaskbarCommand(61728);
    EXPECT_TRUE(window.Visible());
}

}  // namespace
}  // namespace rotapix
