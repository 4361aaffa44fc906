/*
 * Checks the tray icon and global hotkey part on a small form holding the double-click choice, two
 * option boxes, the hotkey button and the hotkey editor. The part takes its controls from that
 * form and talks to the fake shell, dialogs and stored settings. It raises its event members for
 * clicks and hotkey presses.
 */
#include "shell/tray_and_hotkey.h"

#include <gtest/gtest.h>

#include "part_form.h"

namespace rotapix {
namespace {

class TrayAndHotkeyTest : public testing::Test {
protected:
    PartServices services;
    PartForm form{{"org5", "ocb14", "ocb19", "hotkeybutton1", "HotKey1"}};
    ui::Control& trayIcon = form.AddComponent("TrayIcon1");
    shell::TrayAndHotkey part{shell::TrayAndHotkeyControlsIn(form), services.fake.shell, services.fake.dialogs,
                              services.settings, services.language};
    ui::Button& button = form.Get<ui::Button>("hotkeybutton1");
};

TEST_F(TrayAndHotkeyTest, ClicksOnTheTrayIcon) {
    int companions = 0, changes = 0;
    std::string shownBy;
    part.onShowCompanion = [&] { ++companions; };
    part.onChangeAtNextTick = [&] { ++changes; };
    part.onShowMainWindow = [&](ui::Control& sender) { shownBy = sender.Name(); };

    // A single click opens the companion.
    part.TrayIcon1Click();
    EXPECT_EQ(companions, 1);

    auto& choice = form.Get<ui::RadioGroup>("org5");
    choice.SetItemIndex(0);
    part.TrayIcon1DblClick();
    choice.SetItemIndex(1);
    part.TrayIcon1DblClick();
    choice.SetItemIndex(2);
    part.TrayIcon1DblClick();
    // Item 0 asks for a change at the next tick, and item 1 shows the main window with the tray
    // icon as sender; neither item 1 nor item 2 adds a change.
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(shownBy, "TrayIcon1");
}

TEST_F(TrayAndHotkeyTest, TheHotkeyButtonTogglesTheRegistration) {
    int presses = 0;
    part.onHotkey = [&] { ++presses; };
    // HOTK1 marks the unregistered state and HOTK2 the registered one, and the hint picture
    // follows the same rule.
    EXPECT_EQ(button.Picture(), "HOTK1");
    part.hotkeybutton1Click(button);
    ASSERT_TRUE(services.fake.shell.registered.has_value());
    EXPECT_EQ(button.Picture(), "HOTK2");
    EXPECT_EQ(button.HintPicture(), "HOTK2");
    EXPECT_EQ(services.fake.shell.atoms, std::vector<std::string>{"MyHotKey_1"});
    EXPECT_NE(services.File("Rotapix.ini").find("Billentyu=1"), std::string::npos);
    // 0xC123 is the id the fake shell hands out, so only that id counts as a press.
    part.WMHotKey(0xC123);
    part.WMHotKey(7);  // not ours
    EXPECT_EQ(presses, 1);

    part.hotkeybutton1Click(button);
    EXPECT_FALSE(services.fake.shell.registered.has_value());
    EXPECT_EQ(button.Picture(), "HOTK1");
    EXPECT_EQ(button.HintPicture(), "HOTK1");
    // After unregistering, the same id no longer reaches onHotkey.
    part.WMHotKey(0xC123);
    EXPECT_EQ(presses, 1);
    EXPECT_NE(services.File("Rotapix.ini").find("Billentyu=0"), std::string::npos);
}

TEST_F(TrayAndHotkeyTest, ACombinationHeldElsewhereIsReported) {
    services.fake.shell.hotkeyFree = false;
    // With the combination taken, the user is told, and the button still shows the registered
    // picture.
    part.hotkeybutton1Click(button);
    ASSERT_EQ(services.fake.dialogs.shown.size(), 1u);
    EXPECT_EQ(button.Picture(), "HOTK2");  // as stored: the user learns it does not work
}

}  // namespace
}  // namespace rotapix
