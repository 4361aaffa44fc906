#pragma once

#include <cstdint>

namespace rotapix::core::transitions {

// Turns the time since a transition started into its progress. The caller
// draws whenever the display is ready and asks for the progress of that
// moment, so a late frame skips ahead instead of slowing the effect down.
class FramePacer {
public:
    explicit FramePacer(int durationMs) : durationMs_(durationMs) {}

    // elapsed / duration, clamped to [0, 1]; 1 for a duration of 0 or less.
    double ProgressAt(uint32_t elapsedMs) const;
    // The last frame (progress 1) is due.
    bool Finished(uint32_t elapsedMs) const;

private:
    int durationMs_;
};

}  // namespace rotapix::core::transitions
