/*
 * Checks the two-language text catalogue and how a language is chosen. CatalogueText looks an
 * identifier up without regard to ASCII case and returns its Hungarian or English text, or an
 * empty string when the identifier is unknown. LanguageFromSystem maps a system language code to
 * one of the two languages. StoredOrSystemLanguage uses a stored choice of 1 or 2 and falls back
 * to the system language for any other stored value.
 */
#include "core/catalogue.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace rotapix::core {
namespace {

// Multi-line texts break with CR LF and never with a lone LF, as the presence test below also
// requires.
const std::string kBreak = "\r\n";

TEST(CatalogueTest, MultiLineTextsKeepBreaksAndBlanks) {
    // The blanks after the break belong to the stored text and are compared by count (24 here), so
    // any change to the padding fails.
    EXPECT_EQ(CatalogueText("IDS_18", Language::Hungarian), "Lecseréljem a Orvani Programot az új verzióra? " + kBreak +
                                                                std::string(24, ' ') + "Újraindítom a programot!");
    EXPECT_EQ(CatalogueText("IDS_18", Language::English),
              "Update the Orvani Application?" + kBreak + std::string(17, ' ') + "Restart Application!");
    EXPECT_EQ(CatalogueText("IDS_30", Language::Hungarian), "Az újraszámolás után eltérés található a képek számában." +
                                                                kBreak + "Újraolvassam a könyvtárakat a listába?");
    EXPECT_EQ(CatalogueText("IDS_30", Language::English),
              "After recalculating the images difference in the number." + kBreak + "Re-read the list of directories?");
    EXPECT_EQ(
        CatalogueText("IDS_31", Language::Hungarian),
        "A program Csökkentett módban indult!" + kBreak + std::string(5, ' ') + "Minden beállítás törlésre került!");
    EXPECT_EQ(CatalogueText("IDS_31", Language::English),
              "The program started in Safe Mode!" + kBreak + std::string(7, ' ') + "All settings will be deleted!");
}

TEST(CatalogueTest, TrailingBlanksArePartOfTheText) {
    // The blank after each colon is part of the text, so a trimmed entry fails.
    EXPECT_EQ(CatalogueText("IDS_12", Language::Hungarian), "Új: ");
    EXPECT_EQ(CatalogueText("IDS_12", Language::English), "New: ");
    EXPECT_EQ(CatalogueText("IDS_13", Language::Hungarian), "Frissítés keresése: ");
    EXPECT_EQ(CatalogueText("IDS_13", Language::English), "Finding update: ");
    EXPECT_EQ(CatalogueText("IDS_27", Language::Hungarian), "Indítás óta: ");
    EXPECT_EQ(CatalogueText("IDS_27", Language::English), "Starting from: ");
}

// Every message and log identifier exists in both languages, and only the
// three multi-line messages carry a line break, always as CR LF.
TEST(CatalogueTest, EveryMessageAndLogBodyIsPresent) {
    std::vector<std::string> identifiers;
    // Fifty identifiers in all: IDS_1 to IDS_32, then LOG01 to LOG18. Numbers below 10 get a
    // leading zero, and the unpadded LOG1 is unknown, as a later test checks.
    for (int n = 1; n <= 32; ++n) identifiers.push_back("IDS_" + std::to_string(n));
    for (int n = 1; n <= 18; ++n) identifiers.push_back((n < 10 ? "LOG0" : "LOG") + std::to_string(n));

    for (const std::string& id : identifiers) {
        for (Language language : {Language::Hungarian, Language::English}) {
            const std::string text = CatalogueText(id, language);
            // SCOPED_TRACE adds the identifier and the language's numeric value to every failure
            // raised inside this loop.
            SCOPED_TRACE(id + " in language " + std::to_string(static_cast<int>(language)));
            EXPECT_FALSE(text.empty());
            // Only these three messages may contain a break; in any other text a line feed
            // anywhere fails.
            const bool multiLine = id == "IDS_18" || id == "IDS_30" || id == "IDS_31";
            EXPECT_EQ(text.find('\n') != std::string::npos, multiLine);
            EXPECT_EQ(text.find("\r\n") != std::string::npos, multiLine);
        }
    }
}

TEST(CatalogueTest, LanguagesAreKeptApart) {
    // Two Hungarian log bodies are joined by a blank so both are checked in one comparison.
    EXPECT_EQ(CatalogueText("LOG15", Language::Hungarian) + " " + CatalogueText("LOG18", Language::Hungarian),
              "Ablak látható: Duplaindítás");
    EXPECT_EQ(CatalogueText("LOG15", Language::English), "Window is visible:");
    // English texts are compared byte for byte, exactly as stored.
    EXPECT_EQ(CatalogueText("IDS_19", Language::English), "Dowdload error");
    EXPECT_EQ(CatalogueText("LOG13", Language::English), "Timer is stoped: Stop in other application");
}

TEST(CatalogueTest, DialogCaptions) {
    EXPECT_EQ(CatalogueText("Warning", Language::Hungarian), "Figyelmeztetés");
    EXPECT_EQ(CatalogueText("Warning", Language::English), "Warning");
    // The ampersand stays in the text; it marks the letter after it as the caption's keyboard
    // accelerator.
    EXPECT_EQ(CatalogueText("Yes", Language::English), "&Yes");
    EXPECT_EQ(CatalogueText("No To All", Language::Hungarian), "Nem mind");
    EXPECT_EQ(CatalogueText("No To All", Language::English), "N&o to All");
    EXPECT_EQ(CatalogueText("Yes To All", Language::English), "Yes to &All");
    EXPECT_EQ(CatalogueText("Ignore", Language::Hungarian), "Mellőzés");
    EXPECT_EQ(CatalogueText("OK", Language::Hungarian), "OK");
}

TEST(CatalogueTest, LookupIgnoresAsciiCaseOnly) {
    // Only ASCII letters fold, so lower-case and mixed-case forms find the same entry.
    EXPECT_EQ(CatalogueText("ids_31", Language::English), CatalogueText("IDS_31", Language::English));
    EXPECT_EQ(CatalogueText("Log02", Language::Hungarian), "Váltást kezdeményezett:");
    EXPECT_EQ(CatalogueText("yes to all", Language::Hungarian), "Igen mind");
    EXPECT_EQ(CatalogueText("HELP", Language::English), "&Help");
}

TEST(CatalogueTest, UnknownIdentifierGivesEmptyText) {
    // Surrounding blanks are not trimmed, and the underscore, the zero padding of LOG numbers and
    // the inner blanks are all required. Each of these, and the empty string, gives an empty text
    // in both languages.
    for (const char* id : {"", "IDS_0", "IDS_33", "LOG19", "LOG1", "IDS_1 ", " IDS_1", "IDS1", "NoToAll"}) {
        EXPECT_EQ(CatalogueText(id, Language::Hungarian), "") << '"' << id << '"';
        EXPECT_EQ(CatalogueText(id, Language::English), "") << '"' << id << '"';
    }
}

TEST(CatalogueTest, LanguageFollowsSystemLanguage) {
    // Only code 1038 gives Hungarian; every other code tried, 0 included, gives English.
    EXPECT_EQ(LanguageFromSystem(1038), Language::Hungarian);
    EXPECT_EQ(LanguageFromSystem(1033), Language::English);
    EXPECT_EQ(LanguageFromSystem(1031), Language::English);
    EXPECT_EQ(LanguageFromSystem(0), Language::English);
}

TEST(CatalogueTest, StoredLanguageOutsideOneAndTwoFallsBackToTheSystems) {
    struct Case {
        int32_t stored;
        unsigned short system;
        Language language;
    } cases[] = {{1, 1033, Language::Hungarian},        {2, 1038, Language::English},
                 {0, 1038, Language::Hungarian},        {3, 1033, Language::English},
                 {-1, 1038, Language::Hungarian},       {INT32_MIN, 1033, Language::English},
                 {INT32_MAX, 1038, Language::Hungarian}};
    // A stored 1 or 2 wins whatever the system language is. A stored 0, 3, a negative number or
    // either int32 extreme counts as unset, so the result follows the system code: 1038 gives
    // Hungarian and 1033 gives English.
    for (const Case& c : cases) EXPECT_EQ(StoredOrSystemLanguage(c.stored, c.system), c.language) << c.stored;
}

}  // namespace
}  // namespace rotapix::core
