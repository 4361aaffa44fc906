/*
 * Names the keys of the one settings section with their defaults. Settings::Read passes a key's
 * name and default to ReadBool or ReadInteger, so a missing or unparsable value gives the default;
 * Settings::Write uses only the name. A TimeKey carries no default, and its reader supplies one to
 * ReadTime.
 */
#pragma once

#include <cstdint>

namespace rotapix::base {

struct BoolKey {
    const char* name;
    bool defaultValue;
};
struct IntKey {
    const char* name;
    int32_t defaultValue;
};
// Keys whose default depends on the system or on a control's design value.
struct TimeKey {
    const char* name;
};

// Every key of section "Beallitasok" of "Rotapix.ini", with its default.
namespace keys {
// Read by the entry host's ReadSplashSetting, from the file next to the executable.
inline constexpr BoolKey kSplash{"Indito kepernyo mutatasa", false};
inline constexpr BoolKey kShowMainWindow{"Foablak", true};
inline constexpr BoolKey kTimerAtStart{"Idozito", false};
inline constexpr BoolKey kChangeAtStart{"Inditas", false};
inline constexpr BoolKey kRandomPlay{"Veletlen", false};
inline constexpr IntKey kTheme{"Tema", 0};
inline constexpr IntKey kPriority{"Prioritas", 1};
inline constexpr IntKey kLogo{"Logo", 2};
inline constexpr BoolKey kCloseToTray{"Program bezaras", false};
inline constexpr BoolKey kKeepTaskbarButton{"Talcaikon", false};
inline constexpr IntKey kTrayDoubleClick{"Dupla kattintas", 0};
inline constexpr IntKey kHotKeyValue{"BillentyuParancs", 16452};  // Ctrl+D
inline constexpr IntKey kHotKeyRegistered{"Billentyu", 0};
// EventLog stores the checkbox on every click and restores it at start.
inline constexpr BoolKey kEventLogging{"Naplo", false};
// Read with ReadInteger and 0 as default; StoredOrSystemLanguage gets that value and the system
// language.
inline constexpr const char* kLanguage = "Nyelv";  // default from the system language
inline constexpr TimeKey kInterval{"Ido"};         // default: the picker's design value
inline constexpr IntKey kCurrentImage{"Jelenlegi kep index", 0};
inline constexpr IntKey kPreviousImage{"Elozo kep index", 0};
inline constexpr IntKey kOrderPosition{"Global kep index", 0};
inline constexpr IntKey kEffect{"Effekt", 0};
inline constexpr IntKey kPlacement{"Elhelyezes", 5};
inline constexpr IntKey kFilter{"Szuro", 10};
inline constexpr IntKey kMonitor{"Monitor", 0};
inline constexpr BoolKey kAeroColour{"Aeroszin", false};
inline constexpr BoolKey kEveryMonitor{"Monitoronkent", false};
inline constexpr BoolKey kFullScreenPause{"Teljes kepernyo", false};
inline constexpr BoolKey kProgramPause{"Jatek", false};
inline constexpr IntKey kProgramCheckInterval{"Jatek frissites", 60000};
inline constexpr BoolKey kMonitorOffPause{"Monitoroff", false};
inline constexpr BoolKey kHideFolderBrowser{"Konyvtar elrejtese", false};
inline constexpr BoolKey kFolderWatching{"Konyvtarfigyeles", false};
inline constexpr BoolKey kHintsOff{"Hint kikapcsolasa", false};
// Companion::Restore reads this by name with the spin control's current value as default, so 820
// is not its default there.
inline constexpr IntKey kCompanionFadeSpeed{"Kisablak sebesseg", 820};
// Stored by the companion's slider and passed to SetOpacity each time the companion shows; a fade
// scales from it.
inline constexpr IntKey kCompanionOpacity{"Atlatszosag", 255};
inline constexpr BoolKey kUpdateAtStart{"Frissites", false};
inline constexpr BoolKey kAutomaticUpdate{"AutomatikusFrissites", false};
inline constexpr BoolKey kResourcePanel{"Memoria info", false};
inline constexpr IntKey kResourceInterval{"CPU frissites", 2000};
}  // namespace keys

}  // namespace rotapix::base
