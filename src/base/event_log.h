#pragma once

#include <string>

#include "base/settings.h"
#include "platform/clock.h"
#include "platform/locale.h"
#include "ui/choice_controls.h"
#include "ui/text_controls.h"

namespace rotapix::base {

struct EventLogControls {
    ui::CheckBox& ocb17;
    ui::Memo& logmemo1;
};

// The event log on the information page: time-stamped lines, newest on top,
// written while the option `ocb17` is on.
class EventLog {
public:
    EventLog(const EventLogControls& controls, Settings& settings, platform::Clock& clock, platform::Locale& locale);

    void ocb17Click(ui::Control& sender);
    // Start-up: the stored option, and no line yet.
    void Restore();

    bool Enabled() const { return controls_.ocb17.Checked(); }
    // A line whatever the option says.
    void WriteLogLine(const std::string& body);
    // A line when logging is on.
    void Log(const std::string& body) {
        if (Enabled()) WriteLogLine(body);
    }

private:
    EventLogControls controls_;
    Settings& settings_;
    platform::Clock& clock_;
    platform::Locale& locale_;
};

}  // namespace rotapix::base
