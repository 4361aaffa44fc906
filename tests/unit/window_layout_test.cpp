#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "companion/hint_form_map.h"
#include "shell/main_window_map.h"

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
// design means.
TEST(WindowLayout, OnlyTheIntendedOverlapsTouchACaption) {
    EXPECT_EQ(CaptionOverlaps(shell::MainWindowControls()),
              (std::set<Overlap>{
                  // The refresh-time labels leave blanks in which their spin edit sits.
                  {"Label8", "sp2"},
                  {"Label14", "sp3"},
                  // The cancel button takes the check button's place while a check runs.
                  {"Ellenorzes", "Megszakit"},
                  // The update address is kept in a field that never shows.
                  {"Url1", "agb15"},
                  // The contact form as its Part places it: the heading's box
                  // reaches under the address field and the message; its
                  // caption, at its top left, stays clear of both.
                  {"AdvSmoothLabel3", "emailedit1"},
                  {"AdvSmoothLabel3", "mail1"},
              }));
    EXPECT_EQ(CaptionOverlaps(companion::CompanionControls()),
              (std::set<Overlap>{
                  // Only one of the button bar and the slider shows at a time.
                  {"panel1", "trb1"},
                  // The countdown lies over the left of the transparency switch,
                  // whose caption ends at the right edge.
                  {"Label3", "timepb1"},
              }));
    const auto& companion = companion::CompanionControls();
    const auto label3 = std::find_if(companion.begin(), companion.end(),
                                     [](const ui::ControlSpec& spec) { return std::string(spec.name) == "Label3"; });
    ASSERT_NE(label3, companion.end());
    EXPECT_TRUE(label3->rightAligned);
}

}  // namespace
}  // namespace rotapix
