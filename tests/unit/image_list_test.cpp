/*
 * Tests library::ImageList against the fake files, dialogs and clock held by PartServices, on a
 * form built from the named controls it uses. Members are built in declaration order, so the event
 * log exists before the list that is given it. Each test gets a fresh fixture, so the list starts
 * with no list file.
 */
#include "library/image_list.h"

#include <gtest/gtest.h>

#include "core/app_error.h"
#include "core/listfile/list_reader.h"
#include "part_form.h"

namespace rotapix {
namespace {

class ImageListTest : public testing::Test {
protected:
    PartServices services;
    PartForm form{{"iemv1", "Label5", "pb1", "ocb17", "logmemo1"}};
    shell::EventLog log{form, services.settings, services.fake.clock, services.fake.locale};
    library::ImageList list{form,
                            services.fake.files,
                            services.fake.locale,
                            services.fake.clock,
                            services.fake.dialogs,
                            PartServices::kFolder,
                            log,
                            services.language};
};

TEST_F(ImageListTest, LoadsSavesAndRemoves) {
    // With no list file written yet, loading reports false rather than throwing.
    EXPECT_FALSE(list.LoadListFile());
    services.WriteList({"C:\\a.jpg", "C:\\b.jpg", "C:\\c.jpg"});
    ASSERT_TRUE(list.LoadListFile());
    EXPECT_EQ(list.Count(), 3);
    // FileName is zero-based: index 1 is the second path, and index 3, one past the end, gives an
    // empty string instead of failing.
    EXPECT_EQ(list.FileName(1), "C:\\b.jpg");
    EXPECT_EQ(list.FileName(3), "");
    EXPECT_EQ(form.Get<ui::Control>("Label5").Caption(), "3");

    list.RemoveAt(7, form);  // outside the list: nothing
    // Removing index 1 drops b.jpg and saves at once: the file read back holds two items, with
    // c.jpg now second.
    list.RemoveAt(1, form);
    EXPECT_EQ(list.Count(), 2);
    const auto saved = core::listfile::ReadListFile(services.File("lista.bin"));
    ASSERT_EQ(saved.list.items.size(), 2u);
    EXPECT_EQ(saved.list.items[1].PathUtf8(), "C:\\c.jpg");
    EXPECT_EQ(form.Get<ui::Control>("Label5").Caption(), "2");
    // Neither the load nor either removal showed a dialog.
    EXPECT_TRUE(services.fake.dialogs.shown.empty());
}

TEST_F(ImageListTest, PlayOrderRoundTripsAndAForeignListIsSetAside) {
    EXPECT_TRUE(list.ReadPlayOrder().empty());
    // The order is stored as given, not sorted, and reads back the same.
    list.SavePlayOrder({"2", "0", "1"});
    EXPECT_EQ(list.ReadPlayOrder(), (std::vector<std::string>{"2", "0", "1"}));

    // A file with a foreign header is not taken as a list: loading still returns true, one dialog
    // is shown, and lista.bin is moved to a name with a not-a-list suffix that the dialog names.
    services.File("lista.bin") = "TIEL" + std::string(40, '\x7f');
    EXPECT_TRUE(list.LoadListFile());
    ASSERT_EQ(services.fake.dialogs.shown.size(), 1u);
    EXPECT_FALSE(services.fake.files.FileExists(std::string(PartServices::kFolder) + "lista.bin"));
    EXPECT_NE(services.fake.dialogs.shown[0].text.find("lista.bin.not-a-list-20261212-134530"), std::string::npos);
}

TEST_F(ImageListTest, SaveRefusedIsAnError) {
    services.fake.files.readOnly.insert(std::string(PartServices::kFolder) + "lista.bin");
    // MentesClick saves the list, so a read-only lista.bin makes it throw AppError.
    EXPECT_THROW(list.MentesClick(form), core::AppError);
}

}  // namespace
}  // namespace rotapix
