/*
 * Checks the tracing layer through a recording sink installed with SetTraceSink. A TraceStep logs
 * an entry line, and on destruction an exit line with the elapsed time; TraceMark logs a single
 * point. Nested lines are held back until the outermost step closes and are then sent in one
 * write. The fixture's destructor removes the sink again.
 */
#include "core/trace.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace rotapix {
namespace {

// A clock that moves one millisecond per reading; every write kept.
class RecordingSink : public core::TraceSink {
public:
    // Post-increment returns 100, then 101, 102 and so on, one value per reading, so each
    // timestamp in the expected text counts the clock readings made so far.
    double NowMs() override { return now_++; }
    void Write(const std::string& text) override { writes.push_back(text); }
    std::vector<std::string> writes;

private:
    double now_ = 100;
};

class TraceTest : public testing::Test {
protected:
    // Clears the global sink before the fixture's sink member is destroyed, so no later trace call
    // reaches a dead object.
    ~TraceTest() override { core::SetTraceSink(nullptr); }
    RecordingSink sink;
};

TEST_F(TraceTest, NestedStepsGoOutTogetherWhenTheOutermostEnds) {
    core::SetTraceSink(&sink);
    {
        const core::TraceStep change("change");
        {
            const core::TraceStep write("settings write", "Global kep index");
            core::TraceMark("bitmap in place");
        }
        EXPECT_TRUE(sink.writes.empty());
    }
    ASSERT_EQ(sink.writes.size(), 1u);
    // The timings follow from the clock: the inner step runs from 101 to 103, which is 2 ms, and
    // the outer step from 100 to 104, which is 4 ms.
    EXPECT_EQ(sink.writes[0],
              "     100.000 > change\n"
              "     101.000   > settings write Global kep index\n"
              "     102.000     * bitmap in place\n"
              "     103.000   < settings write Global kep index  2.000 ms\n"
              "     104.000 < change  4.000 ms\n");
}

TEST_F(TraceTest, EachOutermostStepAndLoneMarkIsOneWrite) {
    core::SetTraceSink(&sink);
    { const core::TraceStep first("first"); }
    core::TraceMark("between");
    { const core::TraceStep second("second"); }
    ASSERT_EQ(sink.writes.size(), 3u);
    // The mark reads 102 because the first step used the readings 100 and 101.
    EXPECT_EQ(sink.writes[1], "     102.000 * between\n");
}

// The step begun with no sink leaves no line even though the sink is set before it ends. The next
// step starts at 100, so the clock was not read for the untraced step.
TEST_F(TraceTest, OffRecordsNothingAndASinkSetMidStepStartsClean) {
    {
        const core::TraceStep untraced("untraced");
        core::TraceMark("untraced mark");
        core::SetTraceSink(&sink);
    }
    { const core::TraceStep traced("traced"); }
    ASSERT_EQ(sink.writes.size(), 1u);
    EXPECT_EQ(sink.writes[0], "     100.000 > traced\n     101.000 < traced  1.000 ms\n");
}

}  // namespace
}  // namespace rotapix
