/*
 * Tests the resource panel, which refreshes on each CpuTimer tick from a fake system monitor. The
 * tests cover the memory labels in the user's number format, the four progress bars, the
 * companion's title, and how the panel's tick box and interval reach the timer and the settings.
 * The fixture builds the panel over a form with only its own controls plus the timer, and a
 * companion title shared with the hint form. It also sets Hungarian text, a space for thousands, a
 * comma for decimals and fixed memory figures.
 */
#include "sysmon/resource_panel.h"

#include <gtest/gtest.h>

#include "base/settings_keys.h"
#include "companion/hint_form.h"
#include "part_form.h"

namespace rotapix {
namespace {

// Memory figures are given in bytes; the labels show KByte, so 1 MiB shows as 1 024.
constexpr uint64_t kMiB = 1024 * 1024;

class ResourcePanelTest : public testing::Test {
protected:
    PartServices services;
    PartForm form{{"ocb9", "sp2", "cpubar1", "Memorypb", "MemoryLoad", "PageFilepb", "VirtualMemorypb", "Label13",
                   "TotalMemoryLabel", "FreeMemoryLabel", "TotalPageFileLabel", "AvailPageFileLabel",
                   "TotalVirtualLabel", "AvailVirtualLabel"}};
    // Named "CpuTimer" and added to the form, where the panel's controls find it; its Interval and
    // Enabled are what the tests check.
    ui::Timer& CpuTimer = form.AddTimer("CpuTimer", 2000);
    companion::THintForm1 hint;
    platform::fake::FakeSystemMonitor& monitor = services.fake.systemMonitor;
    companion::CompanionTitle title{hint, services.fake.workingSet, services.fake.locale};
    sysmon::ResourcePanel panel{shell::ResourcePanelControlsIn(form), title,
                                sysmon::ResourceServices{monitor, services.fake.workingSet, services.fake.locale},
                                services.settings, services.language};

    void SetUp() override {
        services.language.Set(core::Language::Hungarian);
        services.fake.locale.thousandSeparator = " ";
        services.fake.locale.decimalSeparator = ",";
        // Traced from the expected labels, the figures are 2048 MiB physical with 512 MiB free,
        // 4096 MiB page file with 0 available, 2048 MiB virtual with 1536 MiB available, and a
        // load of 61.
        monitor.memory = platform::MemoryStatus{2048 * kMiB, 512 * kMiB, 4096 * kMiB, 0, 2048 * kMiB, 1536 * kMiB, 61};
    }

