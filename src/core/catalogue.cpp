/*
 * Looks up the program's user-visible texts by identifier in a fixed table of Hungarian and
 * English pairs, and picks the language from a stored setting or the system's language id.
 * CatalogueText walks the table in order, matches identifiers without regard to ASCII letter case
 * and copies the chosen language's text into its result. The table holds numbered messages, log
 * bodies, the captions and buttons of the localised message dialog, and named messages.
 * StoredOrSystemLanguage accepts a stored value only when it equals one of the two enumerators;
 * otherwise it falls back to LanguageFromSystem, where only the Hungarian language id gives
 * Hungarian.
 */
#include "core/catalogue.h"

#include "core/text.h"

namespace rotapix::core {
namespace {

// One catalogue row: the lookup key and its two translations, as string_views over string
// literals, which have static storage, so the views stay valid for the whole run. Because kEntries
// is constexpr, nothing is allocated until CatalogueText copies a text into its std::string
// result. Identifiers must stay unique up to ASCII case: the lookup returns the first row that
// matches, so a later row whose identifier repeats an earlier one, or differs from it only in
// case, is never reached. The English button captions keep '&' before a letter, the usual keyboard
// accelerator marker; the Hungarian ones have none.
struct Entry {
    std::string_view identifier;
    std::string_view hungarian;
    std::string_view english;
};

// The texts are shown verbatim: keep every blank, "\r\n" and spelling as is.
constexpr Entry kEntries[] = {
    // Messages.
    {"IDS_1", "Orvani", "Orvani"},
    {"IDS_2", "Program memória használata:", "Application memory usage:"},
    {"IDS_3", "Teljes rendszer memória:", "Total system memory:"},
    {"IDS_4", "Szabad rendszer memória:", "Free system memory:"},
    {"IDS_5", "Teljes lapozófájl mérete:", "Total swap file size:"},
    {"IDS_6", "Elérhető lapozófájl mérete:", "Free swap file size:"},
    {"IDS_7", "Teljes virtuális memória:", "Total virtual memory:"},
    {"IDS_8", "Elérhető virtuális memória:", "Free virtual memory:"},
    {"IDS_9", "Processzor sebessége:", "CPU speed:"},
    {"IDS_10", "Keresés...", "Finding images..."},
    {"IDS_11", "Lista elmentetve!", "Image list saved!"},
    {"IDS_12", "Új: ", "New: "},
    {"IDS_13", "Frissítés keresése: ", "Finding update: "},
    {"IDS_14", "Letöltés befejezve", "Download finished"},
    {"IDS_15", "Elérhető az új verzió", "New version available"},
    {"IDS_16", "Letöltsem az új verziót?", "Download the new version?"},
    {"IDS_17", "Nincs új verzió", "No new version"},
    {"IDS_18",
     "Lecseréljem a Orvani Programot az új verzióra? \r\n"
     "                        "  // 24 blanks
     "Újraindítom a programot!",
     "Update the Orvani Application?\r\n"
     "                 "  // 17 blanks
     "Restart Application!"},
    {"IDS_19", "Hiba a frissítés során", "Dowdload error"},
    {"IDS_20", "Távoli kiszolgáló nem válaszol", "Host Unreachable"},
    {"IDS_21", "Várakozás idő lejárt", "Wait Timeout Expired"},
    {"IDS_22", "Üzenet elküldve", "Message sent"},
    {"IDS_23", "Üres lista!", "Empty list!"},
    {"IDS_24", "Nincs fájl kiválasztva!", "No selected file!"},
    {"IDS_25", "Az alábbi képek hibásak és el lettek távolítva a listából:",
     "The following pictures are incorrect and were removed from the list:"},
    {"IDS_26", "Könyvtár", "Folder"},
    {"IDS_27", "Indítás óta: ", "Starting from: "},
    {"IDS_28",
     "Biztos, hogy véglegesen törli a kijelölt fájlt:", "Are you sure, it permanently deletes the selected file:"},
    {"IDS_29",
     "Ez a könyvtár vagy alkönyvtára már korábban hozzá lett adva, ha ismét hozzá akarod adni akkor töröld a listát.",
     "This directory or subdirectories has already been added if you want to give again clear the list."},
    {"IDS_30",
     "Az újraszámolás után eltérés található a képek számában.\r\n"
     "Újraolvassam a könyvtárakat a listába?",
     "After recalculating the images difference in the number.\r\n"
     "Re-read the list of directories?"},
    {"IDS_31",
     "A program Csökkentett módban indult!\r\n"
     "     "  // 5 blanks
     "Minden beállítás törlésre került!",
     "The program started in Safe Mode!\r\n"
     "       "  // 7 blanks
     "All settings will be deleted!"},
    {"IDS_32", "Hiba a kép átméretezése során:", "Error of the image is resized:"},

    // Log bodies.
    {"LOG01", "Időzítőt elindította:", "Timer is started:"},
    {"LOG02", "Váltást kezdeményezett:", "Changes initiated:"},
    {"LOG03", "Időzítőt megállította: Teljes képernyős program figyelés:",
     "Timer is stopped because of the full screen program running:"},
    {"LOG04", "Időzítőt elindította: Teljes képernyős program figyelés",
     "Timer is started because of the full screen program stopped"},
    {"LOG05", "Időzítő megállítva, mert a Monitor kikapcsolt:", "Timer is stopped because of Monitor off:"},
    {"LOG06", "Időzítő elindítva, mert a Monitor bekapcsolt", "Timer is started because of Monitor on"},
    {"LOG07", "Másik képet kért:", "Another image required:"},
    {"LOG08", "Időzítőt újraindította:", "Timer is restarted:"},
    {"LOG09", "Másik képet kezdeményezett:", "Initiated another image:"},
    {"LOG10", "Képlista elmentve", "Images saved to list"},
    {"LOG11", "Fájl törölve:", "File was deleted:"},
    {"LOG12", "Új fájlokat észlelt:", "New files are detected:"},
    {"LOG13", "Időzítőt megállította: Program alatt szünetel", "Timer is stoped: Stop in other application"},
    {"LOG14", "Időzítőt elindította: Program alatt szünetel", "Timer is started: Stop in other application"},
    {"LOG15", "Ablak látható:", "Window is visible:"},
    {"LOG16", "Ablak elrejtve:", "Window is hide:"},
    {"LOG17", "Rendszerparancs", "System command"},
    {"LOG18", "Duplaindítás", "Double start"},

    // Captions of the localised message dialog.
    {"Warning", "Figyelmeztetés", "Warning"},
    {"Error", "Hiba", "Error"},
    {"Information", "Információ", "Information"},
    {"Confirm", "Megerősítés", "Confirm"},
    {"Yes", "Igen", "&Yes"},
    {"No", "Nem", "&No"},
    {"OK", "OK", "OK"},
    {"Cancel", "Mégsem", "Cancel"},
    {"Abort", "Megszakítás", "&Abort"},
    {"Retry", "Ismét", "&Retry"},
    {"Ignore", "Mellőzés", "&Ignore"},
    {"All", "Mind", "&All"},
    {"No To All", "Nem mind", "N&o to All"},
    {"Yes To All", "Igen mind", "Yes to &All"},
    {"Help", "Segítség", "&Help"},

    // Our own messages: a damaged list file is kept aside, never overwritten.
    {"MSG_LIST_DAMAGED",
     "A képlista fájlja sérült. A program betöltötte belőle, ami épnek bizonyult, az eredeti fájlt pedig "
     "megőrizte ezen a néven:",
     "The image list file is damaged. The program loaded what could be trusted and kept the original file "
     "under this name:"},
    {"MSG_LIST_FOREIGN",
     "A képlista helyén lévő fájl nem képlista. A program üres listával indul, a fájlt pedig megőrizte ezen a "
     "néven:",
     "The file in the image list's place is not an image list file. The program starts with an empty list and "
     "kept the file under this name:"},
    {"MSG_HOTKEY_TAKEN",
     "Ezt a billentyűkombinációt egy másik program már lefoglalta, ezért nem működik. Válassz másikat, és "
     "rögzítsd újra.",
     "Another program already uses this key combination, so it does not work. Choose another one and add it "
     "again."},
    // A switch that the system refused goes back to what is in force.
    {"MSG_AUTOSTART_REFUSED",
     "A Windows nem engedte, hogy a program beírja az indítási bejegyzését (a rendszerleíró adatbázis Run "
     "kulcsába), ezért a program nem indul el a Windows-al.",
     "Windows did not let the program write its start-up entry (the Run key of the registry), so it does not "
     "start with Windows."},
    {"MSG_AUTOSTART_KEPT",
     "A Windows nem engedte, hogy a program törölje az indítási bejegyzését (a rendszerleíró adatbázis Run "
     "kulcsából), ezért a program továbbra is elindul a Windows-al.",
     "Windows did not let the program remove its start-up entry (the Run key of the registry), so it still starts "
     "with Windows."},
    {"MSG_ORDER_DAMAGED",
     "A lejátszási sorrend fájlja sérült; a program új sorrendet készít. Az eredeti fájl megmaradt ezen a néven:",
     "The play order file is damaged; the program makes a new order. The original file was kept under this "
     "name:"},
    // A list file that is there but cannot be read now is never written over.
    {"MSG_LIST_UNREADABLE",
     "A képlista fájlja megvan, de most nem olvasható (lehet, hogy egy másik program fogja, vagy a meghajtója nem "
     "érhető el). A program üres listával indul, és ebben a futásban nem írja felül a fájlt; a következő "
     "indításkor újra beolvassa:",
     "The image list file is there but cannot be read now (another program may hold it, or its drive may be "
     "unavailable). The program starts with an empty list and does not write over the file in this run; it reads "
     "it again at the next start:"},
    {"MSG_ORDER_UNREADABLE",
     "A lejátszási sorrend fájlja megvan, de most nem olvasható; a program új sorrendet használ, és ebben a "
     "futásban nem írja felül a fájlt:",
     "The play order file is there but cannot be read now; the program uses a new order and does not write over "
     "the file in this run:"},
    // Images that are kept in the list although the wallpaper did not change.
    {"MSG_IMAGE_TOO_LARGE",
     "Ez a kép túl nagy a program számára: egyszerre legfeljebb 64 megapixelnyit tud belőle kezelni. A háttérkép "
     "nem változott, a kép a listában marad:",
     "This image is too large for the program: it cannot hold more than 64 megapixels of it at once. The "
     "wallpaper was not changed, and the image stays in the list:"},
    {"LOG_IMAGE_UNAVAILABLE", "A kép most nem olvasható, ez a váltás kimarad, a kép a listában marad:",
     "The image cannot be read now; this change is skipped and the image stays in the list:"},
    {"LOG_OUT_OF_MEMORY",
     "Nincs elég memória a kép feldolgozásához; a háttérkép nem változott, a kép a listában marad:",
     "Not enough memory to process the image; the wallpaper was not changed and the image stays in the list:"},
    {"MSG_TABLE_DAMAGED",
     "A könyvtárlista fájlja sérült. A program betöltötte belőle, ami épnek bizonyult, az eredeti fájlt pedig "
     "megőrizte ezen a néven:",
     "The folder table file is damaged. The program loaded what could be trusted and kept the original file "
     "under this name:"},
    {"MSG_TABLE_FOREIGN",
     "A könyvtárlista helyén lévő fájl nem könyvtárlista. A program üres táblázattal indul, a fájlt pedig "
     "megőrizte ezen a néven:",
     "The file in the folder table's place is not a folder table file. The program starts with an empty table "
     "and kept the file under this name:"},
    {"MSG_TABLE_UNREADABLE",
     "A könyvtárlista fájlja megvan, de most nem olvasható (lehet, hogy egy másik program fogja, vagy a meghajtója "
     "nem érhető el). A program üres táblázattal indul, és ebben a futásban nem írja felül a fájlt; a következő "
     "indításkor újra beolvassa:",
     "The folder table file is there but cannot be read now (another program may hold it, or its drive may be "
     "unavailable). The program starts with an empty table and does not write over the file in this run; it reads "
     "it again at the next start:"},
    // The list and the folder table change together or not at all.
    {"MSG_CHANGES_NOT_KEPT",
     "Ez a változás nem lesz elmentve: ebben a futásban a program sem a képlistát, sem a könyvtárlistát nem írja, "
     "mert ez a fájl induláskor nem volt olvasható:",
     "This change is not saved: in this run the program writes neither the image list nor the folder table, "
     "because this file could not be read at start:"},
    {"MSG_UPDATE_REFUSED",
     "A letöltött frissítés nem a program teljes, a kiadói kulccsal aláírt változata, ezért a program nem "
     "telepítette. A jelenlegi változat marad.",
     "The downloaded update is not a complete copy of the program signed with the release key, so it was not "
     "installed. The current version stays."},
    // A start with an argument it does not know; the commands are the same
    // words in both languages.
    {"MSG_UNKNOWN_ARGUMENT", "Ismeretlen parancssori argumentum:", "Unknown command-line argument:"},
    {"MSG_COMMAND_USAGE",
     "A futó Rotapix parancsai:\r\n"
     "/change\ta háttérkép váltása most\r\n"
     "/next\tmásik következő kép választása\r\n"
     "/previous\tegy képpel vissza a sorrendben\r\n"
     "/pause\taz időzítő megállítása\r\n"
     "/resume\taz időzítő újraindítása\r\n"
     "/show\ta főablak megjelenítése\r\n"
     "/exit\ta program bezárása\r\n"
     "\r\n"
     "Egyszerre egy parancs adható meg, kis- vagy nagybetűvel, \"/\" helyett \"-\" jellel is (például -next). "
     "A -safe csökkentett módban indítja a programot.",
     "Commands for the running Rotapix:\r\n"
     "/change\tchange the wallpaper now\r\n"
     "/next\tchoose another next image\r\n"
     "/previous\tgo back one image in the order\r\n"
     "/pause\tstop the countdown\r\n"
     "/resume\tstart the countdown again\r\n"
     "/show\tshow the main window\r\n"
     "/exit\tend the program\r\n"
     "\r\n"
     "Give one command at a time, in any letter case, with \"-\" in place of \"/\" too (for example -next). "
     "-safe starts the program in safe mode."},
    // The countdown stopped and started again by a command of a second start.
    {"LOG_COMMAND_PAUSE", "Időzítőt megállította: /pause parancs", "Timer is stopped: /pause command"},
    {"LOG_COMMAND_RESUME", "Időzítőt elindította: /resume parancs", "Timer is started: /resume command"},
    {"MSG_UPDATE_NOT_OFFERED",
     "A letöltött frissítés nem a frissítési oldalon jelzett újabb változat, ezért a program nem telepítette. A "
     "jelenlegi változat marad.",
     "The downloaded update is not the newer version the update site announced, so it was not installed. The "
     "current version stays."},
};

}  // namespace

// Returns the text in the given language for the first row whose identifier matches, ignoring
// ASCII case. For example, "ids_28" finds the IDS_28 row and, with English, returns the question
// asking whether to permanently delete the selected file. Each call is a linear scan over every
// row until a match. The result is a fresh string the caller owns, so changing it leaves the table
// untouched.
std::string CatalogueText(std::string_view identifier, Language language) {
    // The range-for visits the rows in the order they are written, which is why the first of two
    // rows with the same key wins.
    for (const Entry& entry : kEntries) {
        // The match ignores only ASCII letter case, so "yes", "Yes" and "YES" all select the same
        // row. Every identifier in the table is plain ASCII.
        if (EqualsIgnoringAsciiCase(entry.identifier, identifier)) {
            // Any Language value other than Hungarian selects the English text, so a value outside
            // the two enumerators still gets a text and not nothing. Constructing the std::string
            // copies the characters out of the string_view.
            return std::string(language == Language::Hungarian ? entry.hungarian : entry.english);
        }
    }
    // An identifier the table does not hold gives an empty string, not an exception. A misspelt
    // key therefore shows as a blank text wherever the result is displayed.
    return {};
}

// Maps the system's language id to a catalogue language by an exact comparison of the whole id
// with kHungarianLangId. That id gives Hungarian; every other id, of any language, gives English.
Language LanguageFromSystem(unsigned short systemLangId) {
    // Comparing the whole id means only the value kHungarianLangId counts as Hungarian.
    return systemLangId == kHungarianLangId ? Language::Hungarian : Language::English;
}

// Chooses the language at start. A stored setting wins only when it holds exactly one enumerator's
// value. Any other stored number falls back to the system's language. For example, a stored value
// equal to Language::English's underlying value gives English even when the system id is
// kHungarianLangId, and a stored value that is neither enumerator gives Hungarian on that system.
Language StoredOrSystemLanguage(int32_t stored, unsigned short systemLangId) {
    // The stored integer is compared with each enumerator's underlying value after a cast, so only
    // an exact match counts and no range check is needed.
    if (stored == static_cast<int32_t>(Language::Hungarian)) return Language::Hungarian;
    // English is checked as well so that a stored English choice overrides a Hungarian system.
    // Without this line it would fall through to the system's language.
    if (stored == static_cast<int32_t>(Language::English)) return Language::English;
    // Reached for every stored value that matches neither enumerator, for example a negative
    // number, so an unusable setting never picks a language by itself.
    return LanguageFromSystem(systemLangId);
}

}  // namespace rotapix::core
