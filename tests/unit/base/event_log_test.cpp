/*
 * Checks that the event log writes to the memo only while its option is checked, puts the newest
 * line first with the clock's time, and stores the option in Rotapix.ini.
 */
#include <gtest/gtest.h>

#include "part_form.h"
#include "ui/text_controls.h"

namespace rotapix {
namespace {

TEST(EventLogTest, LogsOnlyWhileOnNewestFirstAndStoresTheOption) {
    PartServices services;
    PartForm form({"ocb17", "logmemo1"});
    base::EventLog log = services.MakeEventLog(form);
    auto& option = form.Get<ui::CheckBox>("ocb17");
    auto& memo = form.Get<ui::Memo>("logmemo1");

    // The option starts unchecked, so this line is dropped.
    log.Log("ignored");
    EXPECT_TRUE(memo.Lines().empty());
    option.SetChecked(true);
    log.ocb17Click(option);
    EXPECT_NE(services.File("Rotapix.ini").find("Naplo=1"), std::string::npos);
    log.Log("first");
    // Moves the fake clock to second 31, so the newest line's time stamp differs from the first's.
    services.fake.clock.now.second = 31;
    log.Log("second");
    ASSERT_EQ(memo.Lines().size(), 2u);
    EXPECT_NE(memo.Lines()[0].find("second"), std::string::npos);
    EXPECT_NE(memo.Lines()[0].find("13:45:31"), std::string::npos);
    option.SetChecked(false);
    log.WriteLogLine("always");  // some lines do not ask the option
    EXPECT_NE(memo.Lines()[0].find("always"), std::string::npos);
}

}  // namespace
}  // namespace rotapix
