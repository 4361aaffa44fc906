/*
 * Checks how MakeThumbnailOfFile sorts a file into Made, TryLater or CannotDecode, using a fake
 * file system whose readable, unreadable, empty, non-image and absent entries each stand for one
 * case. It also checks the size of a thumbnail that was made, and that an allocation failure
 * during the read counts as TryLater.
 */
#include "library/thumbnails.h"

#include <gtest/gtest.h>

#include <new>

#include "platform/fake/fake_platform.h"
#include "test_images.h"

namespace rotapix {
namespace {

using ui::ThumbnailOutcome;

// Only a file that is gone or cannot be decoded gives its item up; a file
// that cannot be read now stays to be asked for again.
TEST(MakeThumbnailOfFile, OnlyAFileThatCannotBeDecodedIsGivenUp) {
    platform::fake::FakeFileSystem files;
    files.files["photo.jpg"] = test_images::EncodeJpeg(test_images::PhotoLike(600, 400));
    // The locked file has the same bytes as the good one, so being unreadable is the only reason
    // its outcome differs.
    files.files["locked.jpg"] = files.files["photo.jpg"];
    files.unreadable.insert("locked.jpg");
    files.files["text.jpg"] = "this is no picture at all";
    files.files["empty.jpg"] = "";
    struct Case {
        const char* path;
        ThumbnailOutcome outcome;
    } cases[] = {
        {"photo.jpg", ThumbnailOutcome::Made},           {"locked.jpg", ThumbnailOutcome::TryLater},
        {"text.jpg", ThumbnailOutcome::CannotDecode},    {"empty.jpg", ThumbnailOutcome::CannotDecode},
        {"missing.jpg", ThumbnailOutcome::CannotDecode},
    };
    for (const Case& c : cases) EXPECT_EQ(library::MakeThumbnailOfFile(files, c.path).outcome, c.outcome) << c.path;

    const ui::ThumbnailAttempt made = library::MakeThumbnailOfFile(files, "photo.jpg");
    EXPECT_EQ(made.thumbnail.sourceWidth, 600);
    // The 600 x 400 source comes out at 150 x 100, a quarter of each side, and keeps its source
    // width of 600.
    EXPECT_EQ(made.thumbnail.width, 150);
    EXPECT_EQ(made.thumbnail.height, 100);
}

TEST(MakeThumbnailOfFile, RunningOutOfMemoryIsWorthAnotherTry) {
    struct NoMemory : platform::fake::FakeFileSystem {
        // Every read throws, whatever the path. No file is registered in this fake, so TryLater
        // here comes from the caught bad_alloc. An absent file alone would give CannotDecode, as
        // missing.jpg does above.
        platform::FileRead Read(const std::string&) override { throw std::bad_alloc(); }
    } files;
    EXPECT_EQ(library::MakeThumbnailOfFile(files, "photo.jpg").outcome, ThumbnailOutcome::TryLater);
}

}  // namespace
}  // namespace rotapix
