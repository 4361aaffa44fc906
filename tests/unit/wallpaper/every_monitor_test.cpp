// An image for every monitor as the program drives it: the option, the image
// sizes kept with the list, the change step, Previous and Next.

#include "wallpaper/every_monitor.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "change_step_parts.h"
#include "core/imaging/decode.h"
#include "core/listfile/list_writer.h"

namespace rotapix {
namespace {

using core::geometry::PixelSize;

std::string Plain(int width, int height, uint8_t red, uint8_t blue) {
    return test_images::EncodeJpeg(test_images::Filled(width, height, core::imaging::PixelFormat::Bgr24, blue, 0, red));
}

// ---- the sizes the list keeps -------------------------------------------

class ImageSizesTest : public testing::Test {
protected:
    PartServices services;
    PartForm form{{"iemv1", "Label5", "pb1", "ocb17", "logmemo1"}};
    base::EventLog log = services.MakeEventLog(form);
    library::ImageList list = services.MakeImageList(form, log);
};

TEST_F(ImageSizesTest, SeededFromThumbnailsFollowTheItemsAndMeasuredFromTheHeader) {
    // "a.jpg" has a thumbnail that knows its source; "b.jpg" none.
    core::listfile::ListFile file;
    core::listfile::Thumbnail thumbnail;
    thumbnail.sourceWidth = 4000;
    thumbnail.sourceHeight = 3000;
    thumbnail.width = thumbnail.height = 1;
    thumbnail.rows.assign(4, 0);
    file.thumbnails.push_back(thumbnail);
    for (const char* path : {"C:\\a.jpg", "C:\\b.jpg"}) {
        core::listfile::ListItem item;
        item.SetPathUtf8(path);
        file.items.push_back(item);
    }
    file.items[0].thumbnailIndex = 0;
    services.File("lista.bin") = core::listfile::WriteListFile(file, true);
    services.fake.files.files["C:\\b.jpg"] = Plain(30, 50, 0, 200);
    services.fake.files.files["C:\\c.jpg"] = Plain(70, 20, 200, 0);
    services.fake.files.files["C:\\bad.jpg"] = "not a JPEG";

    ASSERT_TRUE(list.LoadListFile());
    const uint64_t loaded = list.Generation();
    EXPECT_EQ(list.ImageSizes(), (std::vector<PixelSize>{{4000, 3000}, {0, 0}}));
    list.Append({"C:\\c.jpg", "C:\\bad.jpg"});
    EXPECT_GT(list.Generation(), loaded);
    EXPECT_EQ(list.ImageSizes().size(), 4u);

    EXPECT_FALSE(list.MeasureImage(0));  // known already
    EXPECT_TRUE(list.MeasureImage(1));
    EXPECT_TRUE(list.MeasureImage(2));
    EXPECT_FALSE(list.MeasureImage(3));  // fails the JPEG test: stays unknown
    EXPECT_FALSE(list.MeasureImage(9));
    EXPECT_EQ(list.ImageSizes(), (std::vector<PixelSize>{{4000, 3000}, {30, 50}, {70, 20}, {0, 0}}));

    const uint64_t before = list.Generation();
    list.Drop(1);
    EXPECT_GT(list.Generation(), before);
    EXPECT_EQ(list.ImageSizes(), (std::vector<PixelSize>{{4000, 3000}, {70, 20}, {0, 0}}));
    list.RemoveAt(0, form);
    EXPECT_EQ(list.ImageSizes(), (std::vector<PixelSize>{{70, 20}, {0, 0}}));
    list.Clear();
    EXPECT_TRUE(list.ImageSizes().empty());
}

// ---- the change step with the option on ----------------------------------

// Two monitors: a landscape primary and a portrait one on its right; a list
// of landscape (red) and portrait (blue) photos, landscape first, with no
// sizes in "lista.bin".
class EveryMonitorChangeTest : public testing::Test, protected ChangeStepParts {
protected:
    const std::vector<std::string> paths{"C:\\wide0.jpg", "C:\\wide1.jpg", "C:\\tall2.jpg", "C:\\tall3.jpg"};

