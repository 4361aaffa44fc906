/*
 * Tests the monitor part against a fake display. Refreshing lists the monitors in the org4 radio
 * group, keeps the stored choice within range, and falls back to the primary when nothing is
 * chosen. The colour is written only once composition is enabled.
 */
#include "wallpaper/monitors.h"

#include <gtest/gtest.h>

#include "part_form.h"

namespace rotapix {
namespace {

class MonitorsPartTest : public testing::Test {
protected:
    PartServices services;
    PartForm form{{"org4", "ocb20", "ocb21", "ocb17", "logmemo1"}};
    base::EventLog log = services.MakeEventLog(form);
    wallpaper::Monitors monitors = services.MakeMonitors(form, log);
    ui::RadioGroup& choice = form.Get<ui::RadioGroup>("org4");
};

TEST_F(MonitorsPartTest, ListsTheMonitorsAndKeepsTheStoredChoiceInRange) {
    services.fake.display.monitors = {{0, 0, 1920, 1080, true, "A"}, {1920, 0, 1280, 1024, false, "B"}};
    services.fake.display.names = {"One", "Two"};
    services.File("Rotapix.ini") = "[Beallitasok]\r\nMonitor=5\r\n";
    monitors.FelbontasFrissitesClick(form);
    // Refreshing reads Monitor=5 from the ini; with only two monitors listed, the choice lands on
    // index 1.
    ASSERT_EQ(choice.Items().size(), 2u);
    EXPECT_EQ(choice.ItemIndex(), 1);  // beyond the end: the last monitor
    EXPECT_EQ(monitors.SelectedMonitor().width, 1280);
    // The overlay's left edge is the selected monitor's left, 1920.
    EXPECT_EQ(monitors.OverlayLeft(), 1920);

    choice.SetItemIndex(-1);
    const core::geometry::MonitorInfo fallback = monitors.SelectedMonitor();
    EXPECT_EQ(fallback.width, 1920);  // no choice: the primary screen
    EXPECT_TRUE(fallback.primary);
}

TEST_F(MonitorsPartTest, AeroColourOnlyWhereCompositionRuns) {
    services.fake.display.colourisation = core::geometry::ColourisationParams{};
    monitors.ApplyAeroColour({200, 10, 10});
    // Composition is still off, so nothing is written even though colourisation parameters are
    // present.
    EXPECT_EQ(services.fake.display.colourWrites, 0);
    services.fake.display.compositionEnabled = true;
    form.Get<ui::CheckBox>("ocb17").SetChecked(true);
    monitors.ApplyAeroColour({200, 10, 10});
    EXPECT_EQ(services.fake.display.colourWrites, 1);
    EXPECT_EQ(form.Get<ui::Memo>("logmemo1").Lines().size(), 1u);
}

}  // namespace
}  // namespace rotapix
