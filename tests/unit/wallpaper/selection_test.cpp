/*
 * Tests the selection and the countdown inside the whole main window, started from a written list
 * and settings text. The tests press buttons, fire timers and set the time picker, then check
 * positions, the shuffled order, the wallpaper calls and the ini and list files written back.
 * Start writes count images before the window starts, so every test begins with the list already
 * in place.
 */
#include <set>

#include "window_fixture.h"

namespace rotapix {
namespace {

class SelectionTest : public WindowFixture {
protected:
    void Start(int count, const std::string& settings = {}) {
        WriteList(count);
        WindowFixture::Start("Effekt=17\r\n" + settings);
    }
    ui::Button& Button(const char* name) { return window.Get<ui::Button>(name); }
};

// Each case is count, saved index and expected position: 7 of 20 is kept, 7 of 5 is past the end
// and wraps to 0, and 0 stays 0.
TEST_F(SelectionTest, StartUpKeepsOrWrapsTheSavedPosition) {
    struct Case {
        int count, saved, position;
    } cases[] = {{20, 7, 7}, {5, 7, 0}, {20, 0, 0}};
    for (const Case& c : cases) {
        // Each case gets its own fake platform and window, so no files or settings carry over from
        // the previous case.
        platform::fake::FakePlatform local;
        shell::TRotapix1 w(local.platform);
        core::listfile::ListFile list;
        for (int i = 0; i < c.count; ++i) {
            core::listfile::ListItem item;
            item.SetPathUtf8(Image(i));
            list.items.push_back(item);
        }
        local.files.files[folder + "lista.bin"] = core::listfile::WriteListFile(list, true);
        local.files.files[folder + "Rotapix.ini"] =
            "[Beallitasok]\r\nGlobal kep index=" + std::to_string(c.saved) + "\r\n";
        w.FormCreate();
        EXPECT_EQ(w.selection.OrderPosition(), c.position) << c.count << " " << c.saved;
        EXPECT_EQ(w.selection.NextImageIndex(), c.position);
        EXPECT_EQ(w.Get<ui::ProgressBar>("globalpb1").DisplayText(),
                  std::to_string(c.position + 1) + " / " + std::to_string(c.count));
        // Previous may be enabled only away from position 0.
        EXPECT_FALSE(w.Get<ui::Button>("Elozo1").Enabled() && c.position == 0);
    }
}

// Without random play the order follows the list. Three images: Next goes 0 to 1, Previous back to
// 0 with the same order, two Nexts reach image 2, and a third wraps to position 0 as a new cycle
// with an empty history.
TEST_F(SelectionTest, NextWrapsAndReshufflesPreviousDoesNot) {
    Start(3);
    EXPECT_EQ(window.selection.OrderPosition(), 0);
    Button("MasikKep1").Click();
    EXPECT_EQ(window.selection.OrderPosition(), 1);
    EXPECT_TRUE(window.Get<ui::Button>("Elozo1").Enabled());
    const auto order = window.selection.RandomOrder();
    Button("Elozo1").Click();
    EXPECT_EQ(window.selection.OrderPosition(), 0);
    EXPECT_EQ(window.selection.RandomOrder(), order);  // no new cycle through Previous
    EXPECT_FALSE(window.Get<ui::Button>("Elozo1").Enabled());
    Button("MasikKep1").Click();
    Button("MasikKep1").Click();
    EXPECT_EQ(window.selection.NextImageIndex(), 2);
    Button("MasikKep1").Click();
    EXPECT_EQ(window.selection.OrderPosition(), 0);  // wrapped: a new cycle
    EXPECT_TRUE(window.selection.ShownHistory().empty());
    EXPECT_GE(fake.workingSet.trims.size(), 3u);
    EXPECT_EQ(fake.files.files[folder + "listakep.bin"].size() > 0, true);
}

// With one image every Next wraps at once, so both the position and the index stay 0.
TEST_F(SelectionTest, OneImageIsAlwaysNext) {
    Start(1);
    for (int i = 0; i < 3; ++i) {
        Button("MasikKep1").Click();
        EXPECT_EQ(window.selection.NextImageIndex(), 0);
        EXPECT_EQ(window.selection.OrderPosition(), 0);
    }
}

// Without random play, choosing image 4 as next puts the position at 4 as well.
TEST_F(SelectionTest, ChoosingImageKAsNext) {
    Start(6);
    window.Get<ui::ThumbnailView>("iemv1").ListSelect(4);
    Button("EzlegyenaKovetkezo").Click();
    EXPECT_EQ(window.selection.OrderPosition(), 4);
    EXPECT_EQ(window.selection.NextImageIndex(), 4);
    // With random play the position of k in the shuffled order is taken.
    window.Get<ui::CheckBox>("ocb6").SetChecked(true);
    window.Get<ui::ThumbnailView>("iemv1").ListSelect(2);
    Button("Label3").Click();
    // The check accepts either outcome: image 2 is next, or the new shuffled order begins with it.
    EXPECT_EQ(window.selection.NextImageIndex() == 2 || window.selection.RandomOrder()[0] == "2", true);
}

// Seven changes per cycle must show each of the seven images exactly once; a multiset also catches
// repeats.
TEST_F(SelectionTest, RandomPlayShowsEveryImageOncePerCycle) {
    Start(7, "Veletlen=1\r\n");
    for (int cycle = 0; cycle < 3; ++cycle) {
        std::multiset<int> seen;
        for (int i = 0; i < 7; ++i) {
            seen.insert(window.selection.NextImageIndex());
            Button("ValtKovetkezo1").Click();
        }
        EXPECT_EQ(seen, (std::multiset<int>{0, 1, 2, 3, 4, 5, 6})) << "cycle " << cycle;
    }
}

// Two images: without the rule, about every other new cycle would begin
// with the image just shown.
TEST_F(SelectionTest, ANewShuffleNeverBeginsWithTheImageShownLast) {
    Start(2, "Veletlen=1\r\n");
    int shown = -1;
    for (int change = 0; change < 40; ++change) {
        fake.clock.tick += 977;  // every shuffle draws from another seed
        const int next = window.selection.NextImageIndex();
        // With two images the rule forces the images to alternate, so no change repeats the one
        // before it.
        EXPECT_NE(next, shown) << "change " << change;
        Button("ValtKovetkezo1").Click();
        shown = next;
    }
    // Each of the forty changes applies a wallpaper.
    EXPECT_EQ(fake.desktop.wallpaperCalls.size(), 40u);
}

// Next pressed past the end of the order: the wallpaper (still image 1)
// does not come first either.
TEST_F(SelectionTest, ANewShuffleAfterNextKeepsTheWallpaperOffItsFront) {
    // Jelenlegi kep index=1 makes image 1 the wallpaper, and Next only moves the choice without
    // applying it, so the wallpaper stays image 1; whenever a new order begins, its front must
    // therefore be image 0.
    Start(2, "Veletlen=1\r\nJelenlegi kep index=1\r\n");
    for (int press = 0; press < 40; ++press) {
        fake.clock.tick += 977;
        Button("MasikKep1").Click();
        if (window.selection.OrderPosition() == 0) {
            EXPECT_EQ(window.selection.NextImageIndex(), 0) << press;
        }
    }
}

// The timer is switched on by hand first, so the test shows that the empty list is what stops it.
TEST_F(SelectionTest, EmptyListStopsTheTimerAndSaysSo) {
    Start(0);
    window.Get<ui::Timer>("Timer1").SetEnabled(true);
    window.selection.MasikKep1Click(window.Get<ui::Button>("MasikKep1"));
    EXPECT_FALSE(window.Get<ui::Timer>("Timer1").Enabled());
    ASSERT_FALSE(fake.dialogs.shown.empty());
    EXPECT_EQ(fake.dialogs.shown.back().text, "Empty list!");
}

class CountdownTest : public SelectionTest {};

TEST_F(CountdownTest, CountsDownChangesAtZeroAndStartsAgain) {
    // Three seconds: each Fire takes one second off, the third reaches zero, applies image 0 and
    // reloads the full 3000 ms, and the next Fire shows 00:00:02 again.
    Start(3, "Ido=0:00:03\r\nNaplo=1\r\n");
    window.Get<ui::Button>("Idozito").Click();
    EXPECT_TRUE(window.Get<ui::Timer>("Timer1").Enabled());
    EXPECT_EQ(window.Get<ui::ProgressBar>("timepb1").Maximum(), 3);
    window.Get<ui::Timer>("Timer1").Fire();
    EXPECT_EQ(window.Get<ui::Control>("ido2").Caption(), "00:00:02");
    EXPECT_EQ(window.Get<ui::ProgressBar>("timepb1").Position(), 2);
    window.Get<ui::Timer>("Timer1").Fire();
    EXPECT_TRUE(fake.desktop.wallpaperCalls.empty());
    window.Get<ui::Timer>("Timer1").Fire();
    EXPECT_EQ(window.Get<ui::Control>("ido2").Caption(), "00:00:00");
    ASSERT_EQ(fake.desktop.wallpaperCalls.size(), 1u);
    EXPECT_EQ(window.Get<ui::Edit>("Edit1e").Text(), Image(0));
    EXPECT_EQ(window.countdown.RemainingMs(), 3000);
    window.Get<ui::Timer>("Timer1").Fire();
    EXPECT_EQ(window.Get<ui::Control>("ido2").Caption(), "00:00:02");
    // The change stores the applied image's index in the ini file.
    EXPECT_NE(fake.files.files[folder + "Rotapix.ini"].find("Jelenlegi kep index=0"), std::string::npos);
    const std::string log = window.Get<ui::Memo>("logmemo1").Text();
    EXPECT_NE(log.find(" - Timer is started: Idozito"), std::string::npos);
    EXPECT_NE(log.find(" - Timer is restarted: Timer1"), std::string::npos);
}

TEST_F(CountdownTest, LongestDurationAndItsDisplay) {
    // 23:59:59 is 86399 seconds; one tick leaves 86398, shown as 23:59:58 in both the caption and
    // the bar.
    Start(2, "Ido=23:59:59\r\n");
    window.Get<ui::Button>("Idozito").Click();
    EXPECT_EQ(window.Get<ui::ProgressBar>("timepb1").Maximum(), 86399);
    window.Get<ui::Timer>("Timer1").Fire();
    EXPECT_EQ(window.Get<ui::Control>("ido2").Caption(), "23:59:58");
    EXPECT_EQ(window.Get<ui::ProgressBar>("timepb1").Position(), 86398);
    EXPECT_EQ(window.Get<ui::ProgressBar>("timepb1").DisplayText(), "23:59:58");
}

// The picker goes to 2 s during a 5 s run: the run keeps its maximum of 5 and shows 4 after one
// tick, and the 2 s duration takes effect at the restart after five ticks in all, when it is also
// saved to the ini file.
TEST_F(CountdownTest, DurationChangeWaitsForTheNextRestart) {
    Start(2, "Ido=0:00:05\r\n");
    window.Get<ui::Button>("Idozito").Click();
    window.Get<ui::TimePicker>("TimeP1").UserSetTime({0, 0, 2, 0});
    window.Get<ui::Timer>("Timer1").Fire();
    EXPECT_EQ(window.Get<ui::Control>("ido2").Caption(), "00:00:04");
    EXPECT_EQ(window.Get<ui::ProgressBar>("timepb1").Maximum(), 5);
    for (int i = 0; i < 4; ++i) window.Get<ui::Timer>("Timer1").Fire();
    EXPECT_EQ(window.countdown.RemainingMs(), 2000);
    EXPECT_NE(fake.files.files[folder + "Rotapix.ini"].find("Ido=0:00:02"), std::string::npos);
}

TEST_F(CountdownTest, ZeroDurationIsRefused) {
    Start(2, "Ido=0:00:00\r\n");
    // 300000 ms is five minutes.
    EXPECT_EQ(window.countdown.DurationMs(), 300000);  // the design value instead of a stored zero
    window.Get<ui::TimePicker>("TimeP1").UserSetTime({0, 0, 0, 0});
    EXPECT_EQ(window.countdown.DurationMs(), 300000);
    // The ini line the window started with is still there.
    EXPECT_EQ(fake.files.files[folder + "Rotapix.ini"].find("Ido=0:00:00\r\n") != std::string::npos, true);
}

// No duration is set, so the default 300000 ms applies. After Stop, a change by hand leaves the
// timer off and resets the remaining time to the full duration.
TEST_F(CountdownTest, StopThenChangeByHand) {
    Start(3);
    window.Get<ui::Button>("Idozito").Click();
    window.Get<ui::Timer>("Timer1").Fire();
    window.Get<ui::Button>("IdozitoStop").Click();
    EXPECT_EQ(window.Get<ui::Control>("ido2").Caption(), "");
    EXPECT_EQ(window.Get<ui::ProgressBar>("timepb1").DisplayText(), "00:00:00");
    Button("ValtKovetkezo1").Click();
    EXPECT_FALSE(window.Get<ui::Timer>("Timer1").Enabled());
    EXPECT_EQ(window.Get<ui::Control>("ido2").Caption(), "00:00:00");
    EXPECT_EQ(fake.desktop.wallpaperCalls.size(), 1u);
    EXPECT_EQ(window.countdown.RemainingMs(), 300000);
}

TEST_F(CountdownTest, UnreadableImagesAreRemovedAndTheListSaved) {
    Start(4);
    // The current image (0) is unreadable: removed, nothing applied.
    fake.files.files[Image(0)] = "not a jpeg";
    Button("ValtKovetkezo1").Click();
    EXPECT_TRUE(fake.desktop.wallpaperCalls.empty());
    EXPECT_EQ(window.Get<ui::ThumbnailView>("iemv1").ListCount(), 3);
    EXPECT_EQ(window.Get<ui::ThumbnailView>("iemv1").ListFileName(0), Image(1));
    // The image after the next one is unreadable: it is removed as soon as
    // it is chosen, and the readable one is applied.
    // Positions held outside the list are not adjusted by the removal.
    const int next = window.selection.NextImageIndex();
    // The image after the next one must exist for this step to test anything.
    ASSERT_LT(next + 1, window.Get<ui::ThumbnailView>("iemv1").ListCount());
    fake.files.files[window.Get<ui::ThumbnailView>("iemv1").ListFileName(next + 1)] = "not a jpeg either";
    const std::string applied = window.Get<ui::ThumbnailView>("iemv1").ListFileName(next);
    Button("ValtKovetkezo1").Click();
    EXPECT_EQ(fake.desktop.wallpaperCalls.size(), 1u);
    EXPECT_EQ(window.Get<ui::Edit>("Edit1e").Text(), applied);
    // Four images less the two removed leave two, and the list file is written again.
    EXPECT_EQ(window.Get<ui::ThumbnailView>("iemv1").ListCount(), 2);
    EXPECT_NE(fake.files.files[folder + "lista.bin"], "");
}

}  // namespace
}  // namespace rotapix
