/*
 * Exercises shell::GeneralOptions, the handlers behind the general settings boxes and lists,
 * against fake registry, program, priority, shell and dialog services. The fixture builds the
 * controls, a companion hint window and the full-window picture, then wires the theme callbacks
 * the way the main window does, so a theme choice reaches both windows. Tests call the handlers
 * directly or through a check box's onClick. They then read back the fake registry, the settings
 * store, the Rotapix.ini text and the dialogs shown.
 */
#include "shell/general_options.h"

#include <gtest/gtest.h>

#include "base/registry_keys.h"
#include "companion/hint_form.h"
#include "part_form.h"
#include "shell/window_theme.h"

namespace rotapix {
namespace {

using platform::Hive;
using platform::fake::FakeRegistry;

class GeneralOptionsTest : public testing::Test {
protected:
    PartServices services;
    PartForm form{{"ocb1", "ocb2", "ocb3", "ocb4", "ocb6", "ocb12", "cbs1", "cbpr1", "cblogo1", "iemv1", "pb1",
                   "timepb1", "globalpb1", "Nagykep1", "Keveres1"}};
    companion::THintForm1 hint;
    library::FullWindowPicture fullWindow{shell::FullWindowPictureControlsIn(form)};
    shell::GeneralOptions part{
        shell::GeneralOptionsControlsIn(form), fullWindow,
        shell::GeneralOptionsServices{services.fake.registry, services.fake.program, services.fake.priority,
                                      services.fake.shell, services.fake.clock, services.fake.dialogs},
        services.settings, services.language};
    // This sender is not the form itself, so cbs1Change treats the call as a user's choice and
    // also colours the companion window; passing form instead acts as the window's creation.
    ui::Control& sender = form.AddComponent("cbs1Sender");

    GeneralOptionsTest() {
        // As the main window wires them.
        part.onThemeChosen = [this](core::ThemePreset preset) { shell::ColourMainWindow(form, hint, preset); };
        part.onCompanionThemeChosen = [this](core::ThemePreset preset) { hint.ApplyTheme(preset); };
    }

    std::string Ini() { return services.File("Rotapix.ini"); }
    // Reads the Run value named Orvani under the current user, returning "(none)" when it is
    // absent so tests can compare against a plain string.
    std::string RunValue() {
        const auto it =
            services.fake.registry.values.find(FakeRegistry::Id(Hive::CurrentUser, base::kRunKey, "Orvani"));
        return it == services.fake.registry.values.end() ? "(none)" : it->second;
    }
};

TEST_F(GeneralOptionsTest, StartWithWindowsWritesTheQuotedPathAndDeletesIt) {
    services.fake.program.folder = "C:\\Program Files\\Rotapix\\";
    // A value under the local machine's Run key with another name, which ticking the box is
    // expected to delete.
    const std::string old = FakeRegistry::Id(Hive::LocalMachine, base::kRunKey, "Sarvelo");
    services.fake.registry.values[old] = "C:\\old\\Rotapix.exe";
    auto& ocb1 = form.Get<ui::CheckBox>("ocb1");
    // Hooked to onClick so that Toggle runs the handler the way a user's click would.
    ocb1.onClick = [this](ui::Control& s) { part.ocb1Click(s); };

    // The four toggles alternate tick and untick, so the box ends unticked with the value deleted.
    ocb1.Toggle();
    // A path with blanks must be quoted, or "C:\Program.exe" would start.
    EXPECT_EQ(RunValue(), "\"C:\\Program Files\\Rotapix\\Rotapix.exe\"");
    // The old entry is gone as soon as the new value is written.
    EXPECT_EQ(services.fake.registry.values.count(old), 0u);
    ocb1.Toggle();
    EXPECT_EQ(RunValue(), "(none)");
    ocb1.Toggle();
    ocb1.Toggle();  // a value already gone is no error
    EXPECT_EQ(RunValue(), "(none)");
    EXPECT_FALSE(ocb1.Checked());
    EXPECT_TRUE(services.fake.dialogs.shown.empty());
    // The start-with-Windows box stores its state only in the Run value.
    EXPECT_EQ(Ini(), "");  // no settings key
}

// The box shows what the next start of Windows does: the start reads it
// back from the Run value.
TEST_F(GeneralOptionsTest, ARefusedRunValueSetsTheBoxBackAndSaysWhy) {
    // English, so the dialog text can be compared with the English catalogue entry.
    services.language.Set(core::Language::English);
    auto& ocb1 = form.Get<ui::CheckBox>("ocb1");
    ocb1.onClick = [this](ui::Control& s) { part.ocb1Click(s); };
    auto& registry = services.fake.registry;
    auto& shown = services.fake.dialogs.shown;

    // Refusing the Orvani name makes the write fail, so the box is set back to unticked and a
    // warning says why.
    registry.refusedNames = {"Orvani"};
    ocb1.Toggle();
    EXPECT_FALSE(ocb1.Checked());
    EXPECT_EQ(RunValue(), "(none)");
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, core::CatalogueText("MSG_AUTOSTART_REFUSED", core::Language::English));
    EXPECT_EQ(shown[0].icon, platform::MessageIcon::Warning);

