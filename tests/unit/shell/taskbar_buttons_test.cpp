/*
 * Checks the taskbar part against a fake taskbar: its seven thumbnail buttons, their tips and
 * pictures, the progress value, and the thumbnail and peek previews. The fixture builds a form
 * holding the preview picture and the manager component. The part reads that form through a
 * preview helper, writes only into the fake, and the tests inspect the fake's fields. Settings
 * given before Activate are held back and reach the taskbar together at activation, so the order
 * of calls in each test matters. Clicks come in by button id and go out through the part's event
 * members.
 */
#include "shell/taskbar_buttons.h"

#include <gtest/gtest.h>

#include <set>

#include "companion/hint_form_map.h"
#include "part_form.h"
#include "ui/glyphs.h"

namespace rotapix {
namespace {

// Fields are built in declaration order, so services, form and manager must come before the
// preview and the part, which take references to them.
class TaskbarButtonsTest : public testing::Test {
protected:
    PartServices services;
    PartForm form{{"KovImage1", "Label9"}};
    ui::Control& manager = form.AddComponent("fspTaskbarMgr1");
    platform::fake::FakeTaskbarButtons& taskbar = services.fake.taskbar;
    library::NextImagePreview preview = services.MakeNextImagePreview(form);
    shell::TaskbarButtons part{manager, preview, taskbar, services.fake.application, services.language};

