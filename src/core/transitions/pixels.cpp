/*
 * Whole-frame copy and cross-fade, walking rows through each frame's own stride, so the source and
 * the output may have different padding.
 */
#include "core/transitions/pixels.h"

namespace rotapix::core::transitions {

void CopyFrame(const ConstFrame& source, const Frame& out) {
    // Only the 4 bytes of each visible pixel are copied; padding after each row is left as it was.
    const std::size_t bytes = 4 * static_cast<std::size_t>(out.width);
    for (int y = 0; y < out.height; ++y) std::memcpy(RowOf(out, y), RowOf(source, y), bytes);
}

void MixFrames(const ConstFrame& from, const ConstFrame& to, uint32_t weight, const Frame& out) {
    for (int y = 0; y < out.height; ++y) {
        const uint8_t* a = RowOf(from, y);
        const uint8_t* b = RowOf(to, y);
        uint8_t* o = RowOf(out, y);
        for (int x = 0; x < out.width; ++x) Store(o, x, Mix(Load(a, x), Load(b, x), weight));
    }
}

}  // namespace rotapix::core::transitions
