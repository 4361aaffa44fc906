#include "wallpaper/renderer.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <map>

#include "address_space_cap.h"
#include "core/app_error.h"
#include "core/imaging/decode.h"
#include "part_form.h"

namespace rotapix {
namespace {

// The renderer built alone over the monitor choice, the part below it.
class RendererPartTest : public testing::Test {
protected:
    const std::string windows = "C:\\WINDOWS\\";
    PartServices services;
    PartForm form{{"TEImage", "org1", "org2", "org3", "org4", "ocb19", "ocb20", "ocb21", "Edit1b", "Edit2b", "Edit1e",
                   "Edit2e", "Edit1i", "Edit2i", "Label1", "ocb17", "logmemo1"}};
    base::EventLog log = services.MakeEventLog(form);
    wallpaper::Monitors monitors = services.MakeMonitors(form, log);
    platform::fake::FakePlatform& fake = services.fake;
    PartFacts facts{form};
    wallpaper::Renderer renderer = services.MakeRenderer(form, monitors, facts, log);
    const std::string ours = windows + "OrvaniWall.bmp";
    const std::string old = windows + "OldWall.bmp";
    std::vector<std::string> steps;

    void SetDesktopValue(const char* name, const std::string& value) {
        const auto id = platform::fake::FakeRegistry::Id(platform::Hive::CurrentUser, "\\Control Panel\\Desktop", name);
        fake.registry.values[id] = value;
    }
    std::vector<std::string> FileNames() const {
        std::vector<std::string> names;
        for (const auto& file : fake.files.files) names.push_back(file.first);
        return names;
    }

    void SetUp() override {
        monitors.FelbontasFrissitesClick(form);
        renderer.onChangeStarting = [this] {
            steps.push_back("starting:" + std::to_string(fake.overlay.steps.size()));
        };
        renderer.onOverlayShown = [this] { steps.push_back("shown:" + std::to_string(fake.overlay.steps.size())); };
        renderer.onChangeFinished = [this] {
            steps.push_back("finished:" + std::to_string(fake.overlay.steps.size()));
        };
    }
};

TEST_F(RendererPartTest, AppliesAnImageWithTheOtherPartsStepsInPlace) {
    fake.files.files["C:\\a.jpg"] = test_images::EncodeJpeg(test_images::PhotoLike(400, 300));
    fake.files.files[ours] = "BM-current";
    fake.files.files[old] = "BM-previous";
    SetDesktopValue("Wallpaper", ours);
    renderer.ShowDesktopValues();
    form.Get<ui::RadioGroup>("org1").SetItemIndex(17);  // no transition
    renderer.SetCurrentImagePath("C:\\a.jpg");
    renderer.ValtClick(form);

    const auto bitmap = core::imaging::DecodeBmp(fake.files.files.at(windows + "OrvaniWall.bmp"));
    EXPECT_EQ(bitmap.image.Dimensions(), (core::imaging::Size{1920, 1440}));
    // The bitmap it replaced is the previous one; nothing else is left behind.
    EXPECT_EQ(fake.files.files.at(old), "BM-current");
    EXPECT_EQ(FileNames(),
              (std::vector<std::string>{"C:\\WINDOWS\\OldWall.bmp", "C:\\WINDOWS\\OrvaniWall.bmp", "C:\\a.jpg"}));
    EXPECT_EQ(renderer.WallpaperPath(), windows + "OrvaniWall.bmp");
    EXPECT_EQ(fake.desktop.wallpaperCalls, std::vector<std::string>{windows + "OrvaniWall.bmp"});
    EXPECT_EQ(form.Get<ui::Edit>("Edit1e").Text(), "C:\\a.jpg");
    EXPECT_EQ(form.Get<ui::Control>("Label1").Caption(), "a.jpg");
    // The preview from the same pass keeps only the pixels of its box.
    const ui::Picture& preview = form.Get<ui::Picture>("TEImage");
    EXPECT_EQ(preview.PictureSize(), (core::imaging::Size{400, 300}));
    EXPECT_EQ(preview.Pixels().Dimensions(), (core::imaging::Size{185, 139}));
    // Before the overlay, once it is up, after it is gone.
    EXPECT_EQ(steps, (std::vector<std::string>{"starting:0", "shown:1", "finished:3"}));
    EXPECT_FALSE(fake.application.taskbarButton);  // hidden window, no kept button
    EXPECT_EQ(fake.workingSet.trims, std::vector<size_t>{10});
}

TEST_F(RendererPartTest, NothingToApplySaysSo) {
    renderer.ValtClick(form);
    ASSERT_EQ(fake.dialogs.shown.size(), 1u);
    EXPECT_TRUE(fake.desktop.wallpaperCalls.empty());
    EXPECT_TRUE(steps.empty());
}

// A known state before a change that must leave it as it was: the desktop
// shows our bitmap with a previous one (or, at the first change, the user's
// own bitmap, with ours left from an earlier session).
struct Before {
    std::map<std::string, std::string> files;
    std::map<std::string, std::string> values;
};

class RendererUnchangedTest : public RendererPartTest {
protected:
    const std::string image = "C:\\a.jpg", usersOwn = "C:\\Users\\me\\beach.bmp";

