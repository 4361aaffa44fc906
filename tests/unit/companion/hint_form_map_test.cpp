#include "companion/hint_form_map.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace rotapix {
namespace {

using Overlap = std::pair<std::string, std::string>;

bool HasCaption(const ui::ControlSpec& spec) {
    return (spec.caption.hu && *spec.caption.hu) || (spec.caption.en && *spec.caption.en);
}

bool Intersect(const ui::ControlSpec& a, const ui::ControlSpec& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// Pairs of controls in the same parent whose rectangles share pixels, one
// of them with a caption, hidden controls included (they show at times).
std::set<Overlap> CaptionOverlaps(const std::vector<ui::ControlSpec>& specs) {
    std::set<Overlap> found;
    for (size_t i = 0; i < specs.size(); ++i)
        for (size_t j = i + 1; j < specs.size(); ++j) {
            const ui::ControlSpec &a = specs[i], &b = specs[j];
            if (std::string(a.parent) != b.parent || !Intersect(a, b) || !(HasCaption(a) || HasCaption(b))) continue;
            found.insert(std::string(a.name) < b.name ? Overlap{a.name, b.name} : Overlap{b.name, a.name});
        }
    return found;
}

// No control covers another's caption: the only overlaps are those the
// design means. (The main window's table has its own test of overlaps.)
TEST(HintFormMap, OnlyTheIntendedOverlapsTouchACaption) {
    const auto& controls = companion::CompanionControls();
    EXPECT_EQ(CaptionOverlaps(controls), (std::set<Overlap>{
                                             // Only one of the button bar and the slider shows at a time.
                                             {"panel1", "trb1"},
                                             // The countdown lies over the left of the transparency switch,
                                             // whose caption ends at the right edge.
                                             {"Label3", "timepb1"},
                                         }));
    const auto label3 = std::find_if(controls.begin(), controls.end(),
                                     [](const ui::ControlSpec& spec) { return std::string(spec.name) == "Label3"; });
    ASSERT_NE(label3, controls.end());
    EXPECT_TRUE(label3->rightAligned);
}

}  // namespace
}  // namespace rotapix
