#include "companion/companion.h"

#include <gtest/gtest.h>

#include "companion/hint_form.h"
#include "part_form.h"

namespace rotapix {
namespace {

using platform::fake::FakeCompanionWindow;

// The companion part built over the image list and the selection, with the
// main window's controls it uses and the companion window's own.
class CompanionTest : public testing::Test {
protected:
    PartServices services;
    PartForm form{{"iemv1", "Label5", "pb1", "globalpb1", "Elozo1", "MasikKep1", "Label9", "KovImage1", "ocb6", "ocb17",
                   "logmemo1", "spfade", "ocb10", "ocb19", "Keveres1"}};
    ui::Timer& Timer2 = form.AddTimer("Timer2", companion::Companion::kHintPauseMs);
    ui::Timer& Timer3 = form.AddTimer("Timer3", companion::Companion::kHintHidePauseMs);
    ui::Timer& FadeTimer = form.AddTimer("FadeTimer", companion::Companion::kFadeFrameMs);
    companion::THintForm1 hint;
    base::EventLog log = services.MakeEventLog(form);
    library::ImageList list = services.MakeImageList(form, log);
    PartFacts facts{form};
    library::NextImagePreview preview = services.MakeNextImagePreview(form);
    wallpaper::Selection selection = services.MakeSelection(form, list, preview, facts, log);
    FakeCompanionWindow& window = services.fake.companionWindow;
    companion::Companion part{
        shell::CompanionPartControlsIn(form, hint),
        list,
        selection,
        facts,
        facts,
        companion::CompanionServices{window, services.fake.shell, services.fake.files, services.fake.dialogs,
                                     services.fake.workingSet, services.fake.application, services.fake.locale,
                                     services.fake.clock},
        services.settings,
        services.language};
    ui::Button& MasikKep1 = form.Get<ui::Button>("MasikKep1");

    void SetUp() override {
        services.language.Set(core::Language::English);
        Timer2.onTimer = [this](ui::Control& sender) { part.Timer2Timer(sender); };
        Timer3.onTimer = [this](ui::Control& sender) { part.Timer3Timer(sender); };
        FadeTimer.onTimer = [this](ui::Control& sender) { part.FadeTimerTimer(sender); };
        MasikKep1.onClick = [this](ui::Control& sender) { selection.Kovetkezo1(sender); };
        part.onNextImageDeleted = [this] { selection.Kovetkezo1(MasikKep1); };
        selection.onCompanionPreview = [this](const std::string& path) { part.ShowNextImage(path); };
        form.Get<ui::SpinEdit>("spfade").SetValue(20);
    }

    // Images 0 to count - 1, the first one the next image.
    void Load(int count) {
        std::vector<std::string> paths;
        for (int i = 0; i < count; ++i) paths.push_back(Image(i));
        services.WriteList(paths);
        list.LoadListFile();
        selection.RestoreAtStart(form, 0, 0);
    }
    static std::string Image(int i) { return "C:\\img\\" + std::to_string(i) + ".jpg"; }

