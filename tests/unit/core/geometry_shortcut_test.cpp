/*
 * Checks the conversion between a packed shortcut value and a hotkey combination. The key sits in
 * the low bits, and Shift, Ctrl and Alt sit in 0x2000, 0x4000 and 0x8000. Only the hotkey
 * modifiers known to the conversion survive it.
 */
#include <gtest/gtest.h>

#include "core/geometry/shortcut.h"

namespace rotapix::core::geometry {
namespace {

TEST(ShortcutTest, SplitsIntoHotkeyModifiersAndKey) {
    struct Case {
        const char* name;
        std::uint16_t shortcut;
        HotkeyCombination combination;
    };
    const Case cases[] = {
        {"Ctrl+Alt+W", 49239, {kModControl | kModAlt, 87}},
        {"Ctrl+D", 16452, {kModControl, 68}},
        {"Shift+F5", 8308, {kModShift, 116}},
        {"Alt+Home", 32804, {kModAlt, 36}},
        {"Shift+Ctrl+Alt+Z", 57434, {kModShift | kModControl | kModAlt, 90}},
        {"A alone", 65, {0, 65}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto combination = SplitShortcut(c.shortcut);
        EXPECT_EQ(combination.modifiers, c.combination.modifiers);
        EXPECT_EQ(combination.virtualKey, c.combination.virtualKey);
        // The conversion must give back the original value, so both directions are checked on each
        // case.
        EXPECT_EQ(MakeShortcut(c.combination), c.shortcut);
    }
    // Ctrl+Alt in hotkey form is Alt (1) | Control (2) = 3.
    EXPECT_EQ(SplitShortcut(49239).modifiers, 3u);
}

TEST(ShortcutTest, KeyIsTheValueWithoutItsModifierBits) {
    // Bits between the key byte and the modifiers stay with the key.
    EXPECT_EQ(SplitShortcut(0x1000 | kShortcutCtrl | 65), (HotkeyCombination{kModControl, 0x1041}));
}

TEST(ShortcutTest, UnknownModifiersAreDropped) {
    // Alt+W packs to 0x8000 + 87 = 32855, and the bit 8 adds nothing.
    EXPECT_EQ(MakeShortcut({kModAlt | 8, 87}), 32855);  // MOD_WIN
}

}  // namespace
}  // namespace rotapix::core::geometry
