#include <gtest/gtest.h>

#include "core/geometry/preview.h"
#include "core/value_text.h"

namespace rotapix::core::geometry {
namespace {

TEST(PreviewTest, ThePictureRectangleInTheTaskbarPreview) {
    struct Case {
        PixelSize picture;
        ScreenRect shown;
    };
    // In the 185 x 152 preview: the side that fills runs the whole length,
    // the other is centred one pixel in and one pixel short.
    const Case cases[] = {
        {{1920, 1080}, {0, 25, 185, 128}},
        {{1024, 1280}, {32, 0, 153, 152}},
        {{185, 152}, {0, 1, 185, 152}},  // the same proportions fill the width
        {{1, 1000}, {93, 0, 93, 152}},   // rounds to nothing: no rectangle
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.picture.width) + " x " + std::to_string(c.picture.height));
        const auto shown = ShownPictureRect({185, 152}, c.picture);
        if (c.shown.right <= c.shown.left) {
            EXPECT_FALSE(shown.has_value());
            continue;
        }
        ASSERT_TRUE(shown.has_value());
        EXPECT_EQ(shown->left, c.shown.left);
        EXPECT_EQ(shown->top, c.shown.top);
        EXPECT_EQ(shown->right, c.shown.right);
        EXPECT_EQ(shown->bottom, c.shown.bottom);
    }
    EXPECT_FALSE(ShownPictureRect({185, 152}, {0, 0}).has_value());
    EXPECT_FALSE(ShownPictureRect({0, 152}, {100, 100}).has_value());
}

TEST(PreviewTest, TheThumbnailKeepsThePicturesProportionsWithinTheRequest) {
    EXPECT_EQ(FitThumbnail({185, 103}, {200, 120}), (PixelSize{200, 111}));
    EXPECT_EQ(FitThumbnail({121, 152}, {200, 120}), (PixelSize{96, 120}));
    // Halves go to the even neighbour: 100 x 25 / 200 = 12.5 gives 12.
    EXPECT_EQ(FitThumbnail({200, 25}, {100, 100}), (PixelSize{100, 12}));
    EXPECT_FALSE(FitThumbnail({185, 103}, {0, 120}).has_value());
    EXPECT_FALSE(FitThumbnail({1000, 1}, {100, 100}).has_value());
}

TEST(GroupedNumberTest, DigitsInGroupsOfThreeWithTheUsersSeparator) {
    struct Case {
        const char* pattern;
        double value;
        const char* separator;
        const char* expected;
    };
    const Case cases[] = {
        {"Rotapix: ###,### KByte", 12056.33, " ", "Rotapix: 12 056 KByte"},
        {"Rotapix: ###,### KByte", 2097152, ".", "Rotapix: 2.097.152 KByte"},
        {" ###,### KByte", 999.5, ",", " 1,000 KByte"},
        {"###,###", 0, ",", ""},  // zero shows no digits
        {"###", 1234567, ",", "1234567"},
        {"no number", 5, ",", "no number"},
    };
    for (const Case& c : cases) EXPECT_EQ(FormatGroupedNumber(c.pattern, c.value, c.separator), c.expected);
}

}  // namespace
}  // namespace rotapix::core::geometry
