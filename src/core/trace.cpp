/*
 * Traced steps share two pieces of file-level state: the nesting depth and the text of the
 * outermost step still running. Begin appends a '>' line and deepens the indent; End undoes the
 * depth, appends a '<' line with the elapsed milliseconds, and hands the text to the sink once
 * depth is back at zero. SetTraceSink resets both.
 */
#include "core/trace.h"

#include <cstdio>

namespace rotapix::core {
namespace trace_detail {
TraceSink* sink = nullptr;
}

namespace {

int depth = 0;
std::string pending;  // the lines of the outermost step so far

void AddLine(double at, char sign, const char* name, const char* detail, double took) {
    char line[256];
    const int indent = 2 * depth;
    const char* space = detail ? " " : "";
    if (!detail) detail = "";
    // A negative `took` leaves the duration off; lines beyond 255 characters are cut by snprintf.
    if (took >= 0)
        std::snprintf(line, sizeof line, "%12.3f %*s%c %s%s%s  %.3f ms\n", at, indent, "", sign, name, space, detail,
                      took);
    else
        std::snprintf(line, sizeof line, "%12.3f %*s%c %s%s%s\n", at, indent, "", sign, name, space, detail);
    pending += line;
}

}  // namespace

void SetTraceSink(TraceSink* sink) {
    trace_detail::sink = sink;
    depth = 0;
    pending.clear();
}

void TraceStep::Begin() {
    start_ = trace_detail::sink->NowMs();
    AddLine(start_, '>', name_, detail_, -1);
    ++depth;
}

void TraceStep::End() {
    // The sink went while the step ran.
    if (!trace_detail::sink) return;
    const double now = trace_detail::sink->NowMs();
    // A step that began before SetTraceSink reset the depth would otherwise drive it below zero.
    if (depth > 0) --depth;
    AddLine(now, '<', name_, detail_, now - start_);
    if (depth == 0) {
        trace_detail::sink->Write(pending);
        pending.clear();
    }
}

void trace_detail::Mark(const char* name) {
    AddLine(sink->NowMs(), '*', name, nullptr, -1);
    // A mark outside any step goes to the sink at once as a run of its own.
    if (depth == 0) {
        sink->Write(pending);
        pending.clear();
    }
}

}  // namespace rotapix::core
