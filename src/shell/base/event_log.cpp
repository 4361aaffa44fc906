/*
 * Ties a form's event-log check box and memo to the settings. Clicking the box stores whether
 * logging is on. Each log line is stamped with the clock's time in the locale's formats and
 * inserted at the top of the memo.
 */
#include "shell/base/event_log.h"

#include "core/log_line.h"
#include "core/trace.h"

namespace rotapix::shell {

EventLog::EventLog(const ui::Form& form, Settings& settings, platform::Clock& clock, platform::Locale& locale)
    : ocb17_(form.Get<ui::CheckBox>("ocb17")),
      logmemo1_(form.Get<ui::Memo>("logmemo1")),
      settings_(settings),
      clock_(clock),
      locale_(locale) {}

void EventLog::ocb17Click(ui::Control&) {
    settings_.Write(keys::kEventLogging, ocb17_.Checked());
}

void EventLog::WriteLogLine(const std::string& body) {
    const core::TraceStep step("event log line");
    logmemo1_.InsertLine(0, core::FormatLogLine(clock_.Now(), locale_.Formats(), body));
}

}  // namespace rotapix::shell
