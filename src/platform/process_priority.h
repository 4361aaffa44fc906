#pragma once

namespace rotapix::platform {

// The system's priority classes, by their values.
enum class PriorityClass { Idle = 64, Normal = 32, High = 128, Realtime = 256 };

// The program's own process priority.
class ProcessPriority {
public:
    virtual ~ProcessPriority() = default;
    // The system may grant less (real time without the right to it gives
    // high); the result is not reported.
    virtual void SetPriorityClass(PriorityClass priority) = 0;
};

}  // namespace rotapix::platform
