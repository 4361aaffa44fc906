/*
 * Tests library::ImageList on its own, against a PartForm holding only the controls it uses and
 * fake services from PartServices. It covers loading, counting, removing and saving lista.bin, and
 * the round trip of the listakep.bin play order. It also checks that a file that is not a list is
 * set aside, and that a file unreadable at load is not written over later in the same run.
 */
#include "library/image_list.h"

#include <gtest/gtest.h>

#include "core/app_error.h"
#include "core/listfile/list_reader.h"
#include "part_form.h"

namespace rotapix {
namespace {

// Members are built in declaration order and each later one takes earlier ones: the form with its
// five control names, the log made on the form, then the list made on both, so their order must
// stay.
class ImageListTest : public testing::Test {
protected:
    PartServices services;
    PartForm form{{"iemv1", "Label5", "pb1", "ocb17", "logmemo1"}};
    base::EventLog log = services.MakeEventLog(form);
    library::ImageList list = services.MakeImageList(form, log);
};

TEST_F(ImageListTest, LoadsSavesAndRemoves) {
    // With no file yet, loading reports false.
    EXPECT_FALSE(list.LoadListFile());
    services.WriteList({"C:\\a.jpg", "C:\\b.jpg", "C:\\c.jpg"});
    ASSERT_TRUE(list.LoadListFile());
    EXPECT_EQ(list.Count(), 3);
    EXPECT_EQ(list.FileName(1), "C:\\b.jpg");
    // Index 3 is past the three items and yields an empty name, not an error.
    EXPECT_EQ(list.FileName(3), "");
    EXPECT_EQ(form.Get<ui::Control>("Label5").Caption(), "3");

    list.RemoveAt(7, form);  // outside the list: nothing
    // Removing saves at once: the file read back right after holds the remaining two, with
    // C:\\c.jpg now at index 1.
    list.RemoveAt(1, form);
    EXPECT_EQ(list.Count(), 2);
    const auto saved = core::listfile::ReadListFile(services.File("lista.bin"));
    ASSERT_EQ(saved.list.items.size(), 2u);
    EXPECT_EQ(saved.list.items[1].PathUtf8(), "C:\\c.jpg");
    EXPECT_EQ(form.Get<ui::Control>("Label5").Caption(), "2");
    EXPECT_TRUE(services.fake.dialogs.shown.empty());
}

TEST_F(ImageListTest, PlayOrderRoundTripsAndAForeignListIsSetAside) {
    EXPECT_TRUE(list.ReadPlayOrder().empty());
    list.SavePlayOrder({"2", "0", "1"});
    EXPECT_EQ(list.ReadPlayOrder(), (std::vector<std::string>{"2", "0", "1"}));

    // This content fails the list check, yet LoadListFile still returns true; the file is moved to
    // a not-a-list name and one dialog tells the user.
    services.File("lista.bin") = "TIEL" + std::string(40, '\x7f');
    EXPECT_TRUE(list.LoadListFile());
    ASSERT_EQ(services.fake.dialogs.shown.size(), 1u);
    EXPECT_FALSE(services.fake.files.FileExists(std::string(PartServices::kFolder) + "lista.bin"));
    EXPECT_NE(services.fake.dialogs.shown[0].text.find("lista.bin.not-a-list-20261212-134530"), std::string::npos);
}

// A list file that is there but cannot be read now is the user's list all
// the same: the user is told, and no save of this run writes over it, even
// once it could be read again.
TEST_F(ImageListTest, FilesThatCannotBeReadAreNeverWrittenOver) {
    auto& files = services.fake.files;
    const std::string listFile = std::string(PartServices::kFolder) + "lista.bin";
    const std::string orderFile = std::string(PartServices::kFolder) + "listakep.bin";
    services.WriteList({"C:\\a.jpg", "C:\\b.jpg"});
    list.SavePlayOrder({"1", "0"});
    // Snapshot of every fake file, compared whole at the end.
    const auto before = files.files;
    files.unreadable = {listFile, orderFile};

    // Each unreadable file gives one dialog, in call order: the play order first, then the list.
    EXPECT_TRUE(list.ReadPlayOrder().empty());
    EXPECT_FALSE(list.LoadListFile());
    EXPECT_EQ(list.Count(), 0);
    const auto& shown = services.fake.dialogs.shown;
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_NE(shown[0].text.find("\n" + orderFile), std::string::npos);
    EXPECT_NE(shown[1].text.find("\n" + listFile), std::string::npos);

    files.unreadable.clear();
    auto& view = form.Get<ui::ThumbnailView>("iemv1");
    view.ListSetFileName(view.ListAppend(), "C:\\new.jpg");
    // Once the files are readable again, both saves leave every file as before, yet Label5 follows
    // the view's one item, unlike a refused write, which throws and keeps the old label.
    list.MentesClick(form);
    list.SavePlayOrder({"0"});
    EXPECT_EQ(files.files, before);
    EXPECT_EQ(form.Get<ui::Control>("Label5").Caption(), "1");
}

TEST_F(ImageListTest, SaveRefusedIsAnError) {
    services.fake.files.readOnly.insert(std::string(PartServices::kFolder) + "lista.bin");
    EXPECT_THROW(list.MentesClick(form), core::AppError);
}

}  // namespace
}  // namespace rotapix
