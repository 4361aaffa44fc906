// Prints the cost of every configured transition effect on a 1920x1080
// frame: the set-up of masks and orders, and the average frame.

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "core/transitions/effect_table.h"
#include "core/transitions/transition.h"

namespace {

using namespace rotapix::core::transitions;
using Clock = std::chrono::steady_clock;

// Each effect renders 30 frames on the same 1920 x 1080 frame size.
constexpr int kWidth = 1920, kHeight = 1080, kFrames = 30;

// Indexed by the enum's value, so these 16 names must follow the order of EffectKind.
const char* KindName(EffectKind kind) {
    static const char* const kNames[] = {"blend", "blocks",     "blur",      "circle",   "diagonal", "drip",
                                         "fuse",  "interlaced", "page",      "pixelate", "push",     "radial",
                                         "roll",  "slide",      "waterfall", "wipe"};
    return kNames[static_cast<int>(kind)];
}

// Four bytes per pixel. Each byte is its pixel's column (i / 4 % kWidth) XORed with a random value
// cut to a byte, so different seeds give different frames that are never flat.
std::vector<uint8_t> Picture(uint32_t seed) {
    std::vector<uint8_t> pixels(static_cast<std::size_t>(kWidth) * kHeight * 4);
    Random random(seed);
    for (std::size_t i = 0; i < pixels.size(); ++i) pixels[i] = static_cast<uint8_t>((i / 4 % kWidth) ^ random.Next());
    return pixels;
}

double Milliseconds(Clock::duration duration) {
    return std::chrono::duration<double, std::milli>(duration).count();
}

// Each row spans 4 * kWidth bytes. Prepare is timed alone as the set-up. The frames use progress
// frame / 31, from 1/31 to 30/31, so neither end point is rendered and every frame is
// mid-transition. The per-frame figure is the total divided by kFrames.
void Measure(const std::string& name, const EffectSettings& settings, const std::vector<uint8_t>& from,
             const std::vector<uint8_t>& to, std::vector<uint8_t>& out) {
    const ConstFrame oldFrame{kWidth, kHeight, 4 * kWidth, from.data()};
    const ConstFrame newFrame{kWidth, kHeight, 4 * kWidth, to.data()};
    const Frame outFrame{kWidth, kHeight, 4 * kWidth, out.data()};
    const Transition transition(settings, 1);
    auto start = Clock::now();
    transition.Prepare(kWidth, kHeight);
    const double setUp = Milliseconds(Clock::now() - start);
    start = Clock::now();
    for (int frame = 1; frame <= kFrames; ++frame) {
        transition.Render(oldFrame, newFrame, static_cast<double>(frame) / (kFrames + 1), outFrame);
    }
    const double each = Milliseconds(Clock::now() - start) / kFrames;
    std::printf("%-10s %-10s %5d ms   set-up %7.2f ms   %6.2f ms/frame\n", name.c_str(), KindName(settings.kind),
                settings.durationMs, setUp, each);
}

}  // namespace

// One output buffer serves every measurement. Configured items are numbered from 1 and random
// entries from 0.
int main() {
    const std::vector<uint8_t> from = Picture(1), to = Picture(2);
    std::vector<uint8_t> out(from.size());
    std::printf("%dx%d, %d frames each\n", kWidth, kHeight, kFrames);
    const auto& configured = ConfiguredEffects();
    for (std::size_t i = 0; i < configured.size(); ++i) {
        Measure("item " + std::to_string(i + 1), configured[i], from, to, out);
    }
    const auto& random = RandomEntryEffects();
    for (std::size_t i = 0; i < random.size(); ++i) Measure("random " + std::to_string(i), random[i], from, to, out);
    Measure("Nagyk", SlideNagyk(), from, to, out);
    return 0;
}
