#pragma once

#include <cstdint>

#include "core/date_time.h"

namespace rotapix::platform {

class Clock {
public:
    virtual ~Clock() = default;

    virtual core::LocalDateTime Now() = 0;
    // Milliseconds since an arbitrary start; wraps like the system tick count.
    virtual uint32_t TickCount() = 0;
    // Waits without handling any message (the window stays as last painted).
    virtual void Pause(unsigned milliseconds) = 0;
};

// A seed that differs from run to run: the tick count mixed with the
// milliseconds of the day.
inline uint32_t ClockSeed(Clock& clock) {
    const core::LocalDateTime now = clock.Now();
    return clock.TickCount() ^
           static_cast<uint32_t>(((now.hour * 60 + now.minute) * 60 + now.second) * 1000 + now.millisecond);
}

}  // namespace rotapix::platform
