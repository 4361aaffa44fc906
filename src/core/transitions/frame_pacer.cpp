/*
 * Maps elapsed time to progress: 250 of 1000 ms gives 0.25, 1500 ms clamps to 1.
 */
#include "core/transitions/frame_pacer.h"

#include <algorithm>

namespace rotapix::core::transitions {

double FramePacer::ProgressAt(uint32_t elapsedMs) const {
    if (durationMs_ <= 0) return 1.0;
    return std::min(1.0, static_cast<double>(elapsedMs) / durationMs_);
}

bool FramePacer::Finished(uint32_t elapsedMs) const {
    // Agrees with ProgressAt reaching 1.
    return durationMs_ <= 0 || elapsedMs >= static_cast<uint32_t>(durationMs_);
}

}  // namespace rotapix::core::transitions
