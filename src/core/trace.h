#pragma once

#include <string>

namespace rotapix::core {

// Where a trace goes: a monotonic clock and the text of each finished run
// of steps.
class TraceSink {
public:
    virtual ~TraceSink() = default;
    virtual double NowMs() = 0;
    virtual void Write(const std::string& text) = 0;
};

namespace trace_detail {
extern TraceSink* sink;
void Mark(const char* name);
}  // namespace trace_detail

// Tracing is off (no sink) unless asked for at start. While a sink is set,
// every TraceStep records its start and end with the sink's clock; the lines
// of an outermost step are gathered in memory and go to the sink when it
// ends, so the traced work pays for no output. User-interface thread only.
void SetTraceSink(TraceSink* sink);

class TraceStep {
public:
    // `detail`, when given, follows the name (the key a write is for).
    explicit TraceStep(const char* name, const char* detail = nullptr) : name_(name), detail_(detail) {
        if (trace_detail::sink) Begin();
    }
    ~TraceStep() {
        if (start_ >= 0) End();
    }
    TraceStep(const TraceStep&) = delete;
    TraceStep& operator=(const TraceStep&) = delete;

private:
    void Begin();
    void End();

    const char* name_;
    const char* detail_;
    double start_ = -1;
};

// A moment inside a step, such as the bitmap reaching its place.
inline void TraceMark(const char* name) {
    if (trace_detail::sink) trace_detail::Mark(name);
}

}  // namespace rotapix::core