    std::string Caption(const char* name) { return form.Get<ui::Control>(name).Caption(); }
    int Position(const char* name) { return form.Get<ui::ProgressBar>(name).Position(); }
};

TEST_F(ResourcePanelTest, RefreshWritesEveryLabelAndBarInTheUsersFormat) {
    panel.CpuTimerTimer(CpuTimer);
    // 12,345,678 bytes of working set are 12,056.3 KB.
    EXPECT_EQ(Caption("Label13"), "Program memória használata: 12 056 KByte");
    // 2048 MiB is 2048 × 1024 = 2 097 152 KByte, grouped with the locale's space.
    EXPECT_EQ(Caption("TotalMemoryLabel"), "Teljes rendszer memória: 2 097 152 KByte");
    EXPECT_EQ(Caption("FreeMemoryLabel"), "Szabad rendszer memória: 524 288 KByte");
    // The page-file and virtual lines have no blank before the number, and
    // nothing free shows no digits at all.
    EXPECT_EQ(Caption("TotalPageFileLabel"), "Teljes lapozófájl mérete:4 194 304 KByte");
    EXPECT_EQ(Caption("AvailPageFileLabel"), "Elérhető lapozófájl mérete: KByte");
    EXPECT_EQ(Caption("TotalVirtualLabel"), "Teljes virtuális memória:2 097 152 KByte");
    EXPECT_EQ(Caption("AvailVirtualLabel"), "Elérhető virtuális memória:1 572 864 KByte");
    // Used share of physical memory: (2048 − 512) / 2048 = 75.
    EXPECT_EQ(Position("Memorypb"), 75);
    // No page file available means it is full: (4096 − 0) / 4096 = 100.
    EXPECT_EQ(Position("PageFilepb"), 100);
    // (2048 − 1536) / 2048 = 25; the load, 61, passes through unchanged.
    EXPECT_EQ(Position("VirtualMemorypb"), 25);
    EXPECT_EQ(Position("MemoryLoad"), 61);
    // The last counter is the total of all processors.
    EXPECT_EQ(Position("cpubar1"), 50);
}

TEST_F(ResourcePanelTest, GroupsFollowTheUsersSeparator) {
    services.language.Set(core::Language::English);
    services.fake.locale.thousandSeparator = ",";
    panel.CpuTimerTimer(CpuTimer);
    EXPECT_EQ(Caption("TotalMemoryLabel"), "Total system memory: 2,097,152 KByte");
    EXPECT_EQ(Caption("Label13"), "Application memory usage: 12,056 KByte");
}

TEST_F(ResourcePanelTest, CompanionCaptionWhileItShows) {
    struct Case {
        std::vector<double> busy;
        bool shown;
        std::string caption;
    };
    // 0.051 shows as " 5,10%", padded to the width of "50,00%". With no counter only the memory
    // part is written, and a hidden companion keeps its caption.
    const Case cases[] = {
        {{0.25, 0.5}, true, "Rotapix: 12 056 KByte - CPU: 50,00%"},
        {{0.051}, true, "Rotapix: 12 056 KByte - CPU:  5,10%"},
        {{}, true, "Rotapix: 12 056 KByte"},
        {{0.5}, false, "before"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        monitor.busy = c.busy;
        hint.SetVisible(c.shown);
        // Reset on each case, so the hidden case proves the refresh left the caption alone.
        hint.SetCaption("before");
        panel.CpuTimerTimer(CpuTimer);
        EXPECT_EQ(hint.Caption(), c.caption);
    }
}

TEST_F(ResourcePanelTest, NoProcessorCounterLeavesTheBarAlone) {
    form.Get<ui::ProgressBar>("cpubar1").SetPosition(33);
    monitor.busy.clear();
    panel.CpuTimerTimer(CpuTimer);
    EXPECT_EQ(Position("cpubar1"), 33);
    EXPECT_EQ(Caption("TotalMemoryLabel"), "Teljes rendszer memória: 2 097 152 KByte");
}

TEST_F(ResourcePanelTest, FailingSamplerEndsTheRefreshAndKeepsTheTexts) {
    panel.CpuTimerTimer(CpuTimer);
    monitor.samplerWorks = false;
    // This change would show as 4 194 304 KByte if the second refresh got as far as the labels.
    monitor.memory->totalPhysical = 4096 * kMiB;
    hint.SetVisible(true);
    hint.SetCaption("kept");
    panel.CpuTimerTimer(CpuTimer);
    EXPECT_EQ(Caption("TotalMemoryLabel"), "Teljes rendszer memória: 2 097 152 KByte");
    EXPECT_EQ(hint.Caption(), "kept");
}

TEST_F(ResourcePanelTest, SwitchingThePanelRunsTheTimerAndStoresTheChoice) {
    auto& ocb9 = form.Get<ui::CheckBox>("ocb9");
    hint.SetVisible(true);
    // A caption in the panel's own format, so clearing it on switching off is visible.
    hint.SetCaption("Rotapix: 12 056 KByte - CPU: 50,00%");

    ocb9.SetChecked(true);
    panel.ocb9Click(ocb9);
    EXPECT_TRUE(CpuTimer.Enabled());
    EXPECT_TRUE(services.settings.Read(base::keys::kResourcePanel));

    ocb9.SetChecked(false);
    panel.ocb9Click(ocb9);
    EXPECT_FALSE(CpuTimer.Enabled());
    EXPECT_FALSE(services.settings.Read(base::keys::kResourcePanel));
    EXPECT_EQ(hint.Caption(), "");
}

// The countdown's ticks write the memory alone into the companion's title,
// except while the panel runs: from its start on, before its first reading.
TEST_F(ResourcePanelTest, WhileItRunsTheCountdownLeavesTheCompanionTitleToThePanel) {
    auto& ocb9 = form.Get<ui::CheckBox>("ocb9");
    hint.SetVisible(true);
    hint.SetCaption("before");
    ocb9.SetChecked(true);
    // Start alone, with no tick yet, must already keep ShowMemoryUse from writing.
    panel.Start();
    title.ShowMemoryUse();
    EXPECT_EQ(hint.Caption(), "before");

    ocb9.SetChecked(false);
    // Once the box is unticked, the countdown's memory-only title comes back.
    panel.ocb9Click(ocb9);
    title.ShowMemoryUse();
    EXPECT_EQ(hint.Caption(), "Rotapix: 12 056 KByte");
}

TEST_F(ResourcePanelTest, IntervalIsStoredAndTakenByTheTimer) {
    auto& sp2 = form.Get<ui::SpinEdit>("sp2");
    sp2.SetValue(1000);
    // A single change sets both the timer interval and the stored setting.
    panel.sp2Change(sp2);
    EXPECT_EQ(CpuTimer.Interval(), 1000);
    EXPECT_EQ(services.settings.Read(base::keys::kResourceInterval), 1000);
}

TEST_F(ResourcePanelTest, StartTakesTheBoxAndTheInterval) {
    form.Get<ui::SpinEdit>("sp2").SetValue(3500);
    form.Get<ui::CheckBox>("ocb9").SetChecked(true);
    // Start reads 3500 from the spin edit and the ticked box, and runs the panel.
    panel.Start();
    EXPECT_EQ(CpuTimer.Interval(), 3500);
    EXPECT_TRUE(panel.Running());
}

}  // namespace
}  // namespace rotapix
