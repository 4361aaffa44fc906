/*
 * Checks PlanStep, which gives each monitor the next image from a play order whose shape suits it,
 * and StepHistory, which lets a step be taken back. OrderCursors holds one place walked by
 * landscape monitors and one walked by portrait monitors. A plan records the cursors before and
 * after the step and, for each monitor, the image it got and whether its shape matched. Taking
 * back a step returns its plan, so planning again from its before cursors gives the same picks.
 */
#include <gtest/gtest.h>

#include <numeric>

#include "core/multimonitor/shape_choice.h"
#include "core/multimonitor/step_history.h"

namespace rotapix::core::multimonitor {
namespace {

constexpr geometry::PixelSize L{1600, 900};    // landscape photo
constexpr geometry::PixelSize P{900, 1600};    // portrait photo
constexpr geometry::PixelSize S{800, 800};     // square
// A zero size means the shape is unknown; the first test checks that such an image suits either
// orientation.
constexpr geometry::PixelSize U{0, 0};         // size unknown: the JPEG test failed
constexpr geometry::PixelSize ML{1920, 1080};  // landscape monitor
constexpr geometry::PixelSize MP{1080, 1920};  // portrait monitor

// Builds the order 0..n-1, used whenever a case leaves its order empty.
std::vector<int> Sequential(std::size_t n) {
    std::vector<int> order(n);
    std::iota(order.begin(), order.end(), 0);
    return order;
}

// Reduces a plan to the image chosen for each monitor, in monitor order.
std::vector<int> Images(const StepPlan& plan) {
    std::vector<int> images;
    for (const MonitorPick& pick : plan.picks) images.push_back(pick.image);
    return images;
}

TEST(ShapeChoiceTest, OrientationOfMonitorsAndWhichImagesSuitThem) {
    EXPECT_EQ(MonitorOrientation(ML), Orientation::Landscape);
    EXPECT_EQ(MonitorOrientation(MP), Orientation::Portrait);
    // A square monitor counts as landscape, because only a size taller than it is wide is
    // portrait.
    EXPECT_EQ(MonitorOrientation({1024, 1024}), Orientation::Landscape);  // not taller than wide
    // Squares and sizes with a zero side suit both orientations.
    for (geometry::PixelSize any : {S, U, geometry::PixelSize{640, 0}}) {
        EXPECT_TRUE(Suits(any, Orientation::Landscape));
        EXPECT_TRUE(Suits(any, Orientation::Portrait));
    }
    EXPECT_TRUE(Suits(L, Orientation::Landscape));
    EXPECT_FALSE(Suits(L, Orientation::Portrait));
    EXPECT_TRUE(Suits(P, Orientation::Portrait));
    EXPECT_FALSE(Suits(P, Orientation::Landscape));
}

TEST(ShapeChoiceTest, EachMonitorGetsTheNextImageOfItsShape) {
    struct Case {
        const char* name;
        std::vector<geometry::PixelSize> sizes;
        std::vector<int> order;  // empty: sequential
        std::vector<geometry::PixelSize> monitors;
        // Cursors are {landscape, portrait}. In "portrait monitor listed first" the portrait
        // monitor takes image 0 and moves the second cursor to 1, and the landscape monitor takes
        // 1 and moves the first cursor to 2, giving {2, 1}.
        OrderCursors from;
        std::vector<int> images;
        OrderCursors after;
    } cases[] = {
        {"one monitor, image at the cursor suits", {L, P, L}, {}, {ML}, {0, 0}, {0}, {1, 0}},
        {"one monitor skips a portrait", {L, P, L}, {}, {ML}, {1, 0}, {2}, {3, 0}},
        {"landscape and portrait", {L, P, L, P, L}, {}, {ML, MP}, {0, 0}, {0, 1}, {1, 2}},
        {"portrait wraps round the list", {L, P, L, P, L}, {}, {ML, MP}, {3, 4}, {4, 1}, {5, 2}},
        {"portrait monitor listed first", {P, L}, {}, {MP, ML}, {0, 0}, {0, 1}, {2, 1}},
        {"three monitors", {L, L, L, P, L}, {}, {ML, ML, MP}, {0, 0}, {0, 1, 3}, {2, 4}},
        {"shuffled order", {P, L, L}, {2, 0, 1}, {ML, MP}, {0, 0}, {2, 0}, {1, 2}},
        {"all-landscape list: both walk one cursor", {L, L, L}, {}, {ML, MP}, {0, 0}, {0, 1}, {2, 0}},
        {"all-portrait list", {P, P, P}, {}, {ML, MP}, {1, 1}, {1, 2}, {1, 3}},
        {"list shorter than the monitors", {L, L}, {}, {ML, ML, ML}, {0, 0}, {0, 1, 0}, {1, 0}},
        {"one image for three monitors", {P}, {}, {ML, MP, ML}, {0, 0}, {0, 0, 0}, {0, 1}},
        {"square suits the portrait monitor", {S, L}, {}, {MP, ML}, {0, 0}, {0, 1}, {2, 1}},
        {"square suits the landscape monitor", {P, S}, {}, {ML, MP}, {0, 0}, {1, 0}, {2, 1}},
        {"unknown size suits any monitor", {U, L}, {}, {MP}, {0, 0}, {0}, {0, 1}},
        {"the only portrait taken: next untaken", {P, L, L}, {}, {MP, MP, ML}, {0, 0}, {0, 1, 2}, {3, 2}},
        {"cursors outside the order start at 0", {L, L}, {}, {ML}, {5, -1}, {0}, {1, 0}},
    };
    for (const Case& c : cases) {
        const std::vector<int> order = c.order.empty() ? Sequential(c.sizes.size()) : c.order;
        const StepPlan plan = PlanStep(order, c.sizes, c.monitors, c.from);
        EXPECT_EQ(Images(plan), c.images) << c.name;
        EXPECT_EQ(plan.after, c.after) << c.name;
        // PlanStep must copy the starting cursors into before unchanged, because replaying a
        // taken-back step starts from them.
        EXPECT_EQ(plan.before, c.from) << c.name;
    }
}

TEST(ShapeChoiceTest, SaysWhereAMonitorHadToTakeAnotherShape) {
    // With only landscape images the portrait monitor still gets an image, but its pick is marked
    // as not matching its shape.
    const StepPlan fallback = PlanStep(Sequential(3), {L, L, L}, {ML, MP}, {});
    EXPECT_TRUE(fallback.picks[0].shapeMatched);
    EXPECT_FALSE(fallback.picks[1].shapeMatched);
    const StepPlan shuffled = PlanStep({2, 0, 1}, {P, L, L}, {ML, MP}, {});
    // A MonitorPick lists the monitor index, the image and whether its shape matched, so {0, 2,
    // true} is monitor 0 showing image 2.
    EXPECT_EQ(shuffled.picks[0], (MonitorPick{0, 2, true}));
    EXPECT_EQ(shuffled.picks[1], (MonitorPick{1, 0, true}));
    const StepPlan empty = PlanStep({}, {}, {ML, MP}, {3, 4});
    // With an empty order every pick keeps its default, and the cursors come back as they went in.
    EXPECT_EQ(empty.picks, (std::vector<MonitorPick>(2)));  // −1: nothing to show
    EXPECT_EQ(empty.after, (OrderCursors{3, 4}));
}

// A cursor past the last place tells the end of the order from its start:
// the lead (the first monitor) has been through the order when its cursor
// stands there or its scan wraps round; another monitor's wrapping does not
// count. A place given to the lead is its image whatever its shape.
TEST(ShapeChoiceTest, TellsWhenTheLeadPassesTheEndAndTakesAPlaceGivenIt) {
    struct Case {
        const char* name;
        std::vector<geometry::PixelSize> sizes;
        std::vector<geometry::PixelSize> monitors;
        OrderCursors from;
        // A value of -1 means no place was given to the lead.
        int leadPlace;
        std::vector<int> images;
        OrderCursors after;
        bool passedEnd;
    } cases[] = {
        {"lead at the start", {L, P, L}, {ML}, {0, 0}, -1, {0}, {1, 0}, false},
        {"lead takes the last place", {L, P, L}, {ML}, {2, 0}, -1, {2}, {3, 0}, false},
        {"lead's cursor at the end", {L, P, L}, {ML}, {3, 0}, -1, {0}, {1, 0}, true},
        {"lead's scan wraps past a portrait", {L, P, L, P}, {ML}, {3, 0}, -1, {0}, {1, 0}, true},
        {"portrait lead walking landscapes", {L, L}, {MP}, {2, 0}, -1, {0}, {1, 0}, true},
        {"only the second monitor wraps", {L, P, L, P, L}, {ML, MP}, {0, 4}, -1, {0, 1}, {1, 2}, false},
        {"a portrait given to a landscape lead", {L, P, L, P}, {ML, MP}, {0, 0}, 3, {3, 1}, {4, 2}, false},
        {"a place given at the end", {L, P, L}, {ML}, {3, 0}, 0, {0}, {1, 0}, false},
        {"a place outside the order: usual choice", {L, P, L}, {ML}, {1, 0}, 7, {2}, {3, 0}, false},
    };
    for (const Case& c : cases) {
        const StepPlan plan = PlanStep(Sequential(c.sizes.size()), c.sizes, c.monitors, c.from, c.leadPlace);
        EXPECT_EQ(Images(plan), c.images) << c.name;
        EXPECT_EQ(plan.after, c.after) << c.name;
        EXPECT_EQ(plan.leadPassedEnd, c.passedEnd) << c.name;
        // The plan echoes a given place only when it lies inside the order; otherwise it reports
        // -1.
        EXPECT_EQ(plan.leadPlace, c.leadPlace < static_cast<int>(c.sizes.size()) ? c.leadPlace : -1) << c.name;
    }
}

// Step after step over a mixed list, each monitor goes through the images of
// its shape in order, none skipped and none twice in a row, and the two
// never show the same image.
TEST(ShapeChoiceTest, StepsWalkEveryImageOfEachShapeInTurn) {
    // Three portraits and seven landscapes, so the two walks have different lengths and wrap at
    // different steps.
    const std::vector<geometry::PixelSize> sizes{L, L, P, L, L, L, P, L, P, L};
    const std::vector<int> order{9, 2, 0, 4, 8, 1, 3, 6, 7, 5};  // shuffled
    std::vector<int> landscapeWalk, portraitWalk;
    // Splits the order into the expected walk for each shape, keeping play order.
    for (int image : order)
        (sizes[static_cast<std::size_t>(image)] == P ? portraitWalk : landscapeWalk).push_back(image);

    OrderCursors cursors;
    // Thirty steps go through the order three times, so each walk wraps several times.
    for (std::size_t step = 0; step < 3 * order.size(); ++step) {
        const StepPlan plan = PlanStep(order, sizes, {ML, MP}, cursors);
        ASSERT_NE(plan.picks[0].image, plan.picks[1].image) << "step " << step;
        EXPECT_EQ(plan.picks[0].image, landscapeWalk[step % landscapeWalk.size()]) << "step " << step;
        EXPECT_EQ(plan.picks[1].image, portraitWalk[step % portraitWalk.size()]) << "step " << step;
        // A caller moves on by feeding each plan's after cursors into the next step.
        cursors = plan.after;
    }
}

TEST(ShapeChoiceTest, PreviousTakesBackTheNewestStepForAllMonitors) {
    const std::vector<geometry::PixelSize> sizes{L, P, L, L, P, L};
    const std::vector<int> order = Sequential(sizes.size());
    const std::vector<geometry::PixelSize> monitors{ML, MP, ML};
    StepHistory history;
    EXPECT_FALSE(history.TakeBack()) << "nothing before the first step of a cycle";

    OrderCursors cursors;
    std::vector<StepPlan> taken;
    for (int step = 0; step < 3; ++step) {
        taken.push_back(PlanStep(order, sizes, monitors, cursors));
        // Steps are recorded oldest first. TakeBack hands back the newest, so the loop below gets
        // steps 2, 1 and 0 in that order.
        history.Record(taken.back());
        cursors = taken.back().after;
    }
    for (int step = 2; step >= 0; --step) {
        const auto back = history.TakeBack();
        ASSERT_TRUE(back);
        // Planning again from where that step began gives every monitor its image again.
        EXPECT_EQ(PlanStep(order, sizes, monitors, back->before).picks, taken[step].picks) << "step " << step;
    }
    // Three records and three take-backs leave nothing in the history.
    EXPECT_TRUE(history.Empty());
}

}  // namespace
}  // namespace rotapix::core::multimonitor