    void Arrange(bool usersWallpaper) {
        fake.files = {};
        fake.registry = {};
        fake.tray.images.clear();
        fake.dialogs.shown.clear();
        fake.files.files = {{image, test_images::EncodeJpeg(test_images::PhotoLike(64, 48))},
                            {usersOwn, "BM-mine"},
                            {ours, "BM-current"}};
        SetDesktopValue("WallpaperStyle", "2");
        SetDesktopValue("TileWallpaper", "0");
        if (usersWallpaper) {
            SetDesktopValue("Wallpaper", usersOwn);
        } else {
            fake.files.files[old] = "BM-previous";
            SetDesktopValue("Wallpaper", ours);
            SetDesktopValue("PrevWallpaper", old);
        }
        renderer.ShowDesktopValues();
        renderer.ShowAppliedImages(1, "C:\\before.jpg", 0, "C:\\earlier.jpg");
        form.Get<ui::Picture>("TEImage").SetPicture(test_images::PhotoLike(8, 6), {80, 60});
        renderer.SetCurrentImagePath(image);
    }
    Before Now() const { return {fake.files.files, fake.registry.values}; }
    void ExpectAsBefore(const Before& before) {
        EXPECT_EQ(fake.files.files, before.files);
        EXPECT_EQ(fake.registry.values, before.values);
        EXPECT_EQ(fake.tray.images, (std::vector<int>{1, 0}));
        EXPECT_EQ(form.Get<ui::Edit>("Edit1e").Text(), "C:\\before.jpg");
        EXPECT_EQ(form.Get<ui::Edit>("Edit2e").Text(), "C:\\earlier.jpg");
        EXPECT_EQ(form.Get<ui::Picture>("TEImage").PictureSize(), (core::imaging::Size{80, 60}));
        EXPECT_TRUE(fake.desktop.wallpaperCalls.empty());
        EXPECT_TRUE(steps.empty());
    }
};

// Whatever step fails, the change is an error and leaves both bitmaps, the
// registry and the display as they were, with the tray icon idle again.
TEST_F(RendererUnchangedTest, AFailedChangeLeavesEverythingAsItWas) {
    struct Case {
        const char* name;
        bool usersWallpaper;
        std::function<void()> fail;
    } cases[] = {
        {"Windows folder refuses writes", false, [&] { fake.files.readOnly = {windows}; }},
        {"our bitmap cannot be replaced", false, [&] { fake.files.readOnly = {ours}; }},
        {"disk full while the bitmap is written", false, [&] { fake.files.diskRoom = 5000; }},
        {"registry refuses writes", false, [&] { fake.registry.refuseWrites = true; }},
        {"registry refuses the last value", true, [&] { fake.registry.refusedNames = {"TileWallpaper"}; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Arrange(c.usersWallpaper);
        c.fail();
        const Before before = Now();
        EXPECT_THROW(renderer.ValtClick(form), core::AppError);
        ExpectAsBefore(before);
    }
}

// An image that cannot be used this time is no error: nothing changes, and
// the outcome says whether its item goes. Only a file that is gone or cannot
// be decoded gives it up; one that is locked or too large stays, the user
// told why nothing changed.
TEST_F(RendererUnchangedTest, AnImageThatCannotBeUsedChangesNothing) {
    using library::ImageOutcome;
    form.Get<ui::CheckBox>("ocb17").SetChecked(true);
    ui::Memo& logLines = form.Get<ui::Memo>("logmemo1");
    struct Case {
        const char* name;
        std::function<void()> spoil;
        ImageOutcome use;
        bool told;    // a message box
        bool logged;  // a log line naming the image
    } cases[] = {
        {"missing", [&] { fake.files.files.erase(image); }, ImageOutcome::Broken, false, false},
        {"undecodable", [&] { fake.files.files[image] = test_images::Undecodable(fake.files.files[image]); },
         ImageOutcome::Broken, false, false},
        {"locked", [&] { fake.files.unreadable = {image}; }, ImageOutcome::Kept, false, true},
        // Kept whole by the centred style: over the pixel limit.
        {"too large",
         [&] {
             fake.files.files[image] = test_images::WithFrameSize(fake.files.files[image], 9000, 9000);
             form.Get<ui::RadioGroup>("org2").SetItemIndex(0);
         },
         ImageOutcome::Kept, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Arrange(false);
        form.Get<ui::RadioGroup>("org2").SetItemIndex(5);
        logLines.Clear();
        c.spoil();
        const Before before = Now();
        EXPECT_EQ(renderer.ValtClick(form), c.use);
        ExpectAsBefore(before);
        ASSERT_EQ(fake.dialogs.shown.size(), c.told ? 1u : 0u);
        if (c.told) {
            EXPECT_NE(fake.dialogs.shown[0].text.find("64 megapixel"), std::string::npos);
            EXPECT_NE(fake.dialogs.shown[0].text.find("\n" + image), std::string::npos);
        }
        const bool logged = !logLines.Lines().empty() && logLines.Lines()[0].find(image) != std::string::npos;
        EXPECT_EQ(logged, c.logged);
    }
}

// Memory that runs short is no fault of the image either. Run in a child
// with its address space capped a little above what it uses: the centred
// style must hold a 64-megapixel decode (192 MiB).
using RendererPartDeathTest = RendererUnchangedTest;
TEST_F(RendererPartDeathTest, RunningOutOfMemoryKeepsTheImageAndChangesNothing) {
    if (!AddressSpaceCapHolds()) GTEST_SKIP() << kNoAddressSpaceCap;
    const auto outOfMemory = [this] {
        Arrange(false);
        form.Get<ui::CheckBox>("ocb17").SetChecked(true);
        form.Get<ui::RadioGroup>("org2").SetItemIndex(0);
        fake.files.files[image] = test_images::WithFrameSize(fake.files.files[image], 8000, 8000);
        const Before before = Now();
        long pages = 0;
        std::ifstream("/proc/self/statm") >> pages;
        const rlim_t cap = static_cast<rlim_t>(pages) * sysconf(_SC_PAGESIZE) + (64u << 20);
        const rlimit limit{cap, cap};
        setrlimit(RLIMIT_AS, &limit);
        const bool kept = renderer.ValtClick(form) == library::ImageOutcome::Kept;
        const auto& lines = form.Get<ui::Memo>("logmemo1").Lines();
        const bool logged = !lines.empty() && lines[0].find("Not enough memory") != std::string::npos;
        const bool unchanged = fake.files.files == before.files && fake.registry.values == before.values &&
                               fake.desktop.wallpaperCalls.empty() && fake.dialogs.shown.empty();
        std::exit(kept && logged && unchanged ? 0 : 1);
    };
    services.language.Set(core::Language::English);
    EXPECT_EXIT(outOfMemory(), ::testing::ExitedWithCode(0), "");
}

// A resample that fails after DCT scaling reduced the decode saves the image
// at the file's own size, not the reduced one.
TEST_F(RendererPartTest, AFailedResampleSavesTheImageAtItsFullSize) {
    fake.display.monitors = {{0, 0, 160, 120, true, "A"}};
    monitors.FelbontasFrissitesClick(form);
    fake.files.files["C:\\a.jpg"] = test_images::EncodeJpeg(test_images::PhotoLike(640, 480));
    form.Get<ui::RadioGroup>("org2").SetItemIndex(5);
    form.Get<ui::RadioGroup>("org3").SetItemIndex(-1);  // no filter to resample with
    renderer.SetCurrentImagePath("C:\\a.jpg");
    renderer.ValtClick(form);

    ASSERT_EQ(fake.dialogs.shown.size(), 1u);
    EXPECT_EQ(fake.dialogs.shown[0].icon, platform::MessageIcon::Warning);
    EXPECT_EQ(fake.dialogs.shown[0].text.substr(fake.dialogs.shown[0].text.find('\n')), "\nC:\\a.jpg");
    EXPECT_EQ(core::imaging::DecodeBmp(fake.files.files.at(ours)).image.Dimensions(), (core::imaging::Size{640, 480}));
    EXPECT_EQ(fake.desktop.wallpaperCalls, std::vector<std::string>{ours});
}

// The overlay is only the show: when it cannot load the new bitmap it goes,
// and the wallpaper is applied with every step that follows.
TEST_F(RendererPartTest, ABitmapTheOverlayCannotLoadIsStillApplied) {
    fake.files.files["C:\\a.jpg"] = test_images::EncodeJpeg(test_images::PhotoLike(64, 48));
    fake.overlay.failShowNew = true;
    fake.display.compositionEnabled = true;
    fake.display.colourisation = core::geometry::ColourisationParams{0xFF000000, 0x11223344, 40, 10, 20, 30, 7};
    form.Get<ui::CheckBox>("ocb20").SetChecked(true);
    form.Get<ui::RadioGroup>("org1").SetItemIndex(1);
    renderer.SetCurrentImagePath("C:\\a.jpg");
    renderer.ValtClick(form);

    EXPECT_EQ(fake.overlay.steps, (std::vector<std::string>{"begin " + old, "prepare 1000", "end"}));
    EXPECT_EQ(fake.desktop.wallpaperCalls, std::vector<std::string>{ours});
    EXPECT_EQ(fake.tray.images, (std::vector<int>{1, 0}));
    EXPECT_EQ(fake.display.colourWrites, 1);
    EXPECT_EQ(steps, (std::vector<std::string>{"starting:0", "shown:1", "finished:3"}));
    EXPECT_EQ(fake.workingSet.trims, std::vector<size_t>{10});
}

}  // namespace
}  // namespace rotapix
