/*
 * Tests the settings layer at three levels: the value parsers, the INI document model, and
 * base::Settings over a fake file system and locale. The Settings cases show that reads fall back
 * to defaults on missing, bad or unreadable data. They also show that each write reaches the file
 * at once unless a Batch is open, that refused writes throw AppError and leave the file as it was,
 * and that times follow the locale's long-time format.
 */
#include "base/settings.h"

#include <gtest/gtest.h>

#include <set>

#include "core/app_error.h"
#include "core/ini_document.h"
#include "core/setting_values.h"
#include "platform/fake/fake_platform.h"

namespace rotapix {
namespace {

// Covers signed decimals, "$" and "0x" hex, the 32-bit edges and rejected text. "$FFFFFFFF" wraps
// to -1, while decimal 2147483648 and hex beyond 32 bits are refused.
TEST(SettingValues, IntegersInEveryAcceptedForm) {
    struct Case {
        const char* text;
        std::optional<int32_t> value;
    } cases[] = {
        {"10", 10},
        {"-7", -7},
        {"+3", 3},
        {"$10", 16},
        {"0x10", 16},
        {"0X1f", 31},
        {"$FFFFFFFF", -1},
        {"2147483647", 2147483647},
        {"-2147483648", INT32_MIN},
        {"2147483648", std::nullopt},
        {"", std::nullopt},
        {"yes", std::nullopt},
        {"12abc", std::nullopt},
        {"$", std::nullopt},
        {"0x", std::nullopt},
        {"1 2", std::nullopt},
        {"$100000000", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(core::ParseSettingInteger(c.text), c.value) << c.text;
}

// Any nonzero number is true, negatives included, and writing gives "1" or "0".
TEST(SettingValues, BooleansAreNumbers) {
    EXPECT_EQ(core::ParseSettingBoolean("2"), true);
    EXPECT_EQ(core::ParseSettingBoolean("0"), false);
    EXPECT_EQ(core::ParseSettingBoolean("-1"), true);
    EXPECT_EQ(core::ParseSettingBoolean("yes"), std::nullopt);
    EXPECT_EQ(core::EncodeSettingBoolean(true), "1");
    EXPECT_EQ(core::EncodeSettingBoolean(false), "0");
}

// Section and key names match case-insensitively with surrounding blanks trimmed, and values are
// trimmed and lose enclosing double quotes. An empty value is present but empty, while a missing
// key or section gives nullopt.
TEST(IniDocument, ReadsLikeTheProfileFunctions) {
    const core::IniDocument ini(
        "; comment\r\n[Other]\r\nNaplo=0\r\n\r\n[ beallitasok ]\r\n  naplo  =  1  \r\nIdo=\"0:05:00\"\r\nEmpty=\r\n");
    EXPECT_EQ(ini.Get("Beallitasok", "Naplo"), "1");
    EXPECT_EQ(ini.Get("Other", "NAPLO"), "0");
    EXPECT_EQ(ini.Get("Beallitasok", "Ido"), "0:05:00");
    EXPECT_EQ(ini.Get("Beallitasok", "Empty"), "");
    EXPECT_EQ(ini.Get("Beallitasok", "Missing"), std::nullopt);
    EXPECT_EQ(ini.Get("Missing", "Naplo"), std::nullopt);
}

// Set replaces a value in place, taking the new key spelling. It inserts a new key after the
// section's last entry, before its blank line, and appends a new section at the end. An empty or
// unterminated document gets "\r\n" line ends.
TEST(IniDocument, WritesKeepEverythingElse) {
    core::IniDocument ini("; keep me\r\n[A]\r\nx=1\r\n\r\n[Beallitasok]\r\nNaplo=0\r\n\r\n[B]\r\ny=2\r\n");
    ini.Set("Beallitasok", "naplo", "1");
    ini.Set("Beallitasok", "Logo", "3");
    ini.Set("C", "z", "4");
    EXPECT_EQ(ini.Text(),
              "; keep me\r\n[A]\r\nx=1\r\n\r\n[Beallitasok]\r\nnaplo=1\r\nLogo=3\r\n\r\n[B]\r\ny=2\r\n[C]\r\nz=4\r\n");

    core::IniDocument empty;
    empty.Set("Beallitasok", "Naplo", "1");
    empty.Set("Beallitasok", "Logo", "2");
    EXPECT_EQ(empty.Text(), "[Beallitasok]\r\nNaplo=1\r\nLogo=2\r\n");

    core::IniDocument noBreak("[Beallitasok]");
    noBreak.Set("Beallitasok", "Naplo", "1");
    EXPECT_EQ(noBreak.Text(), "[Beallitasok]\r\nNaplo=1\r\n");
}

class SettingsTest : public testing::Test {
protected:
    const std::string path = "C:\\Rotapix\\Rotapix.ini";
    platform::fake::FakePlatform fake;
    // Declared after path and fake, so both exist when settings is built from them.
    base::Settings settings{fake.files, fake.locale, path};

    // Replaces the stored file text directly, bypassing Settings.
    void Store(const std::string& text) { fake.files.files[path] = text; }
};

TEST_F(SettingsTest, MissingFileOrKeyOrBadValueGivesTheDefault) {
    EXPECT_TRUE(settings.Read(base::keys::kShowMainWindow));
    EXPECT_EQ(settings.Read(base::keys::kHotKeyValue), 16452);
    // Naplo=yes is not a number, so EventLogging keeps its default false, and Foablak=2 is nonzero
    // and reads as true. "$3" and "0x0c" parse as hex, and Monitor=abc falls back to its default
    // 0.
    Store("[Beallitasok]\r\nNaplo=yes\r\nFoablak=2\r\nLogo=$3\r\nSzuro=0x0c\r\nMonitor=abc\r\n");
    EXPECT_FALSE(settings.Read(base::keys::kEventLogging));
    EXPECT_TRUE(settings.Read(base::keys::kShowMainWindow));
    EXPECT_EQ(settings.Read(base::keys::kLogo), 3);
    EXPECT_EQ(settings.Read(base::keys::kFilter), 12);
    EXPECT_EQ(settings.Read(base::keys::kMonitor), 0);
}

TEST_F(SettingsTest, LongValuesAreCutAt2047Characters) {
    Store("[Beallitasok]\r\nX=" + std::string(3000, '7') + "\r\n");
    EXPECT_EQ(settings.ReadInteger("X", -5), -5);  // no number once cut either
    // 2046 blanks plus "12" make 2048 characters; cutting at 2047 without trimming first would
    // leave "1".
    Store("[Beallitasok]\r\nX=" + std::string(2046, ' ') + "12\r\n");
    // Blanks are trimmed by the profile reader before the cut, so this reads 12.
    EXPECT_EQ(settings.ReadInteger("X", -5), 12);
}

// WriteTime formats and ReadTime parses with the locale's long-time pattern, so a value written
// under one pattern may not parse under another.
TEST_F(SettingsTest, TimesUseTheRegionalLongTimeFormat) {
    const core::TimeOfDay fiveMinutes{0, 5, 0, 0};
    settings.WriteTime("Ido", {1, 2, 3, 0});
    EXPECT_EQ(core::IniDocument(fake.files.files[path]).Get("Beallitasok", "Ido"), "1:02:03");
    const auto read = settings.ReadTime("Ido", fiveMinutes);
    // 1:02:03 is 3600 + 120 + 3 = 3723 seconds.
    EXPECT_EQ(read.hour * 3600 + read.minute * 60 + read.second, 3723);

    // Written under a 12-hour locale, read under one with "." separators.
    fake.locale.formats.longTime = "h:mm:ss tt";
    fake.locale.formats.amDesignator = "AM";
    fake.locale.formats.pmDesignator = "PM";
    settings.WriteTime("Ido", {13, 0, 0, 0});
    EXPECT_EQ(core::IniDocument(fake.files.files[path]).Get("Beallitasok", "Ido"), "1:00:00 PM");
    fake.locale.formats.longTime = "HH.mm.ss";
    // "1:00:00 PM" does not parse as "HH.mm.ss", so the five-minute default comes back.
    const auto fallback = settings.ReadTime("Ido", fiveMinutes);
    EXPECT_EQ(fallback.minute, 5);
    EXPECT_EQ(fallback.hour, 0);
}

TEST_F(SettingsTest, EveryWriteGoesToTheFileAtOnce) {
    settings.Write(base::keys::kEventLogging, true);
    settings.Write(base::keys::kFilter, -3);
    // The file did not exist, so a new [Beallitasok] section holds both keys in write order.
    EXPECT_EQ(fake.files.files[path], "[Beallitasok]\r\nNaplo=1\r\nSzuro=-3\r\n");
    // No cache: a change made behind its back is seen by the next read.
    Store("[Beallitasok]\r\nNaplo=0\r\n");
    EXPECT_FALSE(settings.Read(base::keys::kEventLogging));
}

// Refused alike: a file the system will not write, and one that is there but
// cannot be read now (locked by another program), which a write must not
// replace with a file holding nothing but its own key.
TEST_F(SettingsTest, RefusedWriteRaisesWithThePathAndKeepsTheFile) {
    const std::string stored = "[Beallitasok]\r\nNaplo=0\r\nLogo=3\r\n";
    // Runs the same body for a read-only file and an unreadable one, clearing the set after each
    // pass.
    for (std::set<std::string>* refusing : {&fake.files.readOnly, &fake.files.unreadable}) {
        Store(stored);
        refusing->insert(path);
        try {
            settings.Write(base::keys::kEventLogging, true);
            ADD_FAILURE() << "no error";
        } catch (const core::AppError& error) {
            EXPECT_EQ(std::string(error.what()), "Unable to write to C:\\Rotapix\\Rotapix.ini");
        }
        EXPECT_EQ(fake.files.files[path], stored);
        refusing->clear();
    }
}

// A batch rewrites the file once, with every key written in it, and reads
// see its writes meanwhile; a batch inside it changes nothing of that.
TEST_F(SettingsTest, ABatchWritesTheFileOnceWhenItEnds) {
    Store("[Beallitasok]\r\nLogo=3\r\n");
    {
        base::Settings::Batch batch(settings);
        settings.Write(base::keys::kCurrentImage, 4);
        {
            base::Settings::Batch inner(settings);
            settings.Write(base::keys::kPreviousImage, 2);
            inner.Write();
        }
        settings.Write(base::keys::kCurrentImage, 5);
        // The read sees the batch's latest value 5, though the file does not hold the key yet.
        EXPECT_EQ(settings.Read(base::keys::kCurrentImage), 5);
        EXPECT_EQ(fake.files.files[path], "[Beallitasok]\r\nLogo=3\r\n");
        EXPECT_TRUE(fake.files.written.empty());
        batch.Write();
        // After the batch every write goes to the file again.
        settings.Write(base::keys::kLogo, 1);
    }
    // Two file writes: the batch's, holding both image keys, and the Logo write after it. The keys
    // appear in the order they were first written.
    EXPECT_EQ(fake.files.written, (std::vector<std::string>{path, path}));
    EXPECT_EQ(fake.files.files[path], "[Beallitasok]\r\nLogo=1\r\nJelenlegi kep index=5\r\nElozo kep index=2\r\n");
}

// The batch's write is refused as a single one would be; a step that ends
// in an error still leaves its keys in the file where it can.
TEST_F(SettingsTest, ABatchEndingInAnErrorWritesWhatItHolds) {
    try {
        base::Settings::Batch batch(settings);
        settings.Write(base::keys::kCurrentImage, 4);
        // The throw unwinds the batch, and ending it still writes the held key, as the read below
        // shows.
        throw core::AppError("the step failed");
    } catch (const core::AppError&) {
    }
    EXPECT_EQ(settings.Read(base::keys::kCurrentImage), 4);

    fake.files.readOnly.insert(path);
    base::Settings::Batch refused(settings);
    settings.Write(base::keys::kCurrentImage, 5);
    EXPECT_THROW(refused.Write(), core::AppError);
    // After the refused Write, the read gives the 4 stored in the file, not the batch's 5.
    EXPECT_EQ(settings.Read(base::keys::kCurrentImage), 4);
}

TEST_F(SettingsTest, AnUnreadableFileReadsAsDefaultsUntilItCanBeReadAgain) {
    Store("[Beallitasok]\r\nNaplo=1\r\nLogo=3\r\n");
    fake.files.unreadable.insert(path);
    EXPECT_FALSE(settings.Read(base::keys::kEventLogging));
    // Logo's default is 2; the stored 3 is not seen while the file is unreadable.
    EXPECT_EQ(settings.Read(base::keys::kLogo), 2);
    fake.files.unreadable.clear();
    // Once the file is readable again, the write merges into the existing text and keeps Naplo=1.
    settings.Write(base::keys::kLogo, 1);
    EXPECT_EQ(fake.files.files[path], "[Beallitasok]\r\nNaplo=1\r\nLogo=1\r\n");
}

}  // namespace
}  // namespace rotapix
