/*
 * Checks the main window through the shared window fixture: each test sets up the fake platform,
 * starts the window with optional settings text, then reads named controls, the companion window,
 * the settings file and the fake's records. The settings file is compared byte for byte, so the
 * tests also pin down which steps write it during start-up, language switches and option changes.
 * The tests cover the start-up language, retranslation, the event log, hiding and showing, closing
 * and a refused settings write.
 */
#include "core/app_error.h"
#include "window_fixture.h"

namespace rotapix {
namespace {

class MainWindowTest : public WindowFixture {
protected:
    // Joins the fixture's folder with the settings file name; the refused-write test adds this
    // path to the fake's read-only set.
    const std::string iniPath = folder + "Rotapix.ini";
    // Reads the settings file as the fake file system holds it, so tests see exactly what was
    // written.
    std::string Ini() { return File("Rotapix.ini"); }
};

TEST_F(MainWindowTest, FirstStartShowsTheWindowInTheSystemLanguage) {
    // No language is stored, so the start takes the system's; the expected file shows it stored
    // back as Nyelv=1.
    fake.locale.systemLanguage = 1038;
    Start();
    EXPECT_TRUE(window.Visible());
    // The start timer is off once Start returns, so the start sequence has finished before any
    // check.
    EXPECT_FALSE(window.Get<ui::Timer>("StartTimer1").Enabled());
    EXPECT_EQ(window.ActiveLanguage(), core::Language::Hungarian);
    EXPECT_EQ(window.Caption(), "Orvani 2026.12.12.1");
    EXPECT_EQ(fake.application.title, "Orvani");
    EXPECT_EQ(window.Get<ui::CheckBox>("ocb17").Caption(), "Események naplózása");
    // Radio groups whose stored index differs from the design store it
    // again; the theme and priority steps store theirs.
    EXPECT_EQ(Ini(), "[Beallitasok]\r\nTema=0\r\nSzuro=10\r\nPrioritas=1\r\nMonitor=0\r\nNyelv=1\r\n");
    EXPECT_EQ(window.Get<ui::PageControl>("opc1").ActivePage()->Name(), "aop2");
}

TEST_F(MainWindowTest, StoredLanguageWinsOverTheSystemOne) {
    fake.locale.systemLanguage = 1038;
    // The stored Nyelv=2 gives English even though the system language is the one that gave
    // Hungarian in the test above.
    Start("Nyelv=2\r\n");
    EXPECT_EQ(window.ActiveLanguage(), core::Language::English);
}

TEST_F(MainWindowTest, LanguageSwitchRetranslatesBothWindowsAndKeepsRunTimeTexts) {
    // Logging is on here, so the line written below lands in the log memo before the switch.
    Start("Naplo=1\r\n");
    window.eventLog.WriteLogLine("before");
    auto& url = window.Get<ui::Edit>("Url1");
    url.SetText("http://example.invalid/");
    // Texts set at run time must survive the switch; only designed texts are translated.
    window.Get<ui::Control>("Label5").SetCaption("3");  // a count written at run time
    const auto linesBefore = window.Get<ui::Memo>("logmemo1").Lines();

    // Item 0 gives Hungarian and stores Nyelv=1; item 1 below gives English and Nyelv=2, so the
    // stored value is the item index plus one.
    window.Get<ui::ComboBox>("cbnyelv1").Select(0);
    EXPECT_EQ(window.Get<ui::CheckBox>("ocb17").Caption(), "Események naplózása");
    EXPECT_EQ(window.Get<ui::Page>("aop1").Caption(), "Program Beállítások");
    EXPECT_EQ(window.Get<ui::Button>("ValtKovetkezo1").Hint(), "Váltás a következő képre");
    // The companion window is retranslated too, not only the main one.
    EXPECT_EQ(companion.Get<ui::Control>("Kilepes1").Hint(), "Kilépés a programból");
    EXPECT_EQ(window.Caption(), "Orvani 2026.12.12.1");
    EXPECT_NE(Ini().find("Nyelv=1"), std::string::npos);

    window.Get<ui::ComboBox>("cbnyelv1").Select(1);
    EXPECT_EQ(window.Get<ui::CheckBox>("ocb17").Caption(), "Event logging");
    EXPECT_EQ(companion.Get<ui::Control>("Kilepes1").Hint(), "Application Terminate");
    EXPECT_NE(Ini().find("Nyelv=2"), std::string::npos);
    EXPECT_EQ(window.Get<ui::Memo>("logmemo1").Lines(), linesBefore);
    EXPECT_EQ(url.Text(), "http://example.invalid/");
    EXPECT_EQ(window.Get<ui::Control>("Label5").Caption(), "3");
    EXPECT_EQ(window.Get<ui::Control>("Label1").Caption(), "File name");  // still the designed text
    EXPECT_TRUE(window.Get<ui::Memo>("VerzioMemo").WordWrap());
}

// With logging off, the first hide writes nothing; after the toggle, each show and hide adds a
// line at index 0.
TEST_F(MainWindowTest, LogLinesOnlyWhileLoggingIsOnNewestFirst) {
    Start();
    window.ElrejtAblak(nullptr);
    EXPECT_TRUE(window.Get<ui::Memo>("logmemo1").Lines().empty());

    window.Get<ui::CheckBox>("ocb17").Toggle();
    // The toggle stores the option at once.
    EXPECT_NE(Ini().find("Naplo=1"), std::string::npos);
    window.FelfedAblak(nullptr);
    // At midnight the newer line carries only the date, while the earlier line keeps its full
    // time.
    fake.clock.now = {2026, 12, 13, 0, 0, 0, 0};
    window.ElrejtAblak(nullptr);
    ASSERT_EQ(window.Get<ui::Memo>("logmemo1").Lines().size(), 2u);
    EXPECT_EQ(window.Get<ui::Memo>("logmemo1").Lines()[0], "2026. 12. 13. - Window is hide: System command");
    EXPECT_EQ(window.Get<ui::Memo>("logmemo1").Lines()[1], "2026. 12. 12. 13:45:30 - Window is visible: Double start");
}

TEST_F(MainWindowTest, SecondStartShowsTheHiddenWindow) {
    Start("Naplo=1\r\nNyelv=1\r\n");
    // A handled minimise returns 0 and also removes the taskbar button.
    EXPECT_EQ(window.WMSyscommand(61472), 0u);  // minimise hides
    EXPECT_FALSE(window.Visible());
    EXPECT_FALSE(fake.application.taskbarButton);
    // Showing again brings back the taskbar button and asks for the foreground; the log lines are
    // Hungarian because Nyelv=1.
    window.RestoreRequest();
    EXPECT_TRUE(window.Visible());
    EXPECT_TRUE(fake.application.taskbarButton);
    EXPECT_GT(fake.application.foregroundRequests, 0);
    EXPECT_EQ(window.Get<ui::Memo>("logmemo1").Lines()[0], "2026. 12. 12. 13:45:30 - Ablak látható: Duplaindítás");
    EXPECT_EQ(window.Get<ui::Memo>("logmemo1").Lines()[1], "2026. 12. 12. 13:45:30 - Ablak elrejtve: Rendszerparancs");
}

TEST_F(MainWindowTest, CloseEndsTheProgramOrHidesByOption) {
    // The stored option checks ocb14, so the close command hides the window and returns 0.
    Start("Program bezaras=1\r\n");
    EXPECT_EQ(window.WMSyscommand(61536), 0u);
    EXPECT_FALSE(window.Visible());
    EXPECT_FALSE(fake.application.terminated);
    window.Get<ui::CheckBox>("ocb14").SetChecked(false);
    // With ocb14 cleared, the command comes back unchanged and the application ends.
    EXPECT_EQ(window.WMSyscommand(61536), 61536u);
    EXPECT_TRUE(fake.application.terminated);
}

TEST_F(MainWindowTest, RefusedSettingsWriteRaisesAndTheOptionStays) {
    Start("Nyelv=2\r\n");
    const std::string before = Ini();
    // From here every write to the settings file is refused.
    fake.files.readOnly.insert(iniPath);
    try {
        window.Get<ui::CheckBox>("ocb17").Toggle();
        FAIL() << "no error";
    } catch (const core::AppError& error) {
        EXPECT_EQ(std::string(error.what()), "Unable to write to " + iniPath);
    }
    // The check box stays checked after the failed write, while the file keeps its earlier bytes.
    EXPECT_TRUE(window.Get<ui::CheckBox>("ocb17").Checked());
    EXPECT_EQ(Ini(), before);
}

}  // namespace
}  // namespace rotapix
