#pragma once

#include <string>
#include <string_view>

#include "core/date_time.h"

namespace rotapix::core {

// One event-log line: "<short date> <long time> - <body>" in the user's
// regional formats. At exact midnight (milliseconds included) the blank and
// the time are left out, as a date-only stamp shows.
std::string FormatLogLine(const LocalDateTime& now, const DateTimeFormats& formats, std::string_view body);

}  // namespace rotapix::core