    // Written, then the delete refused: still ticked, as Windows still starts it.
    registry.refusedNames.clear();
    ocb1.Toggle();
    EXPECT_TRUE(ocb1.Checked());
    // refuseWrites also makes the delete fail, so unticking leaves the value in place, the box
    // stays ticked and the second dialog says the value was kept.
    registry.refuseWrites = true;
    ocb1.Toggle();
    EXPECT_TRUE(ocb1.Checked());
    EXPECT_NE(RunValue(), "(none)");
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[1].text, core::CatalogueText("MSG_AUTOSTART_KEPT", core::Language::English));
    EXPECT_TRUE(services.File("Rotapix.ini").empty());
}

TEST_F(GeneralOptionsTest, StartUpSwitchesStoreTheirState) {
    struct Case {
        const char* box;
        // The handler under test, called through part with .* so that one loop covers all five
        // boxes.
        void (shell::GeneralOptions::*handler)(ui::Control&);
        const char* key;
    };
    const Case cases[] = {
        {"ocb12", &shell::GeneralOptions::ocb12Click, "Indito kepernyo mutatasa"},
        {"ocb2", &shell::GeneralOptions::ocb2Click, "Foablak"},
        {"ocb3", &shell::GeneralOptions::ocb3Click, "Idozito"},
        {"ocb4", &shell::GeneralOptions::ocb4Click, "Inditas"},
        {"ocb6", &shell::GeneralOptions::ocb6Click, "Veletlen"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.box);
        auto& box = form.Get<ui::CheckBox>(c.box);
        box.SetChecked(true);
        (part.*c.handler)(box);
        // The default of 7 differs from both 0 and 1, so a key the handler never wrote fails the
        // check instead of passing by chance.
        EXPECT_EQ(services.settings.ReadInteger(c.key, 7), 1);
        box.SetChecked(false);
        (part.*c.handler)(box);
        EXPECT_EQ(services.settings.ReadInteger(c.key, 7), 0);
    }
}

TEST_F(GeneralOptionsTest, TheThemeStepColoursBothWindowsAndStoresTheItem) {
    auto& cbs1 = form.Get<ui::ComboBox>("cbs1");
    // Items 1 to kThemePresetCount map straight onto the preset enum; item 0, the random draw, is
    // covered by the next test.
    for (int item = 1; item <= core::kThemePresetCount; ++item) {
        SCOPED_TRACE(item);
        const auto preset = static_cast<core::ThemePreset>(item);
        const core::ThemeColours c = core::ColoursOf(preset);
        // page fades from the page colour to pageEnd; pageEnd is a flat fill of the end colour,
        // used for the progress bars and most companion controls.
        const ui::Fill page{c.page, c.pageEnd}, pageEnd{c.pageEnd, c.pageEnd};
        cbs1.SetItemIndex(item);
        part.cbs1Change(sender);
        EXPECT_EQ(part.Preset(), preset);
        EXPECT_EQ(form.Get<ui::PageControl>("opc1").Background(), page);
        EXPECT_EQ(form.Get<ui::PageControl>("opc1").TabBackground(), (ui::Fill{c.tab, c.tabEnd}));
        EXPECT_EQ(form.HintBackground(), page);
        EXPECT_EQ(hint.HintBackground(), page);
        EXPECT_EQ(form.Get<ui::Control>("iemv1").Background(), page);
        for (const char* bar : {"timepb1", "globalpb1"}) EXPECT_EQ(form.Get<ui::Control>(bar).Background(), pageEnd);
        // The status bar takes the tab area's gradient, reversed, except
        // under the two presets whose tabs are too pale for it.
        const bool plain = preset == core::ThemePreset::Office2007Luna || preset == core::ThemePreset::Office2007Silver;
        EXPECT_EQ(form.Get<ui::Control>("pb1").Background(), plain ? pageEnd : (ui::Fill{c.tabEnd, c.tab}));
        EXPECT_EQ(hint.Background(), pageEnd);
        for (const char* control : {"panel1", "Label3", "timepb1"})
            EXPECT_EQ(hint.Get<ui::Control>(control).Background(), pageEnd) << control;
        EXPECT_EQ(hint.Get<ui::Control>("trb1").Background(), page);
        // The settings store keeps the list index.
        EXPECT_EQ(services.settings.ReadInteger("Tema", -1), item);
    }
}

