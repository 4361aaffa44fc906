/*
 * Checks that TestAndLoadPicture and LoadPicture both fit a file's picture into the control's 185
 * x 152 box and report an ImageOutcome, using a fake file system that holds one file for each
 * case. Each case runs against both functions on a fresh control preset to an 8 x 6 image, so any
 * outcome other than Done must leave that 8 x 6 natural size and bitmap in place.
 */
#include "library/picture_loading.h"

#include <gtest/gtest.h>

#include "platform/fake/fake_platform.h"
#include "test_images.h"

namespace rotapix {
namespace {

using core::imaging::Size;
using library::ImageOutcome;

// A preview holds only its box's pixels, whatever the file's size, and a
// file it cannot show leaves it as it was: only a file that is gone or
// cannot be decoded counts as broken.
TEST(LoadPicture, KeepsOnlyTheBoxAndSaysWhatBecomesOfTheItem) {
    platform::fake::FakeFileSystem files;
    const std::string photo = test_images::EncodeJpeg(test_images::PhotoLike(400, 300));
    files.files["photo.jpg"] = photo;
    files.files["huge.jpg"] = test_images::WithFrameSize(photo, 12000, 8000);
    files.files["locked.jpg"] = photo;
    // locked.jpg holds the same bytes as photo.jpg, so only the failed read makes it Kept rather
    // than Done.
    files.unreadable = {"locked.jpg"};
    files.files["spoilt.jpg"] = test_images::Undecodable(photo);
    files.files["zero.jpg"] = "";
    struct Case {
        const char* path;
        ImageOutcome tested;  // TestAndLoadPicture
        ImageOutcome loaded;  // LoadPicture
        // From 400 x 300 into 185 x 152 the width binds, as 400 / 300 is wider than 185 / 152: 300
        // x 185 / 400 = 138.75 gives 139, and likewise 8000 x 185 / 12000 gives 123.
        Size natural, pixels;
    } cases[] = {
        {"photo.jpg", ImageOutcome::Done, ImageOutcome::Done, {400, 300}, {185, 139}},
        {"huge.jpg", ImageOutcome::Done, ImageOutcome::Done, {12000, 8000}, {185, 123}},
        {"locked.jpg", ImageOutcome::Kept, ImageOutcome::Kept, {8, 6}, {8, 6}},
        {"missing.jpg", ImageOutcome::Broken, ImageOutcome::Broken, {8, 6}, {8, 6}},
        {"spoilt.jpg", ImageOutcome::Broken, ImageOutcome::Broken, {8, 6}, {8, 6}},
        {"zero.jpg", ImageOutcome::Broken, ImageOutcome::Broken, {8, 6}, {8, 6}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        for (const bool tested : {true, false}) {
            ui::Picture picture("TEImage", ui::ControlKind::Picture);
            picture.SetBounds({0, 0, 185, 152});
            picture.SetPicture(test_images::PhotoLike(8, 6), {8, 6});
            const ImageOutcome use = tested ? library::TestAndLoadPicture(picture, files, c.path)
                                            : library::LoadPicture(picture, files, c.path);
            EXPECT_EQ(use, tested ? c.tested : c.loaded);
            EXPECT_EQ(picture.PictureSize(), c.natural);
            EXPECT_EQ(picture.Pixels().Dimensions(), c.pixels);
        }
    }
}

}  // namespace
}  // namespace rotapix