    // Lists each button's tip in bar order, with "-" for a button whose tip is hidden, so a whole
    // bar can be compared in one check.
    std::vector<std::string> Tips() const {
        std::vector<std::string> tips;
        for (const auto& button : taskbar.buttons) tips.push_back(button.tipShown ? button.tip : "-");
        return tips;
    }
};

TEST_F(TaskbarButtonsTest, NothingShowsBeforeActivationThenEverythingAtOnce) {
    // None of these calls may reach the fake before Activate; the zero counters and the empty
    // progress show that nothing got through early.
    part.ShowProgress(290, 300);
    part.RefreshPreview();
    part.ShowHints(false);
    EXPECT_FALSE(taskbar.active);
    EXPECT_EQ(taskbar.buttonUpdates, 0);
    EXPECT_FALSE(taskbar.progress.has_value());
    EXPECT_EQ(taskbar.invalidations, 0);

    // The switch and the language changed after the early calls are the ones shown at activation,
    // along with the progress of 290 out of 300 stored before.
    part.ShowHints(true);
    services.language.Set(core::Language::English);
    part.ApplyLanguage();
    part.Activate();
    EXPECT_TRUE(taskbar.active);
    EXPECT_EQ(taskbar.progress, (std::pair<int, int>{290, 300}));
    ASSERT_EQ(taskbar.buttons.size(), 7u);
    std::vector<int> ids;
    for (const auto& button : taskbar.buttons) ids.push_back(button.id);
    // Id -1 marks the spacer after Delete, there is no id 2, and Exit comes last at 7.
    EXPECT_EQ(ids, (std::vector<int>{1, -1, 3, 4, 5, 6, 7}));
    EXPECT_EQ(Tips(), (std::vector<std::string>{"Delete file", "-", "Options", "Previous", "Change", "Next", "Exit"}));
    // The slot after delete: disabled, no picture, no tip.
    EXPECT_FALSE(taskbar.buttons[1].enabled);
    EXPECT_EQ(taskbar.buttons[1].picture, "");
    // Only Change, with id 5, closes the thumbnail after a click; the index is printed on failure.
    for (size_t i = 0; i < taskbar.buttons.size(); ++i)
        EXPECT_EQ(taskbar.buttons[i].closesThumbnail, taskbar.buttons[i].id == 5) << i;

    // Once the part is active, progress and refreshes go straight through: one refresh gives one
    // invalidation.
    part.ShowProgress(12, 300);
    EXPECT_EQ(taskbar.progress, (std::pair<int, int>{12, 300}));
    part.RefreshPreview();
    EXPECT_EQ(taskbar.invalidations, 1);
}

// With the tips off the pictures alone tell the commands apart; Exit ends
// the program without a question, so it must never pass for Delete.
TEST_F(TaskbarButtonsTest, EachButtonOfBothBarsHasAPictureOfItsOwn) {
    part.Activate();
    std::set<ui::Glyph> taskbarPictures;
    size_t pictured = 0;
    for (const auto& button : taskbar.buttons) {
        if (button.picture.empty()) continue;
        ++pictured;
        taskbarPictures.insert(ui::GlyphFor(button.picture));
    }
    // Six of the seven buttons have a picture, the spacer having none; a set as large as the count
    // means no two buttons share a glyph.
    EXPECT_EQ(pictured, 6u);
    EXPECT_EQ(taskbarPictures.size(), pictured);

    std::set<ui::Glyph> companionPictures;
    size_t buttons = 0;
    // The companion window's glow buttons take their glyph from their control name, and they must
    // be just as distinct.
    for (const auto& control : companion::CompanionControls()) {
        if (control.kind != ui::ControlKind::GlowButton) continue;
        ++buttons;
        companionPictures.insert(ui::GlyphFor(control.name));
    }
    EXPECT_EQ(buttons, 6u);
    EXPECT_EQ(companionPictures.size(), buttons);
}

TEST_F(TaskbarButtonsTest, TipsFollowTheSwitchAndTheLanguageAndDeleteWaitsForADeletion) {
    part.Activate();
    // Hiding the tips blanks all seven, the spacer included.
    part.ShowHints(false);
    EXPECT_EQ(Tips(), std::vector<std::string>(7, "-"));
    part.ShowHints(true);
    services.language.Set(core::Language::Hungarian);
    part.ApplyLanguage();
    EXPECT_EQ(Tips(), (std::vector<std::string>{"Fájl törlése", "-", "Beállítások", "Előző", "Váltás", "Következő",
                                                "Kilépés"}));
    // Delete, at index 0, is enabled and disabled on its own, separately from the other buttons.
    part.EnableDelete(false);
    EXPECT_FALSE(taskbar.buttons[0].enabled);
    part.EnableDelete(true);
    EXPECT_TRUE(taskbar.buttons[0].enabled);
}

TEST_F(TaskbarButtonsTest, EachButtonDoesWhatItsMainWindowButtonDoes) {
    std::vector<std::string> clicked;
    // As the main window wires them: each as its button of the same meaning.
    for (auto [event, name] : {std::pair{&part.onDelete, "DeleteImage1"}, std::pair{&part.onPrevious, "Elozo1"},
                               std::pair{&part.onChangeNow, "ValtKovetkezo1"}, std::pair{&part.onNext, "MasikKep1"}})
        *event = [&clicked, name = std::string(name)] { clicked.push_back(name); };
    part.onShowOptions = [&](ui::Control& sender) { clicked.push_back("options " + sender.Name()); };
    // Ids -1, 2 and 8 have no button and must fire nothing; ids 3 to 6 map to options, previous,
    // change and next, and options gets the manager as its sender.
    for (int id : {1, -1, 2, 3, 4, 5, 6, 8}) part.fspTaskbarMgr1ThumbButtonClick(id);
    EXPECT_EQ(clicked, (std::vector<std::string>{"DeleteImage1", "options fspTaskbarMgr1", "Elozo1", "ValtKovetkezo1",
                                                 "MasikKep1"}));
    // Exit, id 7, is checked on its own because it terminates the fake application.
    EXPECT_FALSE(services.fake.application.terminated);
    part.fspTaskbarMgr1ThumbButtonClick(7);
    EXPECT_TRUE(services.fake.application.terminated);
}

TEST_F(TaskbarButtonsTest, TheThumbnailIsThePartOfThePreviewThePictureCovers) {
    struct Case {
        const char* name;
        int dpi;
        core::imaging::Size picture;
        core::geometry::PixelSize requested;
        core::geometry::ScreenRect source;
        core::geometry::PixelSize size;
    };
    // The preview is 185 x 152 at 96 DPI; on a scaled screen it is drawn
    // larger (231 x 190 at 120, 278 x 228 at 144), and so is the crop.
    const Case cases[] = {
        {"landscape fills the width", 96, {1920, 1080}, {200, 120}, {0, 25, 185, 128}, {200, 111}},
        {"portrait fills the height", 96, {1024, 1280}, {200, 120}, {32, 0, 153, 152}, {96, 120}},
        {"landscape at 125 %", 120, {1920, 1080}, {200, 120}, {0, 31, 231, 160}, {200, 112}},
        {"portrait at 125 %", 120, {1024, 1280}, {200, 120}, {40, 0, 191, 190}, {95, 120}},
        {"landscape at 150 %", 144, {1920, 1080}, {200, 120}, {0, 37, 278, 192}, {200, 112}},
        {"portrait at 150 %", 144, {1024, 1280}, {200, 120}, {49, 0, 230, 228}, {95, 120}},
    };
    auto& preview = form.Get<ui::Picture>("KovImage1");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        form.SetDpi(c.dpi);
        preview.SetPicture(core::imaging::Image(), c.picture);
        // The crop is scaled into the requested box keeping its shape: 185 x 103 into 200 x 120
        // gives 200 x 111, since 200 * 103 / 185 is about 111.4; the portrait crop of 121 x 152
        // gives 96 x 120.
        const auto thumbnail = part.fspTaskbarPreviews1NeedIconicBitmap(c.requested);
        ASSERT_TRUE(thumbnail.has_value());
        EXPECT_EQ(thumbnail->source.left, c.source.left);
        EXPECT_EQ(thumbnail->source.top, c.source.top);
        EXPECT_EQ(thumbnail->source.right, c.source.right);
        EXPECT_EQ(thumbnail->source.bottom, c.source.bottom);
        EXPECT_EQ(thumbnail->size, c.size);
        // A request of zero width yields no thumbnail at any DPI.
        EXPECT_FALSE(part.fspTaskbarPreviews1NeedIconicBitmap({0, 120}).has_value());
    }
    form.SetDpi(96);
    preview.ClearPicture();
    // With no picture in the preview there is nothing to crop.
    EXPECT_FALSE(part.fspTaskbarPreviews1NeedIconicBitmap({200, 120}).has_value());

    // The live peek needs no picture; it is expected with the negative flag set and origin 0, 0.
    const auto peek = part.fspTaskbarPreviews1NeedIconicLivePreview();
    ASSERT_TRUE(peek.has_value());
    EXPECT_TRUE(peek->negative);
    EXPECT_EQ(peek->origin, (core::geometry::ScreenPoint{0, 0}));
}

}  // namespace
}  // namespace rotapix
