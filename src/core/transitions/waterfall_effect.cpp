// The new picture pours in from the start edge like water: it falls into
// place, faster as it goes, each line across at its own slight delay.

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/transitions/axis.h"
#include "core/transitions/effect.h"
#include "core/transitions/noise.h"
#include "core/transitions/pixels.h"

namespace rotapix::core::transitions {
namespace {

constexpr double kMostDelay = 0.3;

class WaterfallEffect : public Effect {
public:
    WaterfallEffect(Direction direction, uint32_t seed) : direction_(direction), seed_(seed) {}

    void Prepare(int width, int height) override {
        const Axis axis{direction_, width, height};
        delay_.resize(axis.Span());
        for (int v = 0; v < axis.Span(); ++v) {
            const double n = 0.8 * LineNoise(v / 60.0, seed_) + 0.2 * LineNoise(v / 7.0, seed_ + 1);
            delay_[v] = kMostDelay * n;
        }
        front_.resize(axis.Span());
    }

    void Draw(const ConstFrame& from, const ConstFrame& to, double progress, const Frame& out) override {
        const Axis axis{direction_, out.width, out.height};
        const int length = axis.Length();
        for (int v = 0; v < axis.Span(); ++v) {
            const double t = std::clamp((progress - delay_[v]) / (1.0 - kMostDelay), 0.0, 1.0);
            front_[v] = static_cast<int>(length * t * t);  // falling: it speeds up
        }
        for (int y = 0; y < out.height; ++y) {
            const uint8_t* a = RowOf(from, y);
            uint8_t* o = RowOf(out, y);
            for (int x = 0; x < out.width; ++x) {
                const int along = axis.Along(x, y);
                const int front = front_[axis.Across(x, y)];
                if (along >= front) {
                    Store(o, x, Load(a, x));
                    continue;
                }
                // The new picture's far end has come down to the front.
                const int source = axis.Coordinate(along + length - front);
                const int sx = axis.Horizontal() ? source : x;
                const int sy = axis.Horizontal() ? y : source;
                Store(o, x, Load(RowOf(to, sy), sx));
            }
        }
    }

private:
    Direction direction_;
    uint32_t seed_;
    std::vector<double> delay_;
    std::vector<int> front_;
};

}  // namespace

std::unique_ptr<Effect> MakeWaterfallEffect(Direction direction, uint32_t seed) {
    return std::make_unique<WaterfallEffect>(direction, seed);
}

}  // namespace rotapix::core::transitions
