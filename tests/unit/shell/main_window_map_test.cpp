/*
 * Checks the static control table returned by MainWindowControls, which describes each control the
 * main window builds: its name, parent, kind, place and size, visibility, captions, tips and items
 * in two languages, and list or range values. Small helpers find entries by name, split item texts
 * into lines and order pairs of names. The tests check the table's structure (pages first, unique
 * names, parents listed before their children, the allowed container kinds), its exact membership,
 * the designed texts and values, and its geometry. That geometry check requires each control to
 * fit inside its parent and forbids same-parent controls from overlapping except where the design
 * makes them overlap. The window Rotapix1 and the page control opc1 are the only parents without
 * an entry.
 */
#include "shell/main_window_map.h"

#include <gtest/gtest.h>

#include <iterator>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace rotapix::shell {
namespace {

using ui::ControlKind;
using ui::ControlSpec;

const std::vector<ControlSpec>& Table() {
    return MainWindowControls();
}

// A linear scan by name that returns nullptr when the name is absent; tests use this to assert
// that a name is missing, as for opc1.
const ControlSpec* Find(const std::string& name) {
    for (const auto& c : Table())
        if (name == c.name) return &c;
    return nullptr;
}

// Throws instead of returning null, so a missing name fails only the test that asked for it, with
// the name in the message, rather than dereferencing null.
const ControlSpec& Get(const std::string& name) {
    const ControlSpec* c = Find(name);
    if (c == nullptr) throw std::runtime_error("no control " + name);
    return *c;
}

// Splits on '\n' only, and the piece after the last break is always added: "a\nb" gives two lines,
// an empty string gives one empty line and a null pointer gives none.
std::vector<std::string> Lines(const char* text) {
    std::vector<std::string> out;
    if (text == nullptr) return out;
    std::string s(text);
    size_t start = 0;
    for (size_t nl; (nl = s.find('\n', start)) != std::string::npos; start = nl + 1)
        out.push_back(s.substr(start, nl - start));
    out.push_back(s.substr(start));
    return out;
}

// Orders the two names so a pair looks the same whichever control comes first in the table, which
// the overlap exemptions rely on.
std::pair<std::string, std::string> Pair(const std::string& a, const std::string& b) {
    return a < b ? std::make_pair(a, b) : std::make_pair(b, a);
}

struct Size {
    int w, h;
};

// The main window's client area, which the controls placed directly on the window must fit.
constexpr Size kClient{974, 666};
// The area available to controls placed directly on a page, 886 wide and 648 high.
constexpr Size kPageClient{974 - 88, 648};
// Controls inside a group may not start above this y, which leaves room for the group's caption.
constexpr int kGroupCaptionBand = 16;

TEST(MainWindowMap, PagesComeFirstInTabOrder) {
    const char* pages[] = {"aop1", "aop4", "aop2", "aop3"};
    // ASSERT stops the test before it indexes a table shorter than four entries.
    ASSERT_GE(Table().size(), 4u);
    for (size_t i = 0; i < 4; ++i) {
        const ControlSpec& c = Table()[i];
        EXPECT_STREQ(c.name, pages[i]);
        EXPECT_EQ(c.kind, ControlKind::Page);
        EXPECT_STREQ(c.parent, "opc1");
        // ORing the four fields gives zero only when all four are zero, so pages carry no place of
        // their own.
        EXPECT_EQ(c.x | c.y | c.width | c.height, 0) << c.name;
    }
    // No page may appear from the fifth entry on, so the four pages are the whole set.
    for (size_t i = 4; i < Table().size(); ++i) EXPECT_NE(Table()[i].kind, ControlKind::Page) << Table()[i].name;
    EXPECT_EQ(Find("opc1"), nullptr);  // the window makes the page control itself
}

TEST(MainWindowMap, NamesAreUniqueAndParentsComeFirst) {
    // Seeded with the two parents that have no entry; every other parent must have been inserted
    // by an earlier row.
    std::set<std::string> seen{"Rotapix1", "opc1"};
    for (const auto& c : Table()) {
        // ASSERT stops on a null name or parent before it is streamed or compared as a string.
        ASSERT_NE(c.name, nullptr);
        ASSERT_NE(c.parent, nullptr) << c.name;
        EXPECT_TRUE(seen.count(c.parent)) << c.name << " comes before its parent " << c.parent;
        // insert reports false for a name already present, which marks a duplicate.
        EXPECT_TRUE(seen.insert(c.name).second) << "duplicate " << c.name;
    }
}

TEST(MainWindowMap, OnlyPagesGroupsAndTheWindowHoldControls) {
    for (const auto& c : Table()) {
        const std::string parent = c.parent;
        // These two parents have no entry, so Get would throw for them.
        if (parent == "Rotapix1" || parent == "opc1") continue;
        // Get throws for any other parent missing from the table, failing the test with that name.
        const ControlKind kind = Get(parent).kind;
        EXPECT_TRUE(kind == ControlKind::Page || kind == ControlKind::Group) << c.name << " sits in " << parent;
    }
    EXPECT_STREQ(Get("Nagykep1").parent, "Rotapix1");
    EXPECT_STREQ(Get("pb1").parent, "Rotapix1");
}

TEST(MainWindowMap, EveryMappedControlIsInTheTable) {
    const char* names[] = {
        // aop1
        "aop1", "Url1", "agb15", "Label16", "keplabel", "ocb10", "ocb11", "ocb8", "ocb9", "ocb13", "ocb14", "ocb15",
        "ocb20", "spfade", "agb1", "cbs1", "agb2", "ocb1", "ocb4", "ocb2", "ocb3", "ocb6", "ocb12", "ocb7", "ocb17",
        "Keveres1", "ocb18", "ocb19", "agb3", "Idozito", "IdozitoStop", "TimeP1", "timepb1", "agb8", "Label6",
        "Label10", "Label11", "letoltes1", "ellenorzes1", "Edit1", "Edit2", "pb2", "org4", "ocb21",
        "FelbontasFrissites", "agb9", "Label13", "TotalMemoryLabel", "FreeMemoryLabel", "TotalPageFileLabel",
        "AvailPageFileLabel", "TotalVirtualLabel", "AvailVirtualLabel", "GetCPUSpeedlabel", "Label8", "cpubar1",
        "MemoryLoad", "VirtualMemorypb", "PageFilepb", "Memorypb", "sp2", "agb10", "Label14", "Label15",
        "processfriss1", "processhozzaad1", "mentesjatek", "torlesjatek", "lb1", "lb2", "sp3", "Edit3", "agb11",
        "cbpr1", "agb12", "hotkeybutton1", "HotKey1", "agb13", "cbnyelv1", "agb14", "cblogo1", "org5",
        // aop4
        "aop4", "org1", "org3", "org2", "agb16", "hibaskepmemo", "agb17", "ocb16", "Ujraszamol1", "KonyvtarGrid1",
        "agb18", "logmemo1",
        // aop2
        "aop2", "Label5", "MasikKep1", "Elozo1", "Megszakit", "EzlegyenaKovetkezo", "Ellenorzes", "HideFolder",
        "ValtKovetkezo1", "DeleteImage1", "RemoveAll", "Mentes", "ido2", "iemv1", "agb4", "Label4", "Label2", "Edit2b",
        "Edit1b", "Edit1e", "Edit2e", "Edit1i", "Edit2i", "agb6", "Hozzaad", "flb1", "dlb1", "dcb1", "agb7", "Label1",
        "Label12", "Label9", "Label3", "KovImage1", "TEImage", "globalpb1", "DestImageEnView", "SourceImageEnView",
        // aop3
        "aop3", "AdvSmoothLabel1", "AdvSmoothLabel3", "AdvSmoothLabel2", "mailkuldes1", "VerzioMemo", "mail1",
        "emailedit1", "gplmemo1",
        // the window
        "Nagykep1", "pb1"};
    for (const char* name : names) EXPECT_NE(Find(name), nullptr) << name;
    // Together with unique names, an equal count means the table holds exactly the listed controls
    // and no more.
    EXPECT_EQ(Table().size(), std::size(names));
}

TEST(MainWindowMap, ParentsHoldTheRightControls) {
    const std::map<std::string, std::string> parents = {{"spfade", "agb15"},
                                                        {"cbs1", "agb1"},
                                                        {"Keveres1", "agb2"},
                                                        {"timepb1", "agb3"},
                                                        {"TimeP1", "agb3"},
                                                        {"pb2", "agb8"},
                                                        {"Url1", "aop1"},
                                                        {"org4", "aop1"},
                                                        {"FelbontasFrissites", "aop1"},
                                                        {"org5", "aop1"},
                                                        {"sp2", "agb9"},
                                                        {"Edit3", "agb10"},
                                                        {"cbpr1", "agb11"},
                                                        {"HotKey1", "agb12"},
                                                        {"cbnyelv1", "agb13"},
                                                        {"cblogo1", "agb14"},
                                                        {"org1", "aop4"},
                                                        {"hibaskepmemo", "agb16"},
                                                        {"KonyvtarGrid1", "agb17"},
                                                        {"logmemo1", "agb18"},
                                                        {"iemv1", "aop2"},
                                                        {"Edit2i", "agb4"},
                                                        {"dcb1", "agb6"},
                                                        {"Hozzaad", "agb6"},
                                                        {"KovImage1", "agb7"},
                                                        {"Label3", "agb7"},
                                                        {"globalpb1", "aop2"},
                                                        {"SourceImageEnView", "aop2"},
                                                        {"gplmemo1", "aop3"},
                                                        {"mailkuldes1", "aop3"},
                                                        {"agb15", "aop1"},
                                                        {"agb17", "aop4"},
                                                        {"agb7", "aop2"}};
    // Each listed control is matched by parent name, so moving it into another group or page
    // fails.
    for (const auto& [name, parent] : parents) EXPECT_STREQ(Get(name).parent, parent.c_str()) << name;
}

TEST(MainWindowMap, KindsFollowTheControls) {
    const std::map<std::string, ControlKind> kinds = {{"agb15", ControlKind::Group},
                                                      {"ocb13", ControlKind::CheckBox},
                                                      {"org1", ControlKind::RadioGroup},
                                                      {"cbs1", ControlKind::ComboBox},
                                                      {"sp3", ControlKind::SpinEdit},
                                                      {"TimeP1", ControlKind::TimePicker},
                                                      {"HotKey1", ControlKind::HotKeyField},
                                                      {"pb1", ControlKind::ProgressBar},
                                                      {"Nagykep1", ControlKind::Picture},
                                                      {"iemv1", ControlKind::ThumbnailView},
                                                      {"KonyvtarGrid1", ControlKind::Grid},
                                                      {"flb1", ControlKind::FileList},
                                                      {"dlb1", ControlKind::FolderList},
                                                      {"dcb1", ControlKind::DriveList},
                                                      {"Edit3", ControlKind::FileNameEdit},
                                                      {"lb2", ControlKind::ListBox},
                                                      {"mail1", ControlKind::Memo},
                                                      {"emailedit1", ControlKind::Edit},
                                                      {"AdvSmoothLabel2", ControlKind::HeadingLabel},
                                                      {"Label3", ControlKind::HtmlLabel},
                                                      {"SourceImageEnView", ControlKind::ImageView},
                                                      {"Label8", ControlKind::Label},
                                                      {"ellenorzes1", ControlKind::Button},
                                                      {"Ujraszamol1", ControlKind::Button},
                                                      {"Mentes", ControlKind::Button}};
    for (const auto& [name, kind] : kinds) EXPECT_EQ(Get(name).kind, kind) << name;

    // Buttons without a caption of their own are picture-only glow buttons.
    const std::set<std::string> glow = {"Keveres1",           "Idozito",       "IdozitoStop",     "letoltes1",
                                        "FelbontasFrissites", "processfriss1", "processhozzaad1", "mentesjatek",
                                        "torlesjatek",        "hotkeybutton1", "Hozzaad",         "mailkuldes1"};
    for (const auto& c : Table()) {
        // The check runs both ways: each listed name must be a glow button, and each glow button
        // must be listed.
        EXPECT_EQ(c.kind == ControlKind::GlowButton, glow.count(c.name) == 1) << c.name;
        if (c.kind == ControlKind::GlowButton) {
            // Only the Hungarian pointer is checked here; the next test ties each English pointer
            // to its Hungarian one.
            EXPECT_EQ(c.caption.hu, nullptr) << c.name;
            EXPECT_NE(c.tip.hu, nullptr) << c.name;
        }
        if (c.kind == ControlKind::Button) {
            EXPECT_NE(c.caption.hu, nullptr) << c.name;
            EXPECT_NE(c.tip.hu, nullptr) << c.name;
        }
        // Groups, radio groups, check boxes and pages must each carry a caption.
        if (c.kind == ControlKind::Group || c.kind == ControlKind::RadioGroup || c.kind == ControlKind::CheckBox ||
            c.kind == ControlKind::Page) {
            EXPECT_NE(c.caption.hu, nullptr) << c.name;
        }
    }
}

TEST(MainWindowMap, OnlyTheDesignedControlsAreHidden) {
    const std::set<std::string> hidden = {
        "Url1", "letoltes1", "GetCPUSpeedlabel", "Megszakit", "DestImageEnView", "SourceImageEnView", "Nagykep1"};
    // Invisibility must match membership exactly, so adding a hidden control or showing a listed
    // one fails.
    for (const auto& c : Table()) EXPECT_EQ(!c.visible, hidden.count(c.name) == 1) << c.name;
}

TEST(MainWindowMap, TextsComeInBothLanguagesWithWindowsLineBreaks) {
    for (const auto& c : Table()) {
        for (const ui::Texts* t : {&c.caption, &c.tip, &c.items}) {
            // Captions, tips and items come either in both languages or in neither.
            EXPECT_EQ(t->hu == nullptr, t->en == nullptr) << c.name;
        }
        for (const ui::Texts* t : {&c.caption, &c.tip}) {
            for (const char* s : {t->hu, t->en}) {
                if (s == nullptr) continue;
                const std::string text(s);
                // Each line feed must follow a carriage return; a line feed at index 0 fails
                // because nothing precedes it.
                for (size_t i = text.find('\n'); i != std::string::npos; i = text.find('\n', i + 1))
                    EXPECT_TRUE(i > 0 && text[i - 1] == '\r') << c.name << ": bare line feed";
            }
        }
        for (const char* s : {c.items.hu, c.items.en}) {
            if (s != nullptr) {
                // Lines splits items on line feeds alone, so a carriage return would stay at the
                // end of each item.
                EXPECT_EQ(std::string(s).find('\r'), std::string::npos) << c.name;
            }
        }
    }
}

TEST(MainWindowMap, TextsAreExact) {
    const ControlSpec& ocb13 = Get("ocb13");
    EXPECT_STREQ(ocb13.caption.hu, "Teljes képernyős programnál\r\nne váltson hátteret");
    EXPECT_STREQ(ocb13.caption.en, "Don't change wallpaper if a \r\nfullscreen program is running");
    EXPECT_STREQ(Get("ellenorzes1").tip.en, "Find update\r\n(Internet connection required)");
    EXPECT_STREQ(Get("keplabel").caption.hu, "Indítás óta: ");
    EXPECT_STREQ(Get("aop1").caption.hu, "Program Beállítások");
    EXPECT_STREQ(Get("agb3").caption.hu, "Idozítő beállítások");
    EXPECT_STREQ(Get("Megszakit").caption.en, "Cancel");
    EXPECT_STREQ(Get("Label3").tip.hu, "Kattints ide, hogy ez legyen a következő kép");
    EXPECT_STREQ(Get("hotkeybutton1").tip.hu, "Billentyűparancs rögzítése/feloldása");
    // A printf-style format: the percentage with no decimals, followed by a literal percent sign.
    EXPECT_STREQ(Get("Memorypb").caption.en, "Memory usage: %.0f%%");
    // The spin edits sit in the 20 blanks of their refresh-time labels.
    for (const char* name : {"Label8", "Label14"}) {
        // The expected text is built with exactly 20 spaces between the label and its unit.
        EXPECT_STREQ(Get(name).caption.hu, ("Frissítési idő:" + std::string(20, ' ') + "ms").c_str());
        EXPECT_STREQ(Get(name).caption.en, ("Update time:" + std::string(20, ' ') + "ms").c_str());
    }
    // Run-time texts that a language switch must not overwrite.
    for (const char* name : {"ido2", "Url1", "mail1", "hibaskepmemo", "logmemo1"})
        EXPECT_EQ(Get(name).caption.hu, nullptr) << name;
}

TEST(MainWindowMap, ListsHoldTheirItemsAndDesignIndex) {
    struct Case {
        const char* name;
        size_t count;
        int value;
    };
    // value is the item chosen at design time, an index into that control's item lines.
    const Case cases[] = {{"org1", 18, 0}, {"org2", 6, 5},  {"org3", 14, 0},   {"org5", 2, 0},
                          {"cbs1", 10, 0}, {"cbpr1", 4, 1}, {"cblogo1", 4, 2}, {"cbnyelv1", 2, 0}};
    for (const Case& k : cases) {
        const ControlSpec& c = Get(k.name);
        // Both language lists must hold the same number of lines, so an item index means the same
        // thing in either language.
        EXPECT_EQ(Lines(c.items.hu).size(), k.count) << k.name;
        EXPECT_EQ(Lines(c.items.en).size(), k.count) << k.name;
        EXPECT_EQ(c.value, k.value) << k.name;
    }
    // org1's last item, index 17, is the one the renderer tests choose for no transition.
    EXPECT_EQ(Lines(Get("org1").items.en).back(), "None");
    EXPECT_EQ(Lines(Get("org1").items.hu).back(), "Nincs");
    EXPECT_EQ(Lines(Get("org3").items.hu)[10], "Bilinear");
    EXPECT_EQ(Lines(Get("org2").items.en)[5], "Automatic");
    EXPECT_EQ(Lines(Get("cbpr1").items.en)[0], "Idel");
    EXPECT_EQ(Lines(Get("cblogo1").items.hu)[2], "LOGO_3");
    EXPECT_EQ(Get("org1").columns, 2);

    const ControlSpec& org4 = Get("org4");  // filled with the monitors at run time
    EXPECT_EQ(org4.items.hu, nullptr);
    // -1 means no item is chosen, since nothing is listed until the monitors are known.
    EXPECT_EQ(org4.value, -1);
}

TEST(MainWindowMap, RadioGroupsFitTheirItems) {
    for (const auto& c : Table()) {
        if (c.kind != ControlKind::RadioGroup || c.items.hu == nullptr) continue;
        // Rows round up: org1's 18 items in 2 columns give 9 rows, so its height must be at least
        // 20 + 9 * 18 = 182.
        const int rows = static_cast<int>((Lines(c.items.hu).size() + c.columns - 1) / c.columns);
        EXPECT_GE(c.height, 20 + rows * 18) << c.name;
    }
}

TEST(MainWindowMap, RangesAndDesignValues) {
    struct Case {
        const char* name;
        int minimum, maximum, step, value;
    };
    const Case spins[] = {
        {"sp3", 1000, 60000, 1000, 60000}, {"sp2", 1000, 10000, 100, 2000}, {"spfade", 20, 2220, 200, 820}};
    for (const Case& k : spins) {
        const ControlSpec& c = Get(k.name);
        EXPECT_EQ(c.minimum, k.minimum) << k.name;
        EXPECT_EQ(c.maximum, k.maximum) << k.name;
        EXPECT_EQ(c.step, k.step) << k.name;
        EXPECT_EQ(c.value, k.value) << k.name;
    }
    // Each progress bar runs up to 100.
    for (const auto& c : Table()) {
        if (c.kind == ControlKind::ProgressBar) {
            EXPECT_EQ(c.maximum, 100) << c.name;
        }
        EXPECT_NE(c.kind, ControlKind::TrackBar) << c.name;
    }
    // TimeP1's design value is 5 * 60, and HotKey1's design value is checked as a raw number.
    EXPECT_EQ(Get("TimeP1").value, 5 * 60);
    EXPECT_EQ(Get("HotKey1").value, 16452);
}

TEST(MainWindowMap, DesignedPlacesAreKept) {
    struct Case {
        const char* name;
        int x, y, w, h;
    };
    // pb1 spans the full client width of 974 and, starting at y 648 with height 18, ends exactly
    // at the client height of 666.
    const Case cases[] = {{"pb1", 0, 648, 974, 18},
                          // The resource panel.
                          {"Label13", 4, 32, -1, -1},
                          {"TotalMemoryLabel", 4, 64, -1, -1},
                          {"FreeMemoryLabel", 4, 80, -1, -1},
                          {"Memorypb", 2, 96, 373, 21},
                          {"MemoryLoad", 2, 125, 373, 21},
                          {"TotalPageFileLabel", 4, 160, -1, -1},
                          {"AvailPageFileLabel", 4, 176, -1, -1},
                          {"PageFilepb", 2, 192, 373, 21},
                          {"TotalVirtualLabel", 4, 224, -1, -1},
                          {"AvailVirtualLabel", 4, 240, -1, -1},
                          {"VirtualMemorypb", 2, 256, 373, 21},
                          {"GetCPUSpeedlabel", 4, 282, -1, -1},
                          {"cpubar1", 2, 300, 373, 21},
                          {"Label8", 228, 24, -1, -1},
                          // 14 px right of its designed place, for the label's text.
                          {"sp2", 304, 20, 57, 22},
                          // Image information with the folder browser shown.
                          {"agb7", -1, 280, 400, 200},
                          {"TEImage", 8, 30, 185, 152},
                          {"KovImage1", 200, 30, 185, 152},
                          {"Label1", 8, 16, 185, -1},
                          {"Label9", 200, 16, 185, -1},
                          {"Label3", 229, 184, -1, -1},
                          {"Label12", 8, 184, -1, -1},
                          {"SourceImageEnView", 794, 320, 90, 91},
                          // The contact form, as designed but 12 px to the left to fit the page.
                          {"AdvSmoothLabel3", 498, 8, 265, 50},
                          {"mail1", 505, 50, 380, 200},
                          {"emailedit1", 760, 24, 122, 21},
                          {"mailkuldes1", 798, 176, 62, 60}};
    // Fields given as -1 are left unchecked, so a row may pin only the position or only the size.
    for (const Case& k : cases) {
        const ControlSpec& c = Get(k.name);
        // -1: not fixed.
        if (k.x >= 0) {
            EXPECT_EQ(c.x, k.x) << k.name;
        }
        if (k.y >= 0) {
            EXPECT_EQ(c.y, k.y) << k.name;
        }
        if (k.w >= 0) {
            EXPECT_EQ(c.width, k.w) << k.name;
        }
        if (k.h >= 0) {
            EXPECT_EQ(c.height, k.h) << k.name;
        }
    }
}

TEST(MainWindowMap, ControlsLieInsideTheirParents) {
    for (const auto& c : Table()) {
        const std::string parent = c.parent;
        if (parent == "opc1") continue;  // pages: the page control sizes them
        // Controls on the window get its client area and those on a page get the page's; a group
        // parent replaces this with its own size.
        Size area = parent == "Rotapix1" ? kClient : kPageClient;
        int top = 0;
        // For a page parent Find returns the page's own entry, whose kind is Page, so only groups
        // change the area; for example, KovImage1 in agb7 (400x200) needs y 30 >= 16, 200 + 185 =
        // 385 <= 400 and 30 + 152 = 182 <= 200.
        if (const ControlSpec* p = Find(parent); p != nullptr && p->kind == ControlKind::Group) {
            area = Size{p->width, p->height};
            top = kGroupCaptionBand;
        }
        // Each control must have a positive size, so a zero-size control cannot pass the fit
        // checks trivially.
        EXPECT_GT(c.width, 0) << c.name;
        EXPECT_GT(c.height, 0) << c.name;
        EXPECT_GE(c.x, 0) << c.name;
        EXPECT_GE(c.y, top) << c.name;
        EXPECT_LE(c.x + c.width, area.w) << c.name << " in " << parent;
        EXPECT_LE(c.y + c.height, area.h) << c.name << " in " << parent;
    }
}

TEST(MainWindowMap, SiblingsDoNotOverlap) {
    // Hidden image holders, the hidden address field, the never-filled label
    // and the full-window picture never show in their place.
    const std::set<std::string> neverShownInPlace = {"Url1", "GetCPUSpeedlabel", "DestImageEnView", "SourceImageEnView",
                                                     "Nagykep1"};
    const std::set<std::pair<std::string, std::string>> designedOverlaps = {
        Pair("Megszakit", "Ellenorzes"),  // one of the two shows at a time
        Pair("Label8", "sp2"),            // the spin edits sit in their label's blanks
        Pair("Label14", "sp3"),
        Pair("AdvSmoothLabel3", "mail1"),  // the contact form's designed places
        Pair("AdvSmoothLabel3", "emailedit1"),
        Pair("mail1", "mailkuldes1")};
    const auto& t = Table();
    for (size_t i = 0; i < t.size(); ++i) {
        for (size_t j = i + 1; j < t.size(); ++j) {
            const ControlSpec& a = t[i];
            const ControlSpec& b = t[j];
            // Only controls with the same parent are compared, since those in different groups or
            // pages measure from different origins.
            if (std::string(a.parent) != b.parent) continue;
            if (neverShownInPlace.count(a.name) || neverShownInPlace.count(b.name)) continue;
            if (designedOverlaps.count(Pair(a.name, b.name))) continue;
            // Strict comparisons let edges touch: a at x 0 with width 10 and b at x 10 give 10 <
            // 10, which is false, so they do not overlap.
            const bool overlap =
                a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
            EXPECT_FALSE(overlap) << a.name << " overlaps " << b.name;
        }
    }
    // Megszakit replaces Ellenorzes exactly.
    const ControlSpec& m = Get("Megszakit");
    const ControlSpec& e = Get("Ellenorzes");
    EXPECT_EQ(std::make_tuple(m.x, m.y, m.width, m.height), std::make_tuple(e.x, e.y, e.width, e.height));
}

}  // namespace
}  // namespace rotapix::shell
