#include "library/thumbnails.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <new>

#include "address_space_cap.h"
#include "platform/fake/fake_platform.h"
#include "test_images.h"

namespace rotapix {
namespace {

using ui::ThumbnailOutcome;

// Only a file that is gone or cannot be decoded gives its item up; a file
// that cannot be read now, or that the decoder refuses as too large, stays
// to be asked for again.
TEST(MakeThumbnailOfFile, OnlyAFileThatCannotBeDecodedIsGivenUp) {
    platform::fake::FakeFileSystem files;
    files.files["photo.jpg"] = test_images::EncodeJpeg(test_images::PhotoLike(600, 400));
    files.files["locked.jpg"] = files.files["photo.jpg"];
    files.unreadable.insert("locked.jpg");
    files.files["text.jpg"] = "this is no picture at all";
    files.files["empty.jpg"] = "";
    files.files["spoilt.jpg"] = test_images::Undecodable(files.files["photo.jpg"]);
    // A progressive file needs all its coefficients, whatever the scale:
    // over the decoder's memory cap, though another file of its size is not.
    files.files["huge.jpg"] =
        test_images::WithFrameSize(test_images::EncodeJpeg(test_images::PhotoLike(16, 16), {90, true}), 20000, 16000);
    struct Case {
        const char* path;
        ThumbnailOutcome outcome;
    } cases[] = {
        {"photo.jpg", ThumbnailOutcome::Made},           {"locked.jpg", ThumbnailOutcome::TryLater},
        {"text.jpg", ThumbnailOutcome::CannotDecode},    {"empty.jpg", ThumbnailOutcome::CannotDecode},
        {"missing.jpg", ThumbnailOutcome::CannotDecode}, {"spoilt.jpg", ThumbnailOutcome::CannotDecode},
        {"huge.jpg", ThumbnailOutcome::TryLater},
    };
    for (const Case& c : cases) EXPECT_EQ(library::MakeThumbnailOfFile(files, c.path).outcome, c.outcome) << c.path;

    const ui::ThumbnailAttempt made = library::MakeThumbnailOfFile(files, "photo.jpg");
    EXPECT_EQ(made.thumbnail.sourceWidth, 600);
    EXPECT_EQ(made.thumbnail.width, 150);
    EXPECT_EQ(made.thumbnail.height, 100);
}

TEST(MakeThumbnailOfFile, RunningOutOfMemoryIsWorthAnotherTry) {
    struct NoMemory : platform::fake::FakeFileSystem {
        platform::FileRead Read(const std::string&) override { throw std::bad_alloc(); }
    } files;
    EXPECT_EQ(library::MakeThumbnailOfFile(files, "photo.jpg").outcome, ThumbnailOutcome::TryLater);
}

// The decoder running short, in a child whose address space is capped a
// little above what it uses: a progressive 8000 x 8000 file needs 192 MiB of
// coefficients, under the decoder's own cap.
TEST(MakeThumbnailOfFileDeathTest, ADecodeThatMemoryRunsShortForIsWorthAnotherTry) {
    if (!AddressSpaceCapHolds()) GTEST_SKIP() << kNoAddressSpaceCap;
    const auto outOfMemory = [] {
        platform::fake::FakeFileSystem files;
        files.files["big.jpg"] =
            test_images::WithFrameSize(test_images::EncodeJpeg(test_images::PhotoLike(16, 16), {90, true}), 8000, 8000);
        long pages = 0;
        std::ifstream("/proc/self/statm") >> pages;
        const rlim_t cap = static_cast<rlim_t>(pages) * sysconf(_SC_PAGESIZE) + (64u << 20);
        const rlimit limit{cap, cap};
        setrlimit(RLIMIT_AS, &limit);
        std::exit(library::MakeThumbnailOfFile(files, "big.jpg").outcome == ThumbnailOutcome::TryLater ? 0 : 1);
    };
    EXPECT_EXIT(outOfMemory(), ::testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace rotapix
