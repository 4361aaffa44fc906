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

}  // namespace rotapix::platform
