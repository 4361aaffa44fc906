// Draws the mask-driven effects: every pixel shows the old picture until the
// progress reaches its threshold, the new one after, and a blend of both
// inside the soft edge.

#include "core/transitions/effect.h"
#include "core/transitions/masks.h"
#include "core/transitions/pixels.h"

namespace rotapix::core::transitions {
namespace {

class MaskEffect : public Effect {
public:
    MaskEffect(const EffectSettings& settings, Direction direction, uint32_t seed)
        : settings_(settings), direction_(direction), seed_(seed) {}

    void Prepare(int width, int height) override { mask_ = BuildMask(settings_, direction_, seed_, width, height); }

    void Draw(const ConstFrame& from, const ConstFrame& to, double progress, const Frame& out) override {
        if (mask_.softness == 0) {
            DrawHard(from, to, static_cast<uint32_t>(progress * 65536.0), out);
        } else {
            DrawSoft(from, to, progress, out);
        }
    }

private:
    void DrawHard(const ConstFrame& from, const ConstFrame& to, uint32_t front, const Frame& out) const {
        const uint16_t* t = mask_.thresholds.data();
        for (int y = 0; y < out.height; ++y, t += out.width) {
            const uint8_t* a = RowOf(from, y);
            const uint8_t* b = RowOf(to, y);
            uint8_t* o = RowOf(out, y);
            for (int x = 0; x < out.width; ++x) {
                // Without a branch: the order of thresholds can be random.
                const uint32_t isNew = 0u - static_cast<uint32_t>(t[x] < front);
                Store(o, x, (Load(b, x) & isNew) | (Load(a, x) & ~isNew));
            }
        }
    }

    // The front runs past 1 by the soft width so that the edge has left the
    // frame when the progress reaches 1.
    void DrawSoft(const ConstFrame& from, const ConstFrame& to, double progress, const Frame& out) const {
        // ahead * reciprocal stays below 2^24 inside the edge.
        const auto soft = static_cast<int32_t>(mask_.softness);
        const auto front = static_cast<int32_t>(progress * (65536.0 + soft));
        const int32_t reciprocal = (int32_t{256} << 16) / soft;
        const uint16_t* t = mask_.thresholds.data();
        for (int y = 0; y < out.height; ++y, t += out.width) {
            const uint8_t* a = RowOf(from, y);
            const uint8_t* b = RowOf(to, y);
            uint8_t* o = RowOf(out, y);
            for (int x = 0; x < out.width; ++x) {
                const int32_t ahead = front - t[x];
                uint32_t pixel;
                if (ahead <= 0) {
                    pixel = Load(a, x);
                } else if (ahead >= soft) {
                    pixel = Load(b, x);
                } else {
                    pixel = Mix(Load(a, x), Load(b, x), static_cast<uint32_t>((ahead * reciprocal) >> 16));
                }
                Store(o, x, pixel);
            }
        }
    }

    EffectSettings settings_;
    Direction direction_;
    uint32_t seed_;
    Mask mask_;
};

}  // namespace

std::unique_ptr<Effect> MakeMaskEffect(const EffectSettings& settings, Direction direction, uint32_t seed) {
    return std::make_unique<MaskEffect>(settings, direction, seed);
}

}  // namespace rotapix::core::transitions