    void SetUp() override {
        fake.desktop.monitors = {{{0, 0, 64, 36, true, "\\\\.\\DISPLAY1"}, "\\\\?\\DISPLAY#1", ""},
                                 {{64, 0, 36, 64, false, "\\\\.\\DISPLAY2"}, "\\\\?\\DISPLAY#2", ""}};
        fake.display.monitors = {fake.desktop.monitors[0].monitor, fake.desktop.monitors[1].monitor};
        fake.display.names = {"One", "Two"};
        services.File("Rotapix.ini") = "[Beallitasok]\r\nMonitoronkent=1\r\nEffekt=1\r\n";
        services.WriteList(paths);
        for (int i = 0; i < 4; ++i)
            fake.files.files[paths[static_cast<size_t>(i)]] = i < 2 ? Plain(80, 45, 200, 0) : Plain(45, 80, 0, 200);
        monitors.Restore();
        renderer.Restore();
        list.LoadListFile();
        selection.RestoreAtStart(form, 0, 0);
    }

    // Red (landscape photo) or blue (portrait photo) at the bitmap's centre.
    std::string ColourOf(const std::string& bitmap) {
        const core::imaging::Image image = core::imaging::DecodeBmp(fake.files.files.at(bitmap)).image;
        const uint8_t* p = image.Row(image.height / 2) + 3 * (image.width / 2);
        return p[2] > 128 ? "red" : p[0] > 128 ? "blue" : "other";
    }
    std::vector<std::string> LastColours() {
        std::vector<std::string> colours;
        for (const auto& file : fake.desktop.monitorWallpaperCalls.back().files)
            colours.push_back(ColourOf(file.bitmapPath));
        return colours;
    }
    std::string Stored(const char* key) {
        const std::string& ini = services.File("Rotapix.ini");
        const size_t at = ini.find(std::string(key) + "=");
        return at == std::string::npos ? ""
                                       : ini.substr(at + strlen(key) + 1, ini.find('\r', at) - at - strlen(key) - 1);
    }
};

TEST_F(EveryMonitorChangeTest, EachMonitorTakesItsShapeAndTheLeadIsTheAppliedImage) {
    ASSERT_TRUE(form.Get<ui::CheckBox>("ocb21").Checked());
    // The previews already show the lead monitor's next image.
    EXPECT_EQ(selection.NextImageIndex(), 0);
    step.Run(timer);
    ASSERT_EQ(fake.desktop.monitorWallpaperCalls.size(), 1u);
    EXPECT_TRUE(fake.desktop.wallpaperCalls.empty());
    EXPECT_EQ(LastColours(), (std::vector<std::string>{"red", "blue"}));
    EXPECT_EQ(Stored("Jelenlegi kep index"), "0");
    EXPECT_EQ(form.Get<ui::Edit>("Edit1e").Text(), paths[0]);
    EXPECT_EQ(form.Get<ui::Control>("keplabel").Caption(), "Indítás óta: 1");
    // The transition runs on the lead monitor's own file.
    const std::string leadFile = fake.desktop.monitorWallpaperCalls[0].files[0].bitmapPath;
    EXPECT_NE(std::find(fake.overlay.steps.begin(), fake.overlay.steps.end(), "show " + leadFile),
              fake.overlay.steps.end());
    // Next: the lead's next landscape photo, and Previous is possible.
    EXPECT_EQ(selection.NextImageIndex(), 1);
    EXPECT_EQ(previews, std::vector<std::string>{paths[1]});
    EXPECT_TRUE(form.Get<ui::Button>("Elozo1").Enabled());

    step.Run(timer);
    EXPECT_EQ(Stored("Jelenlegi kep index"), "1");
    EXPECT_EQ(LastColours(), (std::vector<std::string>{"red", "blue"}));
    // Previous takes the step back for both monitors: the same change again.
    selection.Elozo1Click(form.Get<ui::Button>("Elozo1"));
    EXPECT_EQ(selection.NextImageIndex(), 1);
    step.Run(timer);
    EXPECT_EQ(Stored("Jelenlegi kep index"), "1");
    EXPECT_EQ(Stored("Elozo kep index"), "1");
    EXPECT_EQ(fake.desktop.monitorWallpaperCalls.size(), 3u);
}

TEST_F(EveryMonitorChangeTest, OneBitmapWhereMonitorsTakeNoFilesOfTheirOwn) {
    fake.desktop.monitorWallpapers = false;
    step.Run(timer);
    EXPECT_EQ(fake.desktop.tiledCalls, std::vector<std::string>{"C:\\WINDOWS\\OrvaniWall.bmp"});
    EXPECT_TRUE(fake.desktop.wallpaperCalls.empty());
    // No overlay: the one bitmap is not the lead monitor's picture.
    EXPECT_TRUE(fake.overlay.steps.empty());
    EXPECT_EQ(Stored("Jelenlegi kep index"), "0");
}

TEST_F(EveryMonitorChangeTest, ABrokenImageLeavesTheListAndTheDesktopAsItIs) {
    fake.files.files.erase(paths[0]);
    const std::string current = Stored("Jelenlegi kep index");
    step.Run(timer);
    EXPECT_TRUE(fake.desktop.monitorWallpaperCalls.empty());
    EXPECT_EQ(list.Count(), 3);
    EXPECT_EQ(list.FileName(0), paths[1]);
    EXPECT_EQ(Stored("Jelenlegi kep index"), current);
    // The list changed: nothing to go back to.
    EXPECT_FALSE(form.Get<ui::Button>("Elozo1").Enabled());
    step.Run(timer);
    EXPECT_EQ(fake.desktop.monitorWallpaperCalls.size(), 1u);
}

TEST_F(EveryMonitorChangeTest, AnEmptiedListIsToldAndStopsTheCountdown) {
    selection.onNothingToChoose = [this] { countdown.Halt(); };  // as the main window wires it
    list.Clear();
    countdown.IdozitoClick(form);
    step.Run(timer);
    EXPECT_FALSE(countdown.Running());
    ASSERT_EQ(fake.dialogs.shown.size(), 1u);
    EXPECT_TRUE(fake.desktop.monitorWallpaperCalls.empty());
}

TEST_F(EveryMonitorChangeTest, NextSkipsAStepAndAReshuffleStartsANewCycle) {
    selection.Kovetkezo1(form);
    EXPECT_EQ(selection.NextImageIndex(), 1);
    EXPECT_TRUE(form.Get<ui::Button>("Elozo1").Enabled());
    form.Get<ui::CheckBox>("ocb6").SetChecked(true);  // random play: another order
    selection.Shuffle();
    EXPECT_FALSE(everyMonitor.CanGoBack());
}

// Random play: the lead (the landscape primary) has been through the
// shuffled order once it has shown both landscape photos. Its next step then
// starts a new shuffle and a new cycle for both monitors (nothing to go back
// to), and the lead's first photo in it is never the one it shows, wherever
// portrait photos put it in the new order.
TEST_F(EveryMonitorChangeTest, TheLeadGoingThroughTheShuffledOrderStartsANewOne) {
    form.Get<ui::CheckBox>("ocb6").SetChecked(true);
    selection.Shuffle();
    int newOrders = 0;
    int lastLead = -1;
    for (int change = 0; change < 24; ++change) {
        fake.clock.tick += 7919;  // another shuffle each time
        const std::vector<std::string> order = selection.RandomOrder();
        step.Run(timer);
        const int lead = std::stoi(Stored("Jelenlegi kep index"));
        EXPECT_LT(lead, 2) << "a landscape photo on the lead, change " << change;
        EXPECT_NE(lead, lastLead) << "change " << change;
        lastLead = lead;
        const bool cycleUsedUp = change % 2 == 1;
        EXPECT_EQ(form.Get<ui::Button>("Elozo1").Enabled(), !cycleUsedUp) << "change " << change;
        if (!cycleUsedUp) {
            EXPECT_EQ(selection.RandomOrder(), order) << "change " << change;
        }
        if (selection.RandomOrder() != order) ++newOrders;
        EXPECT_NE(selection.NextImageIndex(), lead) << "change " << change;
    }
    EXPECT_GT(newOrders, 6);
}

// "This image the next" gives the lead the chosen photo at the next change,
// even a portrait one, and the previews show it at once; the portrait
// monitor goes on from where it is. Previous after that change gives it
// again.
TEST_F(EveryMonitorChangeTest, ThisImageTheNextIsTheLeadsNextImage) {
    std::vector<std::string> companion;
    selection.onCompanionPreview = [&companion](const std::string& path) { companion.push_back(path); };
    step.Run(timer);  // wide0 and tall2
    list.Select(3);
    selection.EzlegyenaKovetkezoClick(form);
    EXPECT_EQ(selection.NextImageIndex(), 3);
    EXPECT_EQ(form.Get<ui::Control>("Label9").Caption(), "tall3.jpg");
    EXPECT_EQ(companion, std::vector<std::string>{paths[3]});

    step.Run(timer);
    EXPECT_EQ(Stored("Jelenlegi kep index"), "3");
    // The portrait monitor's own next portrait is taken: it shows tall2 again.
    EXPECT_EQ(LastColours(), (std::vector<std::string>{"blue", "blue"}));
    EXPECT_EQ(selection.NextImageIndex(), 0) << "the lead goes on from after the choice";
    selection.Elozo1Click(form.Get<ui::Button>("Elozo1"));
    EXPECT_EQ(selection.NextImageIndex(), 3);
    step.Run(timer);
    EXPECT_EQ(Stored("Jelenlegi kep index"), "3");

    // The next step ends the choice.
    step.Run(timer);
    EXPECT_EQ(Stored("Jelenlegi kep index"), "0");
}

// Another lead in `org4`: the previews (the images page, the companion and
// the taskbar) show at once what the portrait monitor gets next. With the
// option off they are left alone.
TEST_F(EveryMonitorChangeTest, AnotherLeadMonitorShowsItsNextImageAtOnce) {
    std::vector<std::string> companion, taskbar;
    selection.onCompanionPreview = [&companion](const std::string& path) { companion.push_back(path); };
    selection.onNextImageChosen = [&taskbar](const std::string& path) { taskbar.push_back(path); };
    auto& org4 = form.Get<ui::RadioGroup>("org4");
    org4.SetItemIndex(1);
    monitors.org4Click(org4);
    selection.LeadMonitorChanged();
    EXPECT_EQ(selection.NextImageIndex(), 2);
    EXPECT_EQ(form.Get<ui::Control>("Label9").Caption(), "tall2.jpg");
    EXPECT_EQ(companion, std::vector<std::string>{paths[2]});
    EXPECT_EQ(taskbar, std::vector<std::string>{paths[2]});
    step.Run(timer);
    EXPECT_EQ(Stored("Jelenlegi kep index"), "2");

    auto& option = form.Get<ui::CheckBox>("ocb21");
    option.SetChecked(false);
    monitors.ocb21Click(option);
    const std::vector<std::string> shown = taskbar;
    org4.SetItemIndex(0);
    monitors.org4Click(org4);
    selection.LeadMonitorChanged();
    EXPECT_EQ(companion.size(), 1u);
    EXPECT_EQ(taskbar, shown);
}

TEST_F(EveryMonitorChangeTest, TheOptionIsStoredAndOffChangesAsForOneMonitor) {
    auto& option = form.Get<ui::CheckBox>("ocb21");
    option.SetChecked(false);
    monitors.ocb21Click(option);
    EXPECT_EQ(Stored("Monitoronkent"), "0");
    step.Run(timer);
    EXPECT_TRUE(fake.desktop.monitorWallpaperCalls.empty());
    EXPECT_EQ(fake.desktop.wallpaperCalls.size(), 1u);
}

}  // namespace
}  // namespace rotapix
