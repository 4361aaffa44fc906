/*
 * Checks a frame request and hands it to the effect built for this run. The constructor fixes the
 * direction, taking it from the settings or drawing it from the seed, and builds the effect once.
 * The effect's size-dependent set-up is redone only when the frame size changes. Render checks
 * sizes and aliasing, answers the two ends of progress with plain copies, and otherwise takes the
 * lock, prepares for the size and lets the effect draw. Prepare runs the same set-up ahead of time
 * under the same lock, so both paths share the cached width and height.
 */
#include "core/transitions/transition.h"

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <utility>

#include "core/transitions/effect.h"
#include "core/transitions/pixels.h"
#include "core/transitions/random.h"

namespace rotapix::core::transitions {

// The effect with its size-dependent set-up, built on first use; the lock
// keeps Render safe to call from more than one thread.
struct Transition::Prepared {
    std::mutex lock;
    std::unique_ptr<Effect> effect;
    // -1 matches no size that reaches PrepareLocked, so the first Render or Prepare always runs
    // the effect's set-up.
    int width = -1, height = -1;
};

namespace {

// A direction fixed in the settings wins. Otherwise the seed, mixed with a constant, picks one of
// the four from a Random of its own, so the same seed always gives the same direction.
Direction DrawDirection(const EffectSettings& settings, uint32_t seed) {
    if (settings.direction) return *settings.direction;
    static constexpr Direction kDirections[] = {Direction::Left, Direction::Right, Direction::Up, Direction::Down};
    Random random(seed ^ 0xD1B54A32u);
    return kDirections[random.Below(4)];
}

bool SameSize(const ConstFrame& a, const Frame& b) {
    return a.width == b.width && a.height == b.height;
}

// Compares the address ranges the two frames cover, from the lowest row start to the end of the
// highest row at 4 bytes per pixel; a negative stride puts the last row lowest. Example: height 3
// and stride -100 give first = pixels - 200 and end = pixels + 4 * width. Gaps between rows count
// as covered, and ranges that only touch at an end do not overlap.
bool Overlap(const ConstFrame& input, const Frame& out) {
    if (input.height == 0 || out.height == 0) return false;
    auto span = [](const uint8_t* pixels, int stride, int width, int height) {
        const uint8_t* first = pixels + std::min<std::ptrdiff_t>(0, static_cast<std::ptrdiff_t>(height - 1) * stride);
        const uint8_t* last = pixels + std::max<std::ptrdiff_t>(0, static_cast<std::ptrdiff_t>(height - 1) * stride);
        return std::make_pair(first, last + 4 * static_cast<std::ptrdiff_t>(width));
    };
    const auto [inFirst, inEnd] = span(input.pixels, input.stride, input.width, input.height);
    const auto [outFirst, outEnd] = span(out.pixels, out.stride, out.width, out.height);
    const std::less<const uint8_t*> before;  // a total order, also across unrelated buffers
    return before(inFirst, outEnd) && before(outFirst, inEnd);
}

}  // namespace

Transition::Transition(const EffectSettings& settings, uint32_t seed)
    : settings_(settings), direction_(DrawDirection(settings, seed)), prepared_(std::make_unique<Prepared>()) {
    // The effect gets the resolved direction, not the settings' optional one.
    prepared_->effect = MakeEffect(settings_, direction_, seed);
}

Transition::~Transition() = default;
Transition::Transition(Transition&&) noexcept = default;
Transition& Transition::operator=(Transition&&) noexcept = default;

void Transition::Render(ConstFrame oldFrame, ConstFrame newFrame, double progress, Frame out) const {
    // Sizes are checked before aliasing and before the empty case, so a size mismatch throws even
    // for empty frames.
    if (!SameSize(oldFrame, out) || !SameSize(newFrame, out) || out.width < 0 || out.height < 0) {
        throw std::invalid_argument("transition frames differ in size");
    }
    if (Overlap(oldFrame, out) || Overlap(newFrame, out)) {
        throw std::invalid_argument("transition output overlaps an input");
    }
    // The effect is never asked to prepare for or draw a zero size.
    if (out.width == 0 || out.height == 0) return;
    // NaN counts as the start.
    if (!(progress > 0.0)) return CopyFrame(oldFrame, out);
    // Both ends are copies, so the effect only ever sees progress strictly between 0 and 1.
    if (progress >= 1.0) return CopyFrame(newFrame, out);
    // One lock covers both set-up and drawing, since a Prepare for another size on another thread
    // would replace the state Draw reads.
    std::lock_guard<std::mutex> guard(prepared_->lock);
    PrepareLocked(out.width, out.height);
    prepared_->effect->Draw(oldFrame, newFrame, progress, out);
}

void Transition::Prepare(int width, int height) const {
    // Non-positive sizes are ignored, as Render never draws them.
    if (width <= 0 || height <= 0) return;
    std::lock_guard<std::mutex> guard(prepared_->lock);
    PrepareLocked(width, height);
}

void Transition::PrepareLocked(int width, int height) const {
    // The size is recorded only after the effect's Prepare returns, so if that throws, the next
    // call tries again.
    if (prepared_->width == width && prepared_->height == height) return;
    prepared_->effect->Prepare(width, height);
    prepared_->width = width;
    prepared_->height = height;
}

}  // namespace rotapix::core::transitions
