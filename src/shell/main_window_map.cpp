/*
 * Describes every control of the main window as a table of ControlSpec entries. Each entry gives
 * the kind, the parent's name, the box, the Hungarian and English captions and tips, and the items
 * and start value. Small helpers each fill in the fields that one kind of control needs, all
 * starting from Make. Parents are named by string: a page, a group or the window itself. The table
 * is built once, when MainWindowControls is first called.
 */
#include "shell/main_window_map.h"

#include "shell/about_texts.h"

namespace rotapix::shell {
namespace {

using ui::ControlKind;
using ui::ControlSpec;
using ui::Texts;

// A position and size. Children of a group are given coordinates inside that group, starting near
// 8, 20.
struct Box {
    int x, y, w, h;
};

// Parent name for the controls outside the page control. It is the same name the form is created
// with.
constexpr const char* kWindow = "Rotapix1";
// Every page is parented to this control.
constexpr const char* kPager = "opc1";

constexpr int kGlow = 32;  // size of the picture-only buttons, unless designed otherwise

// The first text is Hungarian and the second is English.
Texts T(const char* hu, const char* en) {
    return Texts{hu, en};
}
// Gives both languages the same text, for names and numbers that need no translation.
Texts Same(const char* text) {
    return Texts{text, text};
}

// Every helper builds on this one. Fields it leaves unset keep the values of a value-initialised
// ControlSpec.
ControlSpec Make(const char* name, ControlKind kind, const char* parent, Box b) {
    ControlSpec c{};
    c.name = name;
    c.kind = kind;
    c.parent = parent;
    c.x = b.x;
    c.y = b.y;
    c.width = b.w;
    c.height = b.h;
    return c;
}

// The tip defaults to an empty Texts.
ControlSpec Captioned(const char* name, ControlKind kind, const char* parent, Box b, Texts caption, Texts tip = {}) {
    ControlSpec c = Make(name, kind, parent, b);
    c.caption = caption;
    c.tip = tip;
    return c;
}

// Pages get an all-zero box, and each one hangs off kPager.
ControlSpec Page(const char* name, Texts caption) {
    return Captioned(name, ControlKind::Page, kPager, Box{0, 0, 0, 0}, caption);
}

ControlSpec Group(const char* name, const char* parent, Box b, Texts caption) {
    return Captioned(name, ControlKind::Group, parent, b, caption);
}

ControlSpec Label(const char* name, const char* parent, Box b, Texts caption = {}) {
    return Captioned(name, ControlKind::Label, parent, b, caption);
}

ControlSpec Check(const char* name, const char* parent, Box b, Texts caption) {
    return Captioned(name, ControlKind::CheckBox, parent, b, caption);
}

// Unlike the other helpers, a button always takes a tip.
ControlSpec Button(const char* name, const char* parent, Box b, Texts caption, Texts tip) {
    return Captioned(name, ControlKind::Button, parent, b, caption, tip);
}

// A square kGlow by kGlow picture button, with no caption and only a tip.
ControlSpec Glow(const char* name, const char* parent, int x, int y, Texts tip) {
    return Captioned(name, ControlKind::GlowButton, parent, Box{x, y, kGlow, kGlow}, {}, tip);
}

// items holds one item per line, and value is the item selected at the start. org4 passes -1
// because its item list is empty.
ControlSpec Radio(const char* name, const char* parent, Box b, Texts caption, Texts items, int columns, int value) {
    ControlSpec c = Captioned(name, ControlKind::RadioGroup, parent, b, caption);
    c.items = items;
    c.columns = columns;
    c.value = value;
    return c;
}

// A combo box has no caption, only items and a start index.
ControlSpec Combo(const char* name, const char* parent, Box b, Texts items, int value) {
    ControlSpec c = Make(name, ControlKind::ComboBox, parent, b);
    c.items = items;
    c.value = value;
    return c;
}

// Parameters come in the order minimum, maximum, step, start value. For example, sp3 runs from
// 1000 to 60000 in steps of 1000 and starts at 60000.
ControlSpec Spin(const char* name, const char* parent, Box b, int minimum, int maximum, int step, int value) {
    ControlSpec c = Make(name, ControlKind::SpinEdit, parent, b);
    c.minimum = minimum;
    c.maximum = maximum;
    c.step = step;
    c.value = value;
    return c;
}

// Progress bars count in percent unless their owner sets another range.
ControlSpec Bar(const char* name, const char* parent, Box b, int step = 0, Texts valueText = {}) {
    // When given, the value text is a printf-style format in which %.0f%% prints the whole
    // percentage.
    ControlSpec c = Captioned(name, ControlKind::ProgressBar, parent, b, valueText);
    c.maximum = 100;
    // The memory and CPU bars step by 2 and pb2 by 10; every other bar keeps 0.
    c.step = step;
    return c;
}

// Used by HotKey1 and TimeP1, which have no helper of their own to set a value.
ControlSpec WithValue(ControlSpec c, int value) {
    c.value = value;
    return c;
}

// Hidden controls include Url1, letoltes1, GetCPUSpeedlabel, Megszakit, the two renderer image
// views and Nagykep1.
ControlSpec Hidden(ControlSpec c) {
    c.visible = false;
    return c;
}

// Item lists, one item per line.
constexpr const char* kThemes =
    "Random\nOffice 2003 Blue\nOffice 2003 Classic\nOffice 2003 Olive\nOffice 2003 Silver\n"
    "Office 2007 Luna\nOffice 2007 Obsidian\nOffice 2007 Silver\nWhidbey\nWindows XP";
// cblogo1 starts at index 2, which is LOGO_3.
constexpr const char* kLogos = "LOGO_1\nLOGO_2\nLOGO_3\nLOGO_4";
// The order matters: the language combo's handler treats index 0 as Hungarian and any other index
// as English.
constexpr const char* kLanguages = "Magyar\nEnglish";
// There are 18 items in each language, and only the last one differs. An index therefore means the
// same transition in either language. org1 lays them out in two columns of nine and starts at
// index 0, Random.
constexpr const char* kTransitionsHu =
    "Random\nAlpha Blend\nPuzzle\nBlur\nCircle\nDiagonal\nDrip\nFuse\nInterlaced\nPage\n"
    "Pixelate\nPush\nRadial\nRoll\nSlide\nWaterfall\nWipe\nNincs";
// Matches kTransitionsHu item for item, except for the final item.
constexpr const char* kTransitionsEn =
    "Random\nAlpha Blend\nPuzzle\nBlur\nCircle\nDiagonal\nDrip\nFuse\nInterlaced\nPage\n"
    "Pixelate\nPush\nRadial\nRoll\nSlide\nWaterfall\nWipe\nNone";
// There are 14 items, in the same order as kFiltersEn, so org3's index means the same filter in
// both languages; the list starts at index 0.
constexpr const char* kFiltersHu =
    "Nincs (gyenge gép)\nTriangle (gyenge gép)\nHermite\nBell\nBSpline\nLanczos3\nMitchell\n"
    "Nearest\nLinear (gyenge gép)\nFastLinear (gyenge gép)\nBilinear\nBicubic\nProjectBW\n"
    "ProjectWB";
constexpr const char* kFiltersEn =
    "No (old computer)\nTriangle (old computer)\nHermite\nBell\nBSpline\nLanczos3\nMitchell\n"
    "Nearest\nLinear (old computer)\nFastLinear (old computer)\nBilinear\nBicubic\nProjectBW\n"
    "ProjectWB";
// There are six placement styles. org2 starts at index 5, the last one.
constexpr const char* kStylesHu =
    "Középen\nMozaik\nNyújtás\nÁtméretezés magassághoz\nÁtméretezés szélességhez\nAutomatikus";
// Same count and order as kStylesHu.
constexpr const char* kStylesEn = "Center\nTitle\nStrech\nResample height\nResample width\nAutomatic";

// The refresh-time labels leave 20 blanks in which their spin edit sits;
// they end just after it, where their "ms" shows. The spin edits sit 14 px
// further right than designed: "Frissítési idő:" is that much wider in
// 8-point Tahoma than in the font the design was made in.
constexpr const char* kUpdateTimeHu = "Frissítési idő:                    ms";
constexpr const char* kUpdateTimeEn = "Update time:                    ms";

// Entries come in this order: the four pages first, then each page's controls with each group
// before its children, and the two window-level controls last. The combo boxes start at 0 for
// theme and language, 2 for logo, and 1 for priority, which is its second item, Normal. sp2 runs
// from 1000 to 10000 in steps of 100 and starts at 2000. spfade runs from 20 to 2220 in steps of
// 200 and starts at 820.
std::vector<ControlSpec> BuildTable() {
    // Page order fixes the page-control indices: aop1 is 0, aop4 is 1, aop2 is 2 and aop3 is 3.
    // Nagykep1 covers the whole 974 by 666 client area, matching kClientWidth and kClientHeight.
    // pb1 fills the bottom 18 pixels from y 648, and Megszakit shares its box with Ellenorzes.
    return {
        Page("aop1", T("Program Beállítások", "Program Options")),
        Page("aop4", T("Kép Beállítások", "Image Options")),
        Page("aop2", T("Képek", "Images")),
        Page("aop3", T("Információ", "Info")),

        // ---- aop1: three columns of groups -------------------------------
        Hidden(Make("Url1", ControlKind::Edit, "aop1", Box{8, 8, 120, 21})),

        Group("agb15", "aop1", Box{8, 8, 272, 251}, T("Program beállítások", "Program options")),
        Label("Label16", "agb15", Box{8, 23, 110, 15}, T("Kisablak sebesség:", "Hint speed:")),
        Spin("spfade", "agb15", Box{124, 20, 72, 21}, 20, 2220, 200, 820),
        Label("keplabel", "agb15", Box{8, 46, 256, 15}, T("Indítás óta: ", "Starting from: ")),
        Check("ocb10", "agb15", Box{8, 66, 256, 17}, T("Hint kikapcsolása", "Disable hints")),
        Check("ocb11", "agb15", Box{8, 87, 256, 17}, T("Könyvtár elrejtése", "Hiden folder")),
        Check("ocb8", "agb15", Box{8, 108, 256, 17}, T("Program alatt szünetel", "Stop in other application")),
        Check("ocb9", "agb15", Box{8, 129, 256, 17}, T("Memória információ", "Memory information")),
        Check("ocb13", "agb15", Box{8, 150, 256, 30},
              T("Teljes képernyős programnál\r\nne váltson hátteret",
                "Don't change wallpaper if a \r\nfullscreen program is running")),
        Check("ocb14", "agb15", Box{8, 184, 256, 17}, T("Bezárás az értesítési területre", "Close to system tray")),
        Check("ocb15", "agb15", Box{8, 205, 256, 17}, T("Kikapcsolt monitornál nem vált", "Monitor off don't change")),
        Check("ocb20", "agb15", Box{8, 226, 256, 17}, T("Aero szín igazítás a képhez", "Adjust image color to Aero")),

        Group("agb2", "aop1", Box{8, 267, 272, 234}, T("Indítási beállítások", "Startup options")),
        Check("ocb1", "agb2", Box{8, 20, 216, 17}, T("Automatikus indulás a Windows-al", "Start with Windows")),
        Check("ocb4", "agb2", Box{8, 41, 216, 17}, T("Indításnál változtasson hátteret", "Change background in start")),
        Check("ocb2", "agb2", Box{8, 62, 216, 17}, T("Mutassa a főablakot indulásnál", "Show window in start")),
        Check("ocb3", "agb2", Box{8, 83, 216, 17}, T("Időzítő indítása induláskor", "Start timer in start")),
        Check("ocb6", "agb2", Box{8, 104, 216, 17}, T("Véletlenszerű lejátszás", "Random play")),
        Glow("Keveres1", "agb2", 232, 96, T("Képek összekeverése", "Images mixing")),
        Check("ocb12", "agb2", Box{8, 125, 216, 17}, T("Indító képernyő mutatása", "Show startup screen")),
        Check("ocb7", "agb2", Box{8, 146, 216, 17}, T("Frissítés keresése induláskor", "Find update in start")),
        Check("ocb17", "agb2", Box{8, 167, 216, 17}, T("Események naplózása", "Event logging")),
        Check("ocb18", "agb2", Box{8, 188, 216, 17}, T("Automatikus frissítés", "Automatic updates")),
        Check("ocb19", "agb2", Box{8, 209, 216, 17}, T("Tálcaikon mindig látható", "Always show taskbar")),

        // Items are the monitors found at run time.
        Radio("org4", "aop1", Box{8, 509, 224, 104}, Same("Monitor"), {}, 1, -1),
        Check("ocb21", "aop1", Box{8, 619, 272, 17},
              T("Minden monitorra külön kép", "A different image on each monitor")),
        Glow("FelbontasFrissites", "aop1", 240, 517, T("Monitor adatok frissítése", "Monitor information refresh")),

        Group("agb1", "aop1", Box{288, 8, 196, 50}, T("Téma választás", "Themes")),
        Combo("cbs1", "agb1", Box{8, 20, 180, 21}, Same(kThemes), 0),

        Group("agb13", "aop1", Box{288, 66, 196, 50}, T("Nyelv", "Language")),
        Combo("cbnyelv1", "agb13", Box{8, 20, 180, 21}, Same(kLanguages), 0),

        Group("agb14", "aop1", Box{288, 124, 196, 50}, T("Indulási kép", "Startup logo")),
        Combo("cblogo1", "agb14", Box{8, 20, 180, 21}, Same(kLogos), 2),

        Group("agb11", "aop1", Box{288, 182, 196, 50}, T("Program prioriás", "Application priority")),
        Combo("cbpr1", "agb11", Box{8, 20, 180, 21},
              T("Alacsony\nNormal\nMagas\nValós idejű", "Idel\nNormal\nHigh\nReal time"), 1),

        Group("agb12", "aop1", Box{288, 240, 196, 60}, T("Billentyűparancs", "Shortcut")),
        WithValue(Make("HotKey1", ControlKind::HotKeyField, "agb12", Box{8, 26, 140, 21}),
                  16452),  // Ctrl+D
        Glow("hotkeybutton1", "agb12", 156, 20, T("Billentyűparancs rögzítése/feloldása", "Add/remove Hotkey")),

        Group("agb3", "aop1", Box{288, 308, 196, 82}, T("Idozítő beállítások", "Timer options")),
        WithValue(Make("TimeP1", ControlKind::TimePicker, "agb3", Box{8, 26, 100, 21}),
                  5 * 60),  // 00:05:00
        Glow("Idozito", "agb3", 116, 20, T("Időzítő indítása", "Start timer")),
        Glow("IdozitoStop", "agb3", 156, 20, T("Időzítő leállítása", "Stop timer")),
        Bar("timepb1", "agb3", Box{8, 58, 180, 18}),

        Radio("org5", "aop1", Box{288, 398, 196, 66},
              T("Értesítési terület dupla kattintás", "Double Click on SysTray"),
              T("Váltson hátteret\nMutassa a főablakot", "Change the background\nShow the main window"), 1, 0),

        Group("agb8", "aop1", Box{288, 472, 196, 164}, T("Frissítés", "Update")),
        Label("Label6", "agb8", Box{8, 20, 180, 15}, T("Jelenlegi verzió:", "Application version")),
        Make("Edit1", ControlKind::Edit, "agb8", Box{8, 37, 100, 21}),
        Button(
            "ellenorzes1", "agb8", Box{116, 35, 72, 25}, T("Ellenőrzés", "Check"),
            T("Frissítés keresése\r\n(internet kapcsolat szükséges)", "Find update\r\n(Internet connection required)")),
        Label("Label10", "agb8", Box{8, 64, 100, 15}, T("Internetes verzió:", "Update version")),
        Make("Edit2", ControlKind::Edit, "agb8", Box{8, 81, 100, 21}),
        Hidden(Glow("letoltes1", "agb8", 116, 74, T("Új verzió letöltése", "Download new version"))),
        Label("Label11", "agb8", Box{8, 110, 180, 15}, T("Verzió információ", "Version information")),
        Bar("pb2", "agb8", Box{8, 134, 180, 20}, 10),

        Group("agb9", "aop1", Box{492, 8, 384, 330}, T("Memória információ", "Memory information")),
        Label("Label8", "agb9", Box{228, 24, 152, 15}, T(kUpdateTimeHu, kUpdateTimeEn)),
        Spin("sp2", "agb9", Box{304, 20, 57, 22}, 1000, 10000, 100, 2000),
        Label("Label13", "agb9", Box{4, 32, 220, 15}, T("Program memória használata:", "Application memory usage:")),
        Label("TotalMemoryLabel", "agb9", Box{4, 64, 370, 15}, T("Teljes rendszer memória:", "Total system memory:")),
        Label("FreeMemoryLabel", "agb9", Box{4, 80, 370, 15}, T("Szabad rendszer memória:", "Free system memory:")),
        Bar("Memorypb", "agb9", Box{2, 96, 373, 21}, 2, T("Memória használat: %.0f%%", "Memory usage: %.0f%%")),
        Bar("MemoryLoad", "agb9", Box{2, 125, 373, 21}, 2, T("Memória terheltség: %.0f%%", "Memory load: %.0f%%")),
        Label("TotalPageFileLabel", "agb9", Box{4, 160, 370, 15},
              T("Teljes lapozófájl mérete:", "Total swap file size:")),
        Label("AvailPageFileLabel", "agb9", Box{4, 176, 370, 15},
              T("Elérhető lapozófájl mérete:", "Free swap file size:")),
        Bar("PageFilepb", "agb9", Box{2, 192, 373, 21}, 2,
            T("Lapozófájl használat: %.0f%%", "Page file usage: %.0f%%")),
        Label("TotalVirtualLabel", "agb9", Box{4, 224, 370, 15},
              T("Teljes virtuális memória:", "Total virtual memory:")),
        Label("AvailVirtualLabel", "agb9", Box{4, 240, 370, 15},
              T("Elérhető virtuális memória:", "Free virtual memory:")),
        Bar("VirtualMemorypb", "agb9", Box{2, 256, 373, 21}, 2,
            T("Virtuális memória használat: %.0f%%", "Virtual memory usage: %.0f%%")),
        Hidden(Label("GetCPUSpeedlabel", "agb9", Box{4, 282, 370, 15}, T("Processzor sebessége:", "CPU speed:"))),
        Bar("cpubar1", "agb9", Box{2, 300, 373, 21}, 2, T("CPU Terheltség: %.0f%%", "CPU usage: %.0f%%")),

        Group("agb10", "aop1", Box{492, 346, 384, 290}, T("Program alatt szünetel", "Stop in other application")),
        Label("Label14", "agb10", Box{8, 24, 152, 15}, T(kUpdateTimeHu, kUpdateTimeEn)),
        Spin("sp3", "agb10", Box{84, 20, 57, 22}, 1000, 60000, 1000, 60000),
        Make("lb1", ControlKind::ListBox, "agb10", Box{8, 48, 176, 196}),
        Glow("processfriss1", "agb10", 8, 250, T("Futó folyamatok adatok frissítése", "Running process refresh")),
        Label("Label15", "agb10", Box{196, 20, 180, 15}, T("Program neve (valami.exe):", "Application name:")),
        Make("Edit3", ControlKind::FileNameEdit, "agb10", Box{196, 40, 140, 21}),
        Glow("processhozzaad1", "agb10", 344, 36, T("Hozzáadás a listához", "Add to list")),
        Make("lb2", ControlKind::ListBox, "agb10", Box{196, 72, 180, 172}),
        Glow("torlesjatek", "agb10", 196, 250, T("Program törlése a listából", "Remove program from the list")),
        Glow("mentesjatek", "agb10", 236, 250, T("Program lista mentése", "Save progam list")),

        // ---- aop4: option groups above, the event log across the bottom ----
        Radio("org1", "aop4", Box{8, 8, 240, 190}, T("Átmenet", "Transition"), T(kTransitionsHu, kTransitionsEn), 2, 0),

        Group("agb16", "aop4", Box{8, 206, 240, 226}, T("Hibás képek", "Bad images")),
        Make("hibaskepmemo", ControlKind::Memo, "agb16", Box{8, 20, 224, 198}),

        Radio("org3", "aop4", Box{256, 8, 200, 280}, T("Átméretezési szűrő", "Resample filter"),
              T(kFiltersHu, kFiltersEn), 1, 0),
        Radio("org2", "aop4", Box{256, 296, 200, 136}, T("Háttérkép elhelyezési stílus", "Background position"),
              T(kStylesHu, kStylesEn), 1, 5),

        Group("agb17", "aop4", Box{464, 8, 412, 424},
              T("Megjelölt könyvtárak változásának figyelése", "Checked folders monitoring")),
        Check("ocb16", "agb17", Box{8, 20, 300, 17},
              T("Könyvtárfigyelés Ki / Bekapcsolás", "Folders monitoring On / Off")),
        Make("KonyvtarGrid1", ControlKind::Grid, "agb17", Box{8, 42, 396, 338}),
        Button("Ujraszamol1", "agb17", Box{316, 388, 88, 25}, T("Újraszámol", "Recount"),
               T("Képek újraszámolása", "Recalculating images")),

        Group("agb18", "aop4", Box{8, 440, 868, 196}, T("Napló", "Logs")),
        Make("logmemo1", ControlKind::Memo, "agb18", Box{8, 20, 852, 168}),

        // ---- aop2: folder browser and image information on the left, the
        // thumbnails on the right. agb7 and its children sit where the
        // folder-browser toggle expects them in the "browser shown" layout.
        Group("agb6", "aop2", Box{8, 8, 400, 264}, T("Könyvtár", "Directory")),
        Make("dcb1", ControlKind::DriveList, "agb6", Box{8, 20, 344, 21}),
        Glow("Hozzaad", "agb6", 360, 16, T("Hozzáadás a listához", "Add to image list")),
        Make("dlb1", ControlKind::FolderList, "agb6", Box{8, 52, 188, 204}),
        Make("flb1", ControlKind::FileList, "agb6", Box{204, 52, 188, 204}),

        Group("agb7", "aop2", Box{8, 280, 400, 200}, T("Kép információ", "Image information")),
        Label("Label1", "agb7", Box{8, 16, 185, 14}, T("Fájlnév", "File name")),
        Label("Label9", "agb7", Box{200, 16, 185, 14}, T("Fájlnév", "File name")),
        Make("TEImage", ControlKind::Picture, "agb7", Box{8, 30, 185, 152}),
        Make("KovImage1", ControlKind::Picture, "agb7", Box{200, 30, 185, 152}),
        Label("Label12", "agb7", Box{8, 184, 185, 15}, T("Új méret", "New size")),
        Captioned("Label3", ControlKind::HtmlLabel, "agb7", Box{229, 184, 160, 15},
                  T("Ez legyen a következő", "This image the next"),
                  T("Kattints ide, hogy ez legyen a következő kép", "Click here to be the next image")),

        Button("Elozo1", "aop2", Box{8, 492, 97, 26}, T("Előző", "Previous"), T("Előző kép", "Previous image")),
        Button("MasikKep1", "aop2", Box{109, 492, 97, 26}, T("Következő", "Next"), T("Következő kép", "Next image")),
        Button("EzlegyenaKovetkezo", "aop2", Box{210, 492, 198, 26}, T("Ez legyen a következő", "This image the next"),
               T("Bal oldali kép legyen a következő", "Left side of image to the next")),
        Button("ValtKovetkezo1", "aop2", Box{8, 526, 97, 26}, T("Váltás", "Change"),
               T("Váltás a következő képre", "Change the next picture now")),
        Button("DeleteImage1", "aop2", Box{109, 526, 97, 26}, T("Fájl Törlés", "Delete File"),
               T("A kiválasztott fájl törlése", "Delete selected file")),
        Button("RemoveAll", "aop2", Box{210, 526, 97, 26}, T("Lista ürítés", "Clear list"),
               T("Lista ürítése", "Clear list")),
        Button("Mentes", "aop2", Box{311, 526, 97, 26}, T("Mentés", "Save"),
               T("Lista mentése fájlba", "Save list to file")),
        Button("Ellenorzes", "aop2", Box{8, 560, 97, 26}, T("Ellenőrzés", "Check jpg"),
               T("Lista ellenőrzése", "Check jpeg valid")),
        // Takes the place of Ellenorzes while a verification runs.
        Hidden(Button("Megszakit", "aop2", Box{8, 560, 97, 26}, T("Megszakit", "Cancel"),
                      T("Ellenőrzés megszakítása", "Cancel image check"))),
        Button("HideFolder", "aop2", Box{109, 560, 97, 26}, T("Könyvtár", "Folder"),
               T("Könyvtár tallózó elrejtése", "Hide folder")),
        Label("Label5", "aop2", Box{210, 565, 97, 15}, T("Lista (db)", "List (db)")),
        Label("ido2", "aop2", Box{311, 565, 97, 15}),
        Bar("globalpb1", "aop2", Box{8, 596, 400, 22}),

        Make("iemv1", ControlKind::ThumbnailView, "aop2", Box{416, 8, 460, 492}),

        Group("agb4", "aop2", Box{416, 508, 460, 128}, T("Háttér", "Background")),
        Label("Label4", "agb4", Box{8, 23, 60, 15}, T("Jelenlegi:", "This:")),
        Make("Edit1e", ControlKind::Edit, "agb4", Box{72, 20, 306, 21}),
        Make("Edit1i", ControlKind::Edit, "agb4", Box{384, 20, 68, 21}),
        Make("Edit1b", ControlKind::Edit, "agb4", Box{72, 45, 380, 21}),
        Label("Label2", "agb4", Box{8, 77, 60, 15}, T("Előző:", "Previous:")),
        Make("Edit2e", ControlKind::Edit, "agb4", Box{72, 74, 306, 21}),
        Make("Edit2i", ControlKind::Edit, "agb4", Box{384, 74, 68, 21}),
        Make("Edit2b", ControlKind::Edit, "agb4", Box{72, 99, 380, 21}),

        // Image holders of the renderer; the start-up splash borrows the
        // source view and returns it to this place.
        Hidden(Make("DestImageEnView", ControlKind::ImageView, "aop2", Box{700, 320, 90, 91})),
        Hidden(Make("SourceImageEnView", ControlKind::ImageView, "aop2", Box{794, 320, 90, 91})),

        // ---- aop3: version history and licence on the left and below, the
        // contact form on the right as designed, moved 12 px left so that it
        // fits our page (the tab column leaves 886 px).
        Captioned("AdvSmoothLabel1", ControlKind::HeadingLabel, "aop3", Box{8, 8, 265, 50},
                  T("Verzió információ", "Version information")),
        Captioned("VerzioMemo", ControlKind::Memo, "aop3", Box{8, 58, 494, 192},
                  T(kVersionHistoryHu, kVersionHistoryEn)),
        Captioned("AdvSmoothLabel3", ControlKind::HeadingLabel, "aop3", Box{498, 8, 265, 50},
                  T("Üzenet a készítőnek", "E-mail the developer")),
        Make("emailedit1", ControlKind::Edit, "aop3", Box{760, 24, 122, 21}),
        Make("mail1", ControlKind::Memo, "aop3", Box{505, 50, 380, 200}),
        // The send button is larger than the other picture-only buttons.
        Captioned("mailkuldes1", ControlKind::GlowButton, "aop3", Box{798, 176, 62, 60}, {},
                  T("Üzenet küldése", "Sending the message")),
        Captioned("AdvSmoothLabel2", ControlKind::HeadingLabel, "aop3", Box{8, 258, 265, 50}, Same(kLicenceHeading)),
        Captioned("gplmemo1", ControlKind::Memo, "aop3", Box{8, 308, 868, 328}, T(kLicenceNoticeHu, kLicenceNoticeEn)),

        // ---- on the window itself, over and below the page control ----
        Bar("pb1", kWindow, Box{0, 648, 974, 18}),
        Hidden(Make("Nagykep1", ControlKind::Picture, kWindow, Box{0, 0, 974, 666})),
    };
}

}  // namespace

const std::vector<ui::ControlSpec>& MainWindowControls() {
    // The table is built on the first call and kept for the rest of the program. The
    // function-local static is initialised only once, even with concurrent first calls, and every
    // caller gets the same vector.
    static const std::vector<ui::ControlSpec> table = BuildTable();
    return table;
}

}  // namespace rotapix::shell
