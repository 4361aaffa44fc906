/*
 * Stores the logging option in the settings when its checkbox is clicked, clears the memo at
 * start, and writes lines stamped with the clock's time in the locale's formats.
 */
#include "base/event_log.h"

#include "core/log_line.h"
#include "core/trace.h"

namespace rotapix::base {

EventLog::EventLog(const EventLogControls& controls, Settings& settings, platform::Clock& clock,
                   platform::Locale& locale)
    : controls_(controls), settings_(settings), clock_(clock), locale_(locale) {}

void EventLog::ocb17Click(ui::Control&) {
    settings_.Write(keys::kEventLogging, controls_.ocb17.Checked());
}

void EventLog::Restore() {
    controls_.ocb17.SetChecked(settings_.Read(keys::kEventLogging));
    controls_.logmemo1.Clear();
}

void EventLog::WriteLogLine(const std::string& body) {
    const core::TraceStep step("event log line");
    // Index 0 puts each new line above the older ones.
    controls_.logmemo1.InsertLine(0, core::FormatLogLine(clock_.Now(), locale_.Formats(), body));
}

}  // namespace rotapix::base
