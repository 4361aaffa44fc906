/*
 * Builds an event-log line from the date, an optional time and the message body.
 */
#include "core/log_line.h"

namespace rotapix::core {

std::string FormatLogLine(const LocalDateTime& now, const DateTimeFormats& formats, std::string_view body) {
    std::string line = FormatDate(now, formats.shortDate, formats.names);
    // All four fields must be zero, so even one millisecond past midnight keeps the time part.
    const bool midnight = now.hour == 0 && now.minute == 0 && now.second == 0 && now.millisecond == 0;
    if (!midnight) {
        line += ' ';
        line += FormatTime(TimeOf(now), formats.longTime, formats.amDesignator, formats.pmDesignator);
    }
    line += " - ";
    line += body;
    return line;
}

}  // namespace rotapix::core
