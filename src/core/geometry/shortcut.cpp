/*
 * Converts between a packed shortcut value, whose top three bits are modifiers, and the modifier
 * flags and key of a hotkey registration.
 */
#include "core/geometry/shortcut.h"

namespace rotapix::core::geometry {

namespace {
constexpr std::uint16_t kModifierBits = kShortcutShift | kShortcutCtrl | kShortcutAlt;
}

HotkeyCombination SplitShortcut(std::uint16_t shortcut) {
    unsigned modifiers = 0;
    if (shortcut & kShortcutShift) modifiers |= kModShift;
    if (shortcut & kShortcutAlt) modifiers |= kModAlt;
    if (shortcut & kShortcutCtrl) modifiers |= kModControl;
    // The complement promotes to int, so the mask keeps the result within 16 bits. For example,
    // 0x2041 splits into modifiers 4 and key 0x41.
    return {modifiers, static_cast<unsigned>(shortcut & ~kModifierBits & 0xFFFF)};
}

std::uint16_t MakeShortcut(HotkeyCombination combination) {
    unsigned shortcut = combination.virtualKey & ~static_cast<unsigned>(kModifierBits);
    if (combination.modifiers & kModShift) shortcut |= kShortcutShift;
    if (combination.modifiers & kModAlt) shortcut |= kShortcutAlt;
    if (combination.modifiers & kModControl) shortcut |= kShortcutCtrl;
    return static_cast<std::uint16_t>(shortcut);
}

}  // namespace rotapix::core::geometry
