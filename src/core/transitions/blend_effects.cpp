// The cross-fade, and the pixelation whose boxes grow to their full size
// half-way while the pictures cross-fade under them.

#include <algorithm>
#include <cmath>

#include "core/transitions/box_average.h"
#include "core/transitions/effect.h"
#include "core/transitions/fades.h"
#include "core/transitions/pixels.h"

namespace rotapix::core::transitions {
namespace {

// Plain cross-fade; it keeps nothing per frame size, so Prepare does nothing.
class BlendEffect : public Effect {
public:
    void Prepare(int, int) override {}
    void Draw(const ConstFrame& from, const ConstFrame& to, double progress, const Frame& out) override {
        MixFrames(from, to, Weight(progress), out);
    }
};

class PixelateEffect : public Effect {
public:
    // Sizes below 1 or above kMostBox are clamped into the range AverageBoxes accepts.
    explicit PixelateEffect(int boxSize) : boxSize_(std::clamp(boxSize, 1, kMostBox)) {}

    void Prepare(int, int) override {}

    void Draw(const ConstFrame& from, const ConstFrame& to, double progress, const Frame& out) override {
        // The box size follows Peak(progress); whenever it rounds to 1, the pixelation is skipped
        // and the frames are only mixed.
        const int box = std::max(1, static_cast<int>(std::lround(boxSize_ * Peak(progress))));
        const uint32_t weight = HiddenFade(progress);
        if (box == 1) {
            MixFrames(from, to, weight, out);
            return;
        }
        AverageBoxes(from, to, weight, box, cells_);
        for (int y = 0; y < out.height; ++y) {
            // Each output row reads the cell row it falls in; with box 8, rows 0 to 7 use cell row
            // 0.
            const uint32_t* cells = &cells_.pixels[static_cast<std::size_t>(y / box) * cells_.columns];
            uint8_t* o = RowOf(out, y);
            for (int column = 0; column < cells_.columns; ++column) {
                // The last cell column may be narrower than `box`, matching the cut-short squares
                // at the right edge.
                const int right = std::min(out.width, (column + 1) * box);
                for (int x = column * box; x < right; ++x) Store(o, x, cells[column]);
            }
        }
    }

private:
    int boxSize_;
    // Reused from frame to frame, so its buffer grows only when the cell count does.
    Cells cells_;
};

}  // namespace

std::unique_ptr<Effect> MakeBlendEffect() {
    return std::make_unique<BlendEffect>();
}

std::unique_ptr<Effect> MakePixelateEffect(int boxSize) {
    return std::make_unique<PixelateEffect>(boxSize);
}

}  // namespace rotapix::core::transitions
