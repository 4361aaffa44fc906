#pragma once

#include <cstdint>

namespace rotapix::core::geometry {

// Modifier bits of a shortcut value (the hotkey field, "BillentyuParancs").
inline constexpr std::uint16_t kShortcutShift = 0x2000;
inline constexpr std::uint16_t kShortcutCtrl = 0x4000;
inline constexpr std::uint16_t kShortcutAlt = 0x8000;

// Modifiers of a system hotkey registration (MOD_ALT, MOD_CONTROL, MOD_SHIFT).
inline constexpr unsigned kModAlt = 1;
inline constexpr unsigned kModControl = 2;
inline constexpr unsigned kModShift = 4;

struct HotkeyCombination {
    unsigned modifiers = 0;   // kMod* combined; the Windows key is never used
    unsigned virtualKey = 0;  // the shortcut value without its modifier bits
    friend bool operator==(HotkeyCombination a, HotkeyCombination b) {
        return a.modifiers == b.modifiers && a.virtualKey == b.virtualKey;
    }
};

// Ctrl+Alt+W (49239) gives modifiers 3 and key 87.
HotkeyCombination SplitShortcut(std::uint16_t shortcut);

// The shortcut value of a combination; modifiers other than the three known
// ones are dropped.
std::uint16_t MakeShortcut(HotkeyCombination combination);

}  // namespace rotapix::core::geometry
