// Blur that widens to its full radius half-way while the pictures
// cross-fade under it. A wide blur runs on a shrunken copy of the frame and
// is enlarged again: at that radius the detail lost by shrinking is blurred
// away anyway, and the cost stays low.

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/transitions/box_average.h"
#include "core/transitions/box_blur.h"
#include "core/transitions/effect.h"
#include "core/transitions/fades.h"
#include "core/transitions/pixels.h"

namespace rotapix::core::transitions {
namespace {

// Blur radius in pixels of the shrunken copy per pixel of shrinking.
constexpr int kRadiusPerShrink = 2;
constexpr int kMostShrink = 8;

// Where an enlarged pixel samples the small picture: two neighbours and
// the weight of the second, of 256.
struct Sample {
    int first, second;
    uint32_t weight;
};

std::vector<Sample> Samples(int count, int smallCount, int factor) {
    std::vector<Sample> samples(count);
    for (int i = 0; i < count; ++i) {
        const double position = std::max(0.0, (i + 0.5) / factor - 0.5);
        const int first = std::min(static_cast<int>(position), smallCount - 1);
        const int second = std::min(first + 1, smallCount - 1);
        samples[i] = {first, second, static_cast<uint32_t>((position - first) * 256.0)};
    }
    return samples;
}

class BlurEffect : public Effect {
public:
    explicit BlurEffect(int radius) : radius_(std::max(0, radius)) {}

    void Prepare(int width, int height) override { mixed_.resize(static_cast<std::size_t>(width) * height * 4); }

    void Draw(const ConstFrame& from, const ConstFrame& to, double progress, const Frame& out) override {
        const int radius = static_cast<int>(std::lround(radius_ * Peak(progress)));
        const uint32_t weight = HiddenFade(progress);
        if (radius == 0) {
            MixFrames(from, to, weight, out);
            return;
        }
        const int shrink = std::clamp(radius / kRadiusPerShrink, 1, kMostShrink);
        if (shrink == 1) {
            const Frame mixed{out.width, out.height, 4 * out.width, mixed_.data()};
            MixFrames(from, to, weight, mixed);
            blur_.Apply({mixed.pixels, mixed.stride}, out.width, out.height, radius, {out.pixels, out.stride});
            return;
        }
        AverageBoxes(from, to, weight, shrink, small_);
        const PixelPlane small{reinterpret_cast<uint8_t*>(small_.pixels.data()), 4 * small_.columns};
        blur_.Apply(small, small_.columns, small_.rows, std::max(1, radius / shrink), small);
        Enlarge(shrink, out);
    }

private:
    // Bilinear: each small row is widened once, then rows are mixed.
    void Enlarge(int factor, const Frame& out) {
        const std::vector<Sample> across = Samples(out.width, small_.columns, factor);
        const std::vector<Sample> down = Samples(out.height, small_.rows, factor);
        wide_.resize(static_cast<std::size_t>(small_.rows) * out.width);
        for (int row = 0; row < small_.rows; ++row) {
            const uint32_t* in = &small_.pixels[static_cast<std::size_t>(row) * small_.columns];
            uint32_t* wide = &wide_[static_cast<std::size_t>(row) * out.width];
            for (int x = 0; x < out.width; ++x)
                wide[x] = Mix(in[across[x].first], in[across[x].second], across[x].weight);
        }
        for (int y = 0; y < out.height; ++y) {
            const uint32_t* upper = &wide_[static_cast<std::size_t>(down[y].first) * out.width];
            const uint32_t* lower = &wide_[static_cast<std::size_t>(down[y].second) * out.width];
            uint8_t* o = RowOf(out, y);
            for (int x = 0; x < out.width; ++x) Store(o, x, Mix(upper[x], lower[x], down[y].weight));
        }
    }

    int radius_;
    std::vector<uint8_t> mixed_;
    Cells small_;
    std::vector<uint32_t> wide_;
    BoxBlur blur_;
};

}  // namespace

std::unique_ptr<Effect> MakeBlurEffect(int radius) {
    return std::make_unique<BlurEffect>(radius);
}

}  // namespace rotapix::core::transitions