TEST_F(GeneralOptionsTest, AtCreationTheCompanionWindowIsLeftAloneAndRandomDrawsAPreset) {
    form.Get<ui::ComboBox>("cbs1").SetItemIndex(0);
    // Item 0 draws a preset at random, so only the range and the page colour that follows the
    // drawn preset can be checked.
    part.cbs1Change(form);  // the main window as sender
    EXPECT_GE(static_cast<int>(part.Preset()), 1);
    EXPECT_LE(static_cast<int>(part.Preset()), core::kThemePresetCount);
    EXPECT_EQ(form.Get<ui::PageControl>("opc1").Background()->colour, core::ColoursOf(part.Preset()).page);
    EXPECT_FALSE(hint.Background().has_value());
    EXPECT_FALSE(hint.Get<ui::Control>("panel1").Background().has_value());
    // The file holds only Tema=0, the list item, with Windows line breaks, so the drawn preset is
    // never stored.
    EXPECT_EQ(Ini(), "[Beallitasok]\r\nTema=0\r\n");
}

TEST_F(GeneralOptionsTest, ThePriorityFollowsTheListAndIsStored) {
    using platform::PriorityClass;
    auto& cbpr1 = form.Get<ui::ComboBox>("cbpr1");
    // The final -1 leaves no item chosen: its index is still stored, but it adds no priority
    // class, which is why four classes are expected for five changes.
    for (int item : {0, 1, 2, 3, -1}) {
        cbpr1.SetItemIndex(item);
        part.cbpr1Change(cbpr1);
        EXPECT_EQ(services.settings.ReadInteger("Prioritas", 9), item);
    }
    EXPECT_EQ(services.fake.priority.classes,
              (std::vector<PriorityClass>{PriorityClass::Idle, PriorityClass::Normal, PriorityClass::High,
                                          PriorityClass::Realtime}));
}

TEST_F(GeneralOptionsTest, ChoosingALogoSlidesItInAndAgainTakesItAway) {
    // Item 0 of the logo list loads the resource named LOGO_1.
    services.fake.shell.resources["RCDATA/LOGO_1"] = test_images::EncodeJpeg(test_images::PhotoLike(88, 64));
    auto& cblogo1 = form.Get<ui::ComboBox>("cblogo1");
    auto& Nagykep1 = form.Get<ui::Picture>("Nagykep1");
    cblogo1.SetItemIndex(0);
    part.cblogo1Change(cblogo1);
    EXPECT_TRUE(Nagykep1.Visible());
    EXPECT_EQ(Nagykep1.PictureSize(), (core::imaging::Size{88, 64}));
    // The picture control is 974 wide, the main window's client width, while the picture inside it
    // stays 88x64.
    EXPECT_EQ(Nagykep1.Bounds().width, 974);
    EXPECT_EQ(Nagykep1.TransitionEffect().kind, core::transitions::EffectKind::Slide);
    EXPECT_EQ(services.settings.ReadInteger("Logo", 9), 0);
    // A second change with the same item hides the logo again.
    part.cblogo1Change(cblogo1);
    EXPECT_FALSE(Nagykep1.Visible());
}

}  // namespace
}  // namespace rotapix