    // The last `count` opacities set.
    std::vector<int> LastOpacities(size_t count) const {
        const auto& all = window.opacities;
        return {all.end() - static_cast<std::ptrdiff_t>(std::min(count, all.size())), all.end()};
    }
    // The fade under way to its end, a frame every millisecond, so that
    // every step shows.
    void FinishFade() {
        for (int frames = 0; FadeTimer.Enabled() && frames < 10000; ++frames) {
            services.fake.clock.tick += 1;
            FadeTimer.Fire();
        }
    }
    // The time passes, and a frame shows.
    void Frame(uint32_t ms) {
        services.fake.clock.tick += ms;
        FadeTimer.Fire();
    }
    // The mouse rests on the tray icon for the show delay; the window fades in.
    void Hover() {
        part.TrayIcon1MouseEnter();
        Timer2.Fire();
        FinishFade();
    }
    // The hide delay runs out; the window fades out.
    void Hide() {
        Timer3.Fire();
        FinishFade();
    }
};

// 0, 12, 25, ... 242, 255: the target times the step over the steps,
// truncated.
std::vector<int> FadeSteps(int target, int steps) {
    std::vector<int> opacities;
    for (int a = 0; a <= steps; ++a) opacities.push_back(target * a / steps);
    return opacities;
}

TEST_F(CompanionTest, TheWindowSitsFourPixelsFromTheTaskbarInTheTrayCorner) {
    struct Case {
        const char* name;
        core::geometry::TaskbarEdge edge;
        core::geometry::ScreenRect taskbar;
        core::geometry::PixelSize outer;  // the window as the screen's scale makes it
        core::geometry::ScreenRect expected;
    };
    const Case cases[] = {
        {"bottom of 1280 x 1024",
         core::geometry::TaskbarEdge::Bottom,
         {0, 984, 1280, 1024},
         {216, 202},
         {1060, 778, 1276, 980}},
        {"left, 60 wide", core::geometry::TaskbarEdge::Left, {0, 0, 60, 1024}, {216, 202}, {64, 818, 280, 1020}},
        {"top, 40 high", core::geometry::TaskbarEdge::Top, {0, 0, 1280, 40}, {216, 202}, {1060, 44, 1276, 246}},
        {"right, 60 wide",
         core::geometry::TaskbarEdge::Right,
         {1220, 0, 1280, 1024},
         {216, 202},
         {1000, 818, 1216, 1020}},
        {"bottom at 125 %",
         core::geometry::TaskbarEdge::Bottom,
         {0, 1030, 1600, 1080},
         {269, 245},
         {1327, 781, 1596, 1026}},
        {"left at 150 %", core::geometry::TaskbarEdge::Left, {0, 0, 90, 1440}, {321, 290}, {94, 1146, 415, 1436}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        window.size = c.outer;
        services.fake.shell.taskbar = platform::TaskbarPosition{c.edge, c.taskbar};
        part.ShowAtOnce();
        FinishFade();
        const core::geometry::ScreenRect shown = window.Bounds();
        EXPECT_EQ(shown.left, c.expected.left);
        EXPECT_EQ(shown.top, c.expected.top);
        EXPECT_EQ(shown.right, c.expected.right);
        EXPECT_EQ(shown.bottom, c.expected.bottom);
        EXPECT_TRUE(hint.Visible());
        Hide();
        EXPECT_FALSE(hint.Visible());
    }
}

// The preview holds the pixels it shows on the screen: more of them on a
// scaled screen, so the picture stays sharp.
TEST_F(CompanionTest, ThePreviewHoldsThePixelsOfItsBoxOnTheScreen) {
    services.fake.files.files["C:\\img\\wide.jpg"] = test_images::EncodeJpeg(test_images::PhotoLike(640, 400));
    const struct {
        int dpi;
        core::imaging::Size pixels;
    } cases[] = {{96, {206, 129}}, {120, {258, 161}}, {144, {310, 194}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dpi);
        hint.SetDpi(c.dpi);
        part.ShowNextImage("C:\\img\\wide.jpg");
        EXPECT_EQ(hint.Get<ui::Picture>("KovImage1").Pixels().Dimensions(), c.pixels);
    }
}

TEST_F(CompanionTest, AHoverShorterThanTheDelayShowsNothingAndAClickShowsAtOnce) {
    part.TrayIcon1MouseEnter();
    EXPECT_TRUE(Timer2.Enabled());
    EXPECT_EQ(Timer2.Interval(), 500);
    EXPECT_EQ(part.CompanionAnchor(), (core::geometry::ScreenPoint{1916, 1036}));
    part.TrayIcon1MouseExit();
    EXPECT_FALSE(Timer2.Enabled());
    Timer2.Fire();  // too late: stopped
    EXPECT_FALSE(hint.Visible());

    part.TrayIcon1MouseEnter();
    part.ShowAtOnce();
    FinishFade();
    EXPECT_FALSE(Timer2.Enabled());
    EXPECT_TRUE(hint.Visible());
    EXPECT_EQ(part.ShownAnchor(), part.CompanionAnchor());
    // Shown: a new hover or click at the same anchor changes nothing.
    const size_t opacities = window.opacities.size();
    Hover();
    part.ShowAtOnce();
    EXPECT_EQ(window.opacities.size(), opacities);
}

TEST_F(CompanionTest, NoTaskbarPositionShowsNothing) {
    services.fake.shell.taskbar.reset();
    part.TrayIcon1MouseEnter();
    EXPECT_FALSE(Timer2.Enabled());
    part.ShowAtOnce();
    EXPECT_FALSE(hint.Visible());
}

TEST_F(CompanionTest, FadesRunEveryStepUpAndDownWithoutTakingTheForeground) {
    struct Case {
        const char* name;
        int stored;
    };
    for (const Case& c : {Case{"opaque", 255}, Case{"transparent", 0}, Case{"half", 128}}) {
        SCOPED_TRACE(c.name);
        services.settings.Write(base::keys::kCompanionOpacity, c.stored);
        window.steps.clear();
        Hover();
        EXPECT_EQ(LastOpacities(21), FadeSteps(c.stored, 20));
        EXPECT_EQ(std::count(window.steps.begin(), window.steps.end(), "repaint"), 21);
        EXPECT_EQ(hint.Get<ui::TrackBar>("trb1").Position(), c.stored);
        EXPECT_TRUE(Timer3.Enabled());
        EXPECT_EQ(services.fake.workingSet.trims.back(), 10u);

        Hide();
        std::vector<int> down = FadeSteps(c.stored, 20);
        std::reverse(down.begin(), down.end());
        EXPECT_EQ(LastOpacities(21), down);
        EXPECT_FALSE(hint.Visible());
        EXPECT_EQ(part.ShownAnchor(), (core::geometry::ScreenPoint{-1, -1}));
        // The hide's trim, then the fade's own at its end.
        EXPECT_EQ(services.fake.workingSet.trims.back(), 10u);
        EXPECT_EQ(services.fake.workingSet.trims[services.fake.workingSet.trims.size() - 2], 0u);
    }
    // Nothing in this test took the foreground from the program in front.
    EXPECT_EQ(window.foreground, 0x10u);
}

// "Hint speed" is the fade's length in milliseconds: each frame shows the
// step its time has reached, and the program goes on between the frames.
TEST_F(CompanionTest, AFadeLastsItsStepsInMillisecondsAndTheProgramAnswersMeanwhile) {
    form.Get<ui::SpinEdit>("spfade").SetValue(820);
    part.TrayIcon1MouseEnter();
    Timer2.Fire();
    EXPECT_TRUE(hint.Visible());
    EXPECT_EQ(window.Opacity(), 0);
    EXPECT_TRUE(FadeTimer.Enabled());
    EXPECT_FALSE(Timer3.Enabled());
    Frame(15);
    EXPECT_EQ(window.Opacity(), 255 * 15 / 820);
    // The cursor elsewhere: the hide countdown waits for the fade's end.
    part.ApplicationEvents1Message({0, 0});
    EXPECT_FALSE(Timer3.Enabled());
    Frame(395);
    EXPECT_EQ(window.Opacity(), 127);
    Frame(409);
    EXPECT_EQ(window.Opacity(), 254);
    EXPECT_TRUE(FadeTimer.Enabled());
    Frame(1);
    EXPECT_EQ(window.Opacity(), 255);
    EXPECT_FALSE(FadeTimer.Enabled());
    EXPECT_TRUE(Timer3.Enabled());
    EXPECT_EQ(Timer3.Interval(), 1500);

    // A late frame skips steps, not time.
    Timer3.Fire();
    EXPECT_TRUE(hint.Visible());
    Frame(2000);
    EXPECT_EQ(window.Opacity(), 0);
    EXPECT_FALSE(hint.Visible());
}

// A hide during the fade-in fades out from the opacity reached; a show
// during the fade-out fades in again, and the window stays.
TEST_F(CompanionTest, ANewFadeTakesOverFromOneUnderWay) {
    form.Get<ui::SpinEdit>("spfade").SetValue(820);
    part.ShowAtOnce();
    Frame(410);
    part.FormClose();
    EXPECT_EQ(window.Opacity(), 127);
    Frame(410);
    EXPECT_EQ(window.Opacity(), 127 * 410 / 820);
    EXPECT_TRUE(hint.Visible());

    part.ShowAtOnce();
    FinishFade();
    EXPECT_TRUE(hint.Visible());
    EXPECT_EQ(window.Opacity(), 255);
    EXPECT_TRUE(Timer3.Enabled());
}

TEST_F(CompanionTest, TheForegroundGoesBackToTheWindowThatHadIt) {
    // Showing activates the window, as the system may do.
    window.whilePlacedOnTop = [this] { window.foreground = FakeCompanionWindow::kSelf; };
    Hover();
    EXPECT_EQ(window.foreground, 0x10u);
    EXPECT_NE(std::find(window.steps.begin(), window.steps.end(), "foreground 16"), window.steps.end());

    // Meanwhile the user went to another program: the fade-out leaves it there.
    window.whilePlacedOnTop = nullptr;
    window.foreground = 0x20;
    window.steps.clear();
    Hide();
    EXPECT_EQ(window.foreground, 0x20u);
    EXPECT_EQ(std::count_if(window.steps.begin(), window.steps.end(),
                            [](const std::string& step) { return step.rfind("foreground", 0) == 0; }),
              0);
}

TEST_F(CompanionTest, TheCursorKeepsTheWindowAndItsLeavingHidesIt) {
    Hover();
    const core::geometry::ScreenRect r = window.Bounds();
    part.ApplicationEvents1Message({r.left, r.top});
    EXPECT_FALSE(Timer3.Enabled());
    part.ApplicationEvents1Message({r.right - 1, r.bottom - 1});
    EXPECT_FALSE(Timer3.Enabled());

    // The right and bottom edges are outside.
    part.ApplicationEvents1Message({r.right, r.bottom - 1});
    EXPECT_TRUE(Timer3.Enabled());
    EXPECT_EQ(Timer3.Interval(), 1500);
    part.ApplicationEvents1Message({0, 0});
    EXPECT_EQ(Timer3.Interval(), 1500);

    // Fading out, it is hiding already: the cursor outside starts no new
    // hide, which would keep the next show from happening.
    Timer3.Fire();
    part.ApplicationEvents1Message({0, 0});
    EXPECT_FALSE(Timer3.Enabled());
    FinishFade();
    EXPECT_FALSE(hint.Visible());
    // Hidden, the cursor anywhere starts nothing.
    part.ApplicationEvents1Message({0, 0});
    EXPECT_FALSE(Timer3.Enabled());
}

TEST_F(CompanionTest, ANewPictureStaysASecondLongerBeforeTheCursorMoves) {
    Load(3);
    Hover();
    EXPECT_EQ(Timer3.Interval(), 3500);
    EXPECT_EQ(hint.Get<ui::Picture>("KovImage1").PictureSize(), (core::imaging::Size{32, 24}));
    EXPECT_TRUE(hint.Get<ui::Picture>("KovImage1").Visible());
    Hide();
    Hover();
    EXPECT_EQ(Timer3.Interval(), 2500);  // the same picture
    Hide();

    // Next from the window: the picture shown is the new next image's.
    hint.Get<ui::Button>("Masik1").onClick = [this](ui::Control& sender) { part.Masik1Click(sender); };
    std::string asked;
    part.onNext = [&](ui::Control& sender) {
        asked = sender.Name();
        selection.Kovetkezo1(sender);
    };
    hint.Get<ui::Button>("Masik1").Click();
    EXPECT_EQ(asked, "Masik1");
    Hover();
    EXPECT_EQ(Timer3.Interval(), 2500);
}

TEST_F(CompanionTest, TheCloseBoxFadesOutAndTheNextHoverShowsAgain) {
    Hover();
    part.FormClose();
    FinishFade();
    EXPECT_FALSE(hint.Visible());
    EXPECT_FALSE(Timer3.Enabled());
    EXPECT_EQ(window.opacities.back(), 0);
    Hover();
    EXPECT_TRUE(hint.Visible());
}

TEST_F(CompanionTest, DeletingAsksAndOnYesRemovesTheNextImageEverywhere) {
    Load(3);
    Hover();
    const std::string before = services.File("lista.bin");
    services.fake.dialogs.answer = platform::MessageResult::No;
    part.Delete1Click(hint.Get<ui::Button>("Delete1"));
    ASSERT_EQ(services.fake.dialogs.shown.size(), 1u);
    EXPECT_EQ(services.fake.dialogs.shown[0].caption, "Figyelmezetés");
    EXPECT_EQ(services.fake.dialogs.shown[0].text,
              "Are you sure, it permanently deletes the selected file:\n" + Image(0));
    EXPECT_EQ(services.fake.dialogs.shown[0].buttons, platform::MessageButtons::YesNoDefaultNo);
    EXPECT_TRUE(services.fake.files.FileExists(Image(0)));
    EXPECT_EQ(list.Count(), 3);
    EXPECT_EQ(services.File("lista.bin"), before);

    services.fake.dialogs.answer = platform::MessageResult::Yes;
    services.fake.dialogs.whileShown = [this] { EXPECT_TRUE(hint.Enabled()); };
    part.Delete1Click(hint.Get<ui::Button>("Delete1"));
    EXPECT_FALSE(services.fake.files.FileExists(Image(0)));
    EXPECT_EQ(list.Count(), 2);
    EXPECT_EQ(form.Get<ui::Control>("Label5").Caption(), "2");
    // Saved without compression, then the next image chosen anew.
    EXPECT_EQ(services.File("lista.bin")[18], '\0');
    EXPECT_EQ(list.FileName(selection.NextImageIndex()), Image(2));
    EXPECT_TRUE(hint.Enabled());
}

TEST_F(CompanionTest, TheItemAskedAboutIsTheOneRemovedEvenIfTheNextImageMovedOn) {
    Load(3);
    services.fake.dialogs.answer = platform::MessageResult::Yes;
    // A countdown tick chooses the next image while the question waits.
    services.fake.dialogs.whileShown = [this] { MasikKep1.Click(); };
    part.Delete1Click(hint.Get<ui::Button>("Delete1"));
    EXPECT_FALSE(services.fake.files.FileExists(Image(0)));
    EXPECT_EQ(list.FileName(0), Image(1));
    EXPECT_EQ(list.FileName(1), Image(2));
}

TEST_F(CompanionTest, WithoutANextImageNothingIsAsked) {
    part.Delete1Click(hint.Get<ui::Button>("Delete1"));
    EXPECT_TRUE(services.fake.dialogs.shown.empty());
}

TEST_F(CompanionTest, TheButtonsAskTheMainWindow) {
    Load(3);
    std::vector<std::string> asked;
    part.onShowMainWindow = [&](ui::Control& sender) { asked.push_back("show " + sender.Name()); };
    part.onChangeNow = [&](ui::Control& sender) { asked.push_back("change " + sender.Name()); };
    part.onPrevious = [&] { asked.push_back("previous Elozo1"); };

    part.Beallitas1Click(hint.Get<ui::Button>("Beallitas1"));
    EXPECT_TRUE(window.steps.empty());  // hidden: no focus
    Hover();
    window.steps.clear();
    part.Beallitas1Click(hint.Get<ui::Button>("Beallitas1"));
    EXPECT_EQ(window.steps, std::vector<std::string>{"focus"});
    part.HintValt1Click(hint.Get<ui::Button>("HintValt1"));
    part.Elozo1Click(hint.Get<ui::Button>("Elozo1"));
    EXPECT_EQ(asked,
              (std::vector<std::string>{"show Beallitas1", "show Beallitas1", "change HintValt1", "previous Elozo1"}));
    part.Kilepes1Click(hint.Get<ui::Button>("Kilepes1"));
    EXPECT_TRUE(services.fake.application.terminated);
}

TEST_F(CompanionTest, TheSliderSwapsWithTheButtonsAndSetsTheStoredOpacity) {
    auto& trb1 = hint.Get<ui::TrackBar>("trb1");
    auto& panel1 = hint.Get<ui::Control>("panel1");
    trb1.onChange = [this](ui::Control& sender) { part.trb1Change(sender); };
    Hover();
    EXPECT_FALSE(trb1.Visible());
    part.Label3Click(hint.Get<ui::Control>("Label3"));
    EXPECT_TRUE(trb1.Visible());
    EXPECT_FALSE(panel1.Visible());
    trb1.SetPosition(100);
    EXPECT_EQ(window.Opacity(), 100);
    EXPECT_NE(services.File("Rotapix.ini").find("Atlatszosag=100"), std::string::npos);
    part.Label3Click(hint.Get<ui::Control>("Label3"));
    EXPECT_FALSE(trb1.Visible());
    EXPECT_TRUE(panel1.Visible());

    // The fade-out puts the buttons back; the next show fades in to 100.
    part.Label3Click(hint.Get<ui::Control>("Label3"));
    Hide();
    EXPECT_FALSE(trb1.Visible());
    EXPECT_TRUE(panel1.Visible());
    Hover();
    EXPECT_EQ(window.Opacity(), 100);
}

TEST_F(CompanionTest, TheTipsSwitchCoversEveryPictureButtonAndTheTaskbar) {
    std::vector<bool> taskbar;
    part.onHintsShown = [&](bool shown) { taskbar.push_back(shown); };
    auto& ocb10 = form.Get<ui::CheckBox>("ocb10");
    ocb10.onClick = [this](ui::Control& sender) { part.ocb10Click(sender); };
    ocb10.Toggle();
    EXPECT_NE(services.File("Rotapix.ini").find("Hint kikapcsolasa=1"), std::string::npos);
    EXPECT_FALSE(form.Get<ui::Control>("Keveres1").ShowHint());
    EXPECT_FALSE(hint.Get<ui::Control>("Kilepes1").ShowHint());
    EXPECT_TRUE(form.Get<ui::Control>("MasikKep1").ShowHint());  // a push button keeps its tip
    ocb10.Toggle();
    EXPECT_TRUE(form.Get<ui::Control>("Keveres1").ShowHint());
    EXPECT_TRUE(hint.Get<ui::Control>("Kilepes1").ShowHint());
    EXPECT_EQ(taskbar, (std::vector<bool>{false, true}));
}

TEST_F(CompanionTest, TheFadeSpeedIsStoredAndTheTitleShowsTheMemoryWhileShown) {
    form.Get<ui::SpinEdit>("spfade").onChange = [this](ui::Control& sender) { part.spfadeChange(sender); };
    form.Get<ui::SpinEdit>("spfade").SetValue(1020);
    EXPECT_NE(services.File("Rotapix.ini").find("Kisablak sebesseg=1020"), std::string::npos);

    part.ShowMemoryUse();
    EXPECT_EQ(hint.Caption(), "");
    Hover();
    part.ShowMemoryUse();
    EXPECT_EQ(hint.Caption(), "Rotapix: 12 056 KByte");  // 12 345 678 bytes
}

TEST_F(CompanionTest, AWindowNotInTheThemesColoursAsksForTheThemeAtItsShow) {
    std::vector<std::string> asked;
    part.onThemeNeeded = [&](ui::Control& sender) {
        asked.push_back(sender.Name());
        hint.SetBackground({0, core::ColoursOf(core::ThemePreset::Office2003Blue).pageEnd});
    };
    Hover();
    Hide();
    hint.SetBackground({core::ColoursOf(core::ThemePreset::Office2003Blue).pageEnd, 0});
    Hover();
    EXPECT_EQ(asked, std::vector<std::string>{"Timer2"});
    // At the end of the fade-in the button bar takes the page colour.
    EXPECT_EQ(hint.Get<ui::Control>("panel1").Background()->colour,
              core::ColoursOf(core::ThemePreset::Office2003Blue).page);
}

}  // namespace
}  // namespace rotapix
