/*
 * Checks the transition effects, their settings tables and the frame pacer. Every effect from
 * ConfiguredEffects, RandomEntryEffects and SlideNagyk is built into a seeded Transition and
 * rendered by the Render helper into a fresh padded Picture, from an old and a new picture at a
 * given progress. The checks compare whole frames, single pixels or counts of revealed pixels.
 * Table checks pin each entry's kind, duration and options, EffectForChoice is checked against the
 * tables, and FramePacer is checked for how elapsed milliseconds map to progress.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/transitions/effect_table.h"
#include "core/transitions/frame_pacer.h"
#include "core/transitions/transition.h"

namespace rotapix::core::transitions {
namespace {

// A BGRX picture with a padded stride, so that effects writing past a row
// end are caught.
class Picture {
public:
    // Twelve spare bytes end each row and hold kPadByte; any other value there means an effect
    // wrote outside the pixels.
    static constexpr int kPadding = 12;
    static constexpr uint8_t kPadByte = 0xA5;

    // At 64 pixels a row takes 4 * 64 + 12 = 268 bytes. The whole buffer starts as padding, then
    // Fill sets every pixel to 0, so only the row ends keep kPadByte.
    Picture(int width, int height)
        : width_(width),
          height_(height),
          stride_(4 * width + kPadding),
          bytes_(static_cast<std::size_t>(stride_) * height, kPadByte) {
        Fill([](int, int) { return 0u; });
    }

    template <typename Colour>
    Picture& Fill(Colour colour) {
        for (int y = 0; y < height_; ++y) {
            for (int x = 0; x < width_; ++x) Set(x, y, colour(x, y));
        }
        return *this;
    }

    // Out and In point at this picture's own buffer, so a frame stays valid only while the Picture
    // lives and its vector is not resized.
    Frame Out() { return {width_, height_, stride_, bytes_.data()}; }
    ConstFrame In() const { return {width_, height_, stride_, bytes_.data()}; }
    int Width() const { return width_; }
    int Height() const { return height_; }

    uint32_t At(int x, int y) const {
        const uint8_t* p = &bytes_[static_cast<std::size_t>(y) * stride_ + 4 * x];
        // Bytes are read least significant first, so byte 0 is blue in BGRX. The top byte is
        // widened before the 24-bit shift, which would otherwise shift a promoted int into its
        // sign bit.
        return p[0] | p[1] << 8 | p[2] << 16 | static_cast<uint32_t>(p[3]) << 24;
    }
    void Set(int x, int y, uint32_t pixel) {
        uint8_t* p = &bytes_[static_cast<std::size_t>(y) * stride_ + 4 * x];
        // The inverse of At: byte c gets bits 8c to 8c+7 of the pixel.
        for (int c = 0; c < 4; ++c) p[c] = static_cast<uint8_t>(pixel >> (8 * c));
    }
    bool PaddingIntact() const {
        for (int y = 0; y < height_; ++y) {
            for (int i = 4 * width_; i < stride_; ++i) {
                if (bytes_[static_cast<std::size_t>(y) * stride_ + i] != kPadByte) return false;
            }
        }
        return true;
    }
    bool SamePixels(const Picture& other) const {
        for (int y = 0; y < height_; ++y) {
            for (int x = 0; x < width_; ++x) {
                if (At(x, y) != other.At(x, y)) return false;
            }
        }
        return true;
    }

private:
    int width_, height_, stride_;
    std::vector<uint8_t> bytes_;
};

constexpr int kWidth = 64, kHeight = 48;
// kWhite leaves the fourth byte at zero, so a pixel counts as white only if that byte is zero as
// well.
constexpr uint32_t kBlack = 0x00000000, kWhite = 0x00FFFFFF;

Picture Solid(uint32_t colour, int width = kWidth, int height = kHeight) {
    return Picture(width, height).Fill([&](int, int) { return colour; });
}

// Channels even in the old picture and odd in the new one, so that the two
// differ in every byte of every pixel.
Picture OldGradient(int width = kWidth, int height = kHeight) {
    return Picture(width, height).Fill([](int x, int y) {
        // Masking with 0xFE keeps every channel even, including the fourth byte, 0x40.
        return static_cast<uint32_t>((x * 4) & 0xFE) | ((y * 5) & 0xFE) << 8 | ((x + y) * 2 & 0xFE) << 16 | 0x40u << 24;
    });
}

Picture NewGradient(int width = kWidth, int height = kHeight) {
    return Picture(width, height).Fill([](int x, int y) {
        // OR with 1 makes each channel odd, and 0xC1 is odd too, so at every pixel all four bytes
        // differ from the old picture.
        return static_cast<uint32_t>((255 - x * 3) | 1) | (((y * 7) | 1) & 0xFF) << 8 | ((x * y) | 1) << 16 |
               0xC1u << 24;
    });
}

// The output takes its size from the source; mismatched inputs are left to Transition::Render to
// reject.
Picture Render(const Transition& transition, const Picture& from, const Picture& to, double progress) {
    Picture out(from.Width(), from.Height());
    transition.Render(from.In(), to.In(), progress, out.Out());
    return out;
}

struct NamedEffect {
    std::string name;
    EffectSettings settings;
};

// Configured entries are labelled from 1, in the numbering the choice uses, and pool entries from
// 0, their index in the table, so a failure's trace names the entry to look up.
std::vector<NamedEffect> EveryEffect() {
    std::vector<NamedEffect> effects;
    const auto& configured = ConfiguredEffects();
    for (std::size_t i = 0; i < configured.size(); ++i) {
        effects.push_back({"item " + std::to_string(i + 1), configured[i]});
    }
    const auto& random = RandomEntryEffects();
    for (std::size_t i = 0; i < random.size(); ++i) {
        effects.push_back({"random " + std::to_string(i), random[i]});
    }
    effects.push_back({"Nagyk", SlideNagyk()});
    return effects;
}

bool Among(EffectKind kind, std::initializer_list<EffectKind> kinds) {
    return std::find(kinds.begin(), kinds.end(), kind) != kinds.end();
}

// Effects that change pixels in place from old to new.
bool InPlace(EffectKind kind) {
    using K = EffectKind;
    // These kinds, together with Blend, face the check that each byte only comes nearer its new
    // value; Blur, Pixelate and the moving kinds are left out.
    return Among(kind, {K::Blocks, K::Circle, K::Diagonal, K::Drip, K::Fuse, K::Interlaced, K::Radial, K::Wipe});
}

// Effects that reveal the new picture area by area (moving or in place).
bool Reveals(EffectKind kind) {
    using K = EffectKind;
    // The moving kinds join the in-place ones for the check that a revealed pixel never turns
    // back; Blend, Blur and Pixelate are not included.
    return InPlace(kind) || Among(kind, {K::Page, K::Push, K::Roll, K::Slide, K::Waterfall});
}

bool Directional(EffectKind kind) {
    using K = EffectKind;
    // These are the kinds that take a direction, each checked to begin at the edge its direction
    // names.
    return Among(kind, {K::Drip, K::Page, K::Push, K::Roll, K::Slide, K::Waterfall, K::Wipe});
}

std::vector<double> Steps() {
    std::vector<double> steps;
    // Twenty-one progress values, 0, 0.05, and so on up to 1.0, with both ends included.
    for (int i = 0; i <= 20; ++i) steps.push_back(i / 20.0);
    return steps;
}

int ChannelDistance(uint32_t a, uint32_t b, int channel) {
    // Absolute difference of one byte, where channel 0 is the lowest byte and channel 3 the top
    // one.
    return std::abs(static_cast<int>((a >> (8 * channel)) & 0xFF) - static_cast<int>((b >> (8 * channel)) & 0xFF));
}

// Progress below 0 must draw exactly like 0, giving the source, and progress above 1 exactly like
// 1, giving the destination. At 0.5 every effect must leave the padding alone and match neither
// picture whole.
TEST(TransitionEffects, EndsAreExactAndProgressIsClamped) {
    const Picture from = OldGradient(), to = NewGradient();
    for (const NamedEffect& effect : EveryEffect()) {
        SCOPED_TRACE(effect.name);
        const Transition transition(effect.settings, 7);
        EXPECT_TRUE(Render(transition, from, to, 0.0).SamePixels(from));
        EXPECT_TRUE(Render(transition, from, to, -0.5).SamePixels(from));
        EXPECT_TRUE(Render(transition, from, to, 1.0).SamePixels(to));
        EXPECT_TRUE(Render(transition, from, to, 1.5).SamePixels(to));
        // Just inside the ends the effect has started but the frame is still
        // made of the two pictures' pixels.
        const Picture mid = Render(transition, from, to, 0.5);
        EXPECT_TRUE(mid.PaddingIntact());
        EXPECT_FALSE(mid.SamePixels(from));
        EXPECT_FALSE(mid.SamePixels(to));
    }
}

TEST(TransitionEffects, FramesDependOnlyOnSeedAndProgress) {
    const Picture from = OldGradient(), to = NewGradient();
    for (const NamedEffect& effect : EveryEffect()) {
        SCOPED_TRACE(effect.name);
        // Two transitions with seed 42 must agree on direction and on frames. Rendering 0.3 again
        // after 0.7 shows that a frame depends on progress alone, not on the frames drawn before
        // it.
        const Transition first(effect.settings, 42), second(effect.settings, 42);
        EXPECT_EQ(first.RunDirection(), second.RunDirection());
        for (double progress : {0.3, 0.7, 0.3}) {
            EXPECT_TRUE(Render(first, from, to, progress).SamePixels(Render(second, from, to, progress)));
        }
    }
}

TEST(TransitionEffects, SeedChangesTheRandomPatterns) {
    const Picture from = Solid(kBlack), to = Solid(kWhite);
    for (const NamedEffect& effect : EveryEffect()) {
        const EffectKind kind = effect.settings.kind;
        // Only the kinds with random patterns are checked. The direction is fixed to Down so that
        // seeds 1 and 2 can differ only in pattern, not in a randomly chosen direction.
        if (!Among(kind, {EffectKind::Blocks, EffectKind::Fuse, EffectKind::Drip, EffectKind::Waterfall})) continue;
        SCOPED_TRACE(effect.name);
        EffectSettings fixed = effect.settings;
        fixed.direction = Direction::Down;
        EXPECT_FALSE(
            Render(Transition(fixed, 1), from, to, 0.5).SamePixels(Render(Transition(fixed, 2), from, to, 0.5)));
    }
}

TEST(TransitionEffects, RandomDirectionVariesWithSeedAndSetOneIsKept) {
    // Configured item 11 is Push with no direction set, so each seed picks one. Across 64 seeds
    // all four directions must appear, and a direction written into the settings overrides the
    // seed.
    EffectSettings push = ConfiguredEffects()[10];
    ASSERT_EQ(push.kind, EffectKind::Push);
    std::set<Direction> seen;
    for (uint32_t seed = 0; seed < 64; ++seed) seen.insert(Transition(push, seed).RunDirection());
    EXPECT_EQ(seen.size(), 4u);
    push.direction = Direction::Up;
    EXPECT_EQ(Transition(push, 5).RunDirection(), Direction::Up);
}

// Black to white: the white area only grows, in every direction.
TEST(TransitionEffects, RevealedAreaNeverShrinks) {
    const Picture from = Solid(kBlack), to = Solid(kWhite);
    for (const NamedEffect& effect : EveryEffect()) {
        if (!Reveals(effect.settings.kind)) continue;
        for (Direction direction : {Direction::Left, Direction::Right, Direction::Up, Direction::Down}) {
            SCOPED_TRACE(effect.name + " direction " + std::to_string(static_cast<int>(direction)));
            EffectSettings settings = effect.settings;
            settings.direction = direction;
            const Transition transition(settings, 3);
            // Holds each pixel's whiteness from the previous step; a pixel that was white before
            // and is not white now fails the check.
            std::vector<bool> revealed(kWidth * kHeight, false);
            for (double progress : Steps()) {
                const Picture frame = Render(transition, from, to, progress);
                for (int y = 0; y < kHeight; ++y) {
                    for (int x = 0; x < kWidth; ++x) {
                        const bool white = frame.At(x, y) == kWhite;
                        ASSERT_FALSE(revealed[y * kWidth + x] && !white) << x << "," << y << " at " << progress;
                        revealed[y * kWidth + x] = white;
                    }
                }
            }
        }
    }
}

// In-place effects never step back: each byte only comes closer to the new
// picture, soft edges included.
TEST(TransitionEffects, InPlaceEffectsApproachTheNewPictureMonotonically) {
    const Picture from = OldGradient(), to = NewGradient();
    for (const NamedEffect& effect : EveryEffect()) {
        const EffectKind kind = effect.settings.kind;
        if (!InPlace(kind) && kind != EffectKind::Blend) continue;
        SCOPED_TRACE(effect.name);
        const Transition transition(effect.settings, 11);
        // Starts from the old picture, so the first frame is compared with it; after each step the
        // new frame becomes the reference.
        Picture previous = from;
        for (double progress : Steps()) {
            const Picture frame = Render(transition, from, to, progress);
            for (int y = 0; y < kHeight; ++y) {
                for (int x = 0; x < kWidth; ++x) {
                    for (int c = 0; c < 4; ++c) {
                        ASSERT_LE(ChannelDistance(frame.At(x, y), to.At(x, y), c),
                                  ChannelDistance(previous.At(x, y), to.At(x, y), c))
                            << x << "," << y << " channel " << c << " at " << progress;
                    }
                }
            }
            previous = frame;
        }
    }
}

TEST(TransitionEffects, BlendIsHalfwayAtHalfTime) {
    const Transition blend(ConfiguredEffects()[0], 0);
    // Each byte is averaged and rounded down: 0xC8 gives 0x64, 0xFF gives 0x7F, 0x64 gives 0x32
    // and 0 stays 0. The result is 0x647F3200, which shows the fourth byte is blended too.
    const Picture mid = Render(blend, Solid(0x00000000), Solid(0xC8FF6400), 0.5);
    EXPECT_EQ(mid.At(5, 5), 0x647F3200u);
}

// The moving effects start at the edge their direction names.
TEST(TransitionEffects, DirectionalEffectsStartAtTheirEdge) {
    constexpr int kSide = 200;  // wider than the widest band
    const Picture from = Solid(kBlack, kSide, kSide), to = Solid(kWhite, kSide, kSide);
    struct Edge {
        Direction direction;
        bool (*inStartHalf)(int x, int y);
    };
    // Each direction names where the effect moves toward, so Right starts from the left half, Left
    // from the right half, Down from the top and Up from the bottom.
    const Edge edges[] = {
        {Direction::Right, [](int x, int) { return x < kSide / 2; }},
        {Direction::Left, [](int x, int) { return x >= kSide / 2; }},
        {Direction::Down, [](int, int y) { return y < kSide / 2; }},
        {Direction::Up, [](int, int y) { return y >= kSide / 2; }},
    };
    for (const NamedEffect& effect : EveryEffect()) {
        if (!Directional(effect.settings.kind)) continue;
        for (const Edge& edge : edges) {
            SCOPED_TRACE(effect.name + " direction " + std::to_string(static_cast<int>(edge.direction)));
            EffectSettings settings = effect.settings;
            settings.direction = edge.direction;
            // At 0.4 some white must show, and all of it must lie in the start half.
            const Picture frame = Render(Transition(settings, 9), from, to, 0.4);
            int shown = 0, misplaced = 0;
            for (int y = 0; y < kSide; ++y) {
                for (int x = 0; x < kSide; ++x) {
                    if (frame.At(x, y) != kWhite) continue;
                    ++shown;
                    if (!edge.inStartHalf(x, y)) ++misplaced;
                }
            }
            EXPECT_GT(shown, 0);
            EXPECT_EQ(misplaced, 0);
        }
    }
}

TEST(TransitionEffects, HardWipeFromTheLeftMovesAStraightEdge) {
    // Pool entry 18 is the hard wipe, with band width 0 and no direction of its own. Set to Right,
    // its edge at progress p sits at 400p, for example 100 at 0.25, with white just left of the
    // edge and black on it.
    EffectSettings wipe = RandomEntryEffects()[18];
    ASSERT_EQ(wipe.kind, EffectKind::Wipe);
    wipe.direction = Direction::Right;
    const Transition transition(wipe, 0);
    const Picture from = Solid(kBlack, 400, 4), to = Solid(kWhite, 400, 4);
    for (double progress : {0.25, 0.5, 0.75}) {
        const Picture frame = Render(transition, from, to, progress);
        const int edge = static_cast<int>(400 * progress);
        for (int y = 0; y < 4; ++y) {
            EXPECT_EQ(frame.At(edge - 1, y), kWhite) << progress;
            EXPECT_EQ(frame.At(edge, y), kBlack) << progress;
        }
    }
}

TEST(TransitionEffects, SmoothBandWipeFromTheLeftFadesOverItsBand) {
    // Pool entry 17 already runs Right with a 100-pixel soft band.
    const EffectSettings wipe = RandomEntryEffects()[17];
    ASSERT_EQ(wipe.bandWidth, 100);
    const Transition transition(wipe, 0);
    const Picture from = Solid(kBlack, 400, 2), to = Solid(kWhite, 400, 2);
    // Half-way the band's new edge is at 150 and its old edge at 250.
    const Picture frame = Render(transition, from, to, 0.5);
    // Both probe pixels lie two pixels clear of the band ends, one on the fully changed side and
    // one on the untouched side.
    EXPECT_EQ(frame.At(148, 0), kWhite);
    EXPECT_EQ(frame.At(252, 0), kBlack);
    int greys = 0;
    for (int x = 1; x < 400; ++x) {
        // The blue byte serves as the grey level. It may never rise from left to right, and about
        // the band's 100 pixels must be strictly grey.
        EXPECT_LE(frame.At(x, 0) & 0xFF, frame.At(x - 1, 0) & 0xFF) << x;
        const uint32_t level = frame.At(x, 0) & 0xFF;
        if (level != 0 && level != 255) ++greys;
    }
    EXPECT_GE(greys, 95);
    EXPECT_LE(greys, 101);
}

// A bright half beside a dark one: the width of the blurred edge follows
// the radius, which peaks at 50 half-way.
TEST(TransitionEffects, BlurPeaksHalfWay) {
    // Black left of x = 100 and white from there on. The blur gets the same picture as both source
    // and destination, so only the blur changes it.
    const Picture step = Picture(200, 8).Fill([](int x, int) { return x < 100 ? kBlack : kWhite; });
    // Configured item 3 is the blur with radius 50.
    const Transition blur(ConfiguredEffects()[2], 0);
    // Counts the pixels on row 4 whose blue byte is neither 0 nor 255, which gives the width of
    // the blurred edge.
    auto edgeWidth = [&](double progress) {
        const Picture frame = Render(blur, step, step, progress);
        int width = 0;
        for (int x = 0; x < 200; ++x) {
            const uint32_t level = frame.At(x, 4) & 0xFF;
            if (level != 0 && level != 255) ++width;
        }
        return width;
    };
    const int quarter = edgeWidth(0.25), half = edgeWidth(0.5);
    EXPECT_GT(edgeWidth(0.05), 0);
    EXPECT_LT(edgeWidth(0.05), quarter);
    EXPECT_LT(quarter, half);
    // About 50 pixels to each side of the edge.
    EXPECT_GE(half, 80);
    EXPECT_LE(half, 120);
    // The radius rises to its peak at 0.5 and falls back symmetrically, so 0.75 matches 0.25
    // exactly.
    EXPECT_EQ(edgeWidth(0.75), quarter);
}

TEST(TransitionEffects, PixelateBoxesPeakHalfWay) {
    // Configured item 10 is the pixelate effect, with box size 50 at its peak.
    const Transition pixelate(ConfiguredEffects()[9], 0);
    const Picture picture = OldGradient(200, 150);
    for (const auto& [progress, box] : {std::pair{0.5, 50}, std::pair{0.25, 25}, std::pair{0.75, 25}}) {
        SCOPED_TRACE(progress);
        const Picture frame = Render(pixelate, picture, picture, progress);
        for (int y = 0; y < 150; ++y) {
            for (int x = 0; x < 200; ++x) {
                // Every pixel must equal the top-left pixel of its box; for example, x = 137 with
                // box 50 maps to 100. The inequalities across the first box edge show the boxes
                // are not larger than expected.
                ASSERT_EQ(frame.At(x, y), frame.At(x / box * box, y / box * box)) << x << "," << y;
            }
        }
        EXPECT_NE(frame.At(box - 1, 0), frame.At(box, 0));
        EXPECT_NE(frame.At(0, box - 1), frame.At(0, box));
    }
}

TEST(TransitionEffects, BlocksOfThirtyChangeWholeCells) {
    // Pool entry 2 has 30-pixel cells, so the 90 by 60 picture holds six cells.
    const EffectSettings blocks = RandomEntryEffects()[2];
    ASSERT_EQ(blocks.blockWidth, 30);
    const Picture from = Solid(kBlack, 90, 60), to = Solid(kWhite, 90, 60);
    const Transition transition(blocks, 4);
    for (double progress : {0.2, 0.5, 0.8}) {
        const Picture frame = Render(transition, from, to, progress);
        int cellsShown = 0;
        for (int y = 0; y < 60; ++y) {
            // Each pixel must match its cell's top-left corner, so a cell changes only as a whole.
            for (int x = 0; x < 90; ++x) ASSERT_EQ(frame.At(x, y), frame.At(x / 30 * 30, y / 30 * 30));
        }
        for (int y = 0; y < 60; y += 30) {
            for (int x = 0; x < 90; x += 30) cellsShown += frame.At(x, y) == kWhite;
        }
        // The count of shown cells rounds 6 * progress up unless it is whole: 1.2 gives 2, 3.0
        // gives 3 and 4.8 gives 5.
        EXPECT_EQ(cellsShown, static_cast<int>(6 * progress + 0.999)) << progress;
    }
}

// The elastic slide overshoots: early on the old picture is stretched with
// nothing revealed, late the new picture covers everything but is still
// stretched past its place.
TEST(TransitionEffects, ElasticSlideOvershootsAtBothEnds) {
    EffectSettings nagyk = SlideNagyk();
    nagyk.direction = Direction::Right;
    const Transition transition(nagyk, 0);
    const Picture from = OldGradient(), to = NewGradient();
    const Picture early = Render(transition, from, to, 0.1);
    const Picture late = Render(transition, from, to, 0.9);
    // With the gradients the stretch shows, so neither frame equals its picture. With solid
    // pictures a stretch is invisible and only what is revealed counts: nothing at 0.1, everything
    // at 0.9.
    EXPECT_FALSE(early.SamePixels(from));
    EXPECT_FALSE(late.SamePixels(to));
    const Picture black = Solid(kBlack), white = Solid(kWhite);
    EXPECT_TRUE(Render(transition, black, white, 0.1).SamePixels(black));
    EXPECT_TRUE(Render(transition, black, white, 0.9).SamePixels(white));
}

TEST(TransitionEffects, TinyAndOddSizedFramesDraw) {
    // These are one-pixel and odd sizes that cells, bands and boxes cannot divide evenly. Each
    // effect must still keep the padding intact and end exactly on the new picture.
    for (const auto& [width, height] : {std::pair{1, 1}, std::pair{2, 1}, std::pair{1, 3}, std::pair{37, 23}}) {
        const Picture from = OldGradient(width, height), to = NewGradient(width, height);
        for (const NamedEffect& effect : EveryEffect()) {
            SCOPED_TRACE(effect.name + " " + std::to_string(width) + "x" + std::to_string(height));
            const Transition transition(effect.settings, 1);
            for (double progress : {0.01, 0.5, 0.99}) {
                EXPECT_TRUE(Render(transition, from, to, progress).PaddingIntact());
            }
            EXPECT_TRUE(Render(transition, from, to, 1.0).SamePixels(to));
        }
    }
}

TEST(TransitionEffects, RejectsMismatchedFrames) {
    const Transition blend(ConfiguredEffects()[0], 0);
    const Picture small = Solid(kBlack, 8, 8), large = Solid(kBlack, 9, 8);
    Picture out(8, 8);
    // The two source sizes, 8 by 8 and 9 by 8, disagree.
    EXPECT_THROW(blend.Render(small.In(), large.In(), 0.5, out.Out()), std::invalid_argument);
    // Here all sizes match, so the throw comes from the source being the output's own buffer.
    EXPECT_THROW(blend.Render(AsConst(out.Out()), small.In(), 0.5, out.Out()), std::invalid_argument);
}

struct Expected {
    EffectKind kind;
    int durationMs;
};

TEST(TransitionTable, ConfiguredItemsInOrderWithDurations) {
    using K = EffectKind;
    // Sixteen configured items in list order, all 1000 ms long and none with a fixed direction.
    const Expected expected[] = {
        {K::Blend, 1000},    {K::Blocks, 1000},   {K::Blur, 1000},      {K::Circle, 1000},
        {K::Diagonal, 1000}, {K::Drip, 1000},     {K::Fuse, 1000},      {K::Interlaced, 1000},
        {K::Page, 1000},     {K::Pixelate, 1000}, {K::Push, 1000},      {K::Radial, 1000},
        {K::Roll, 1000},     {K::Slide, 1000},    {K::Waterfall, 1000}, {K::Wipe, 1000},
    };
    const auto& effects = ConfiguredEffects();
    ASSERT_EQ(effects.size(), std::size(expected));
    for (std::size_t i = 0; i < effects.size(); ++i) {
        EXPECT_EQ(effects[i].kind, expected[i].kind) << i + 1;
        EXPECT_EQ(effects[i].durationMs, expected[i].durationMs) << i + 1;
        EXPECT_FALSE(effects[i].direction.has_value()) << i + 1;
    }
    // Options of single items by zero-based index: item 2 is puzzle and dual blocks, item 3 a blur
    // with radius 50, item 10 pixelate with box 50, item 14 the elastic slide-out and item 16 a
    // smooth band.
    EXPECT_TRUE(effects[1].puzzle && effects[1].dual);
    EXPECT_EQ(effects[2].radius, 50);
    EXPECT_EQ(effects[9].boxSize, 50);
    EXPECT_TRUE(effects[13].elasticSource && effects[13].elasticDestination && effects[13].slideOut);
    EXPECT_TRUE(effects[15].smoothBand);
    EXPECT_GT(effects[15].bandWidth, 0);
}

TEST(TransitionTable, RandomEntryEffectsWithDurations) {
    using K = EffectKind;
    // The nineteen pool entries; the three Blocks entries and the three Wipe entries share a kind
    // and are told apart by their options or duration.
    const Expected expected[] = {
        {K::Blend, 1000},     {K::Blocks, 1000},   {K::Blocks, 1000}, {K::Blocks, 1000}, {K::Blur, 2000},
        {K::Circle, 1500},    {K::Diagonal, 1500}, {K::Drip, 1000},   {K::Fuse, 1000},   {K::Interlaced, 1000},
        {K::Page, 2000},      {K::Push, 1000},     {K::Radial, 1500}, {K::Roll, 2000},   {K::Slide, 1000},
        {K::Waterfall, 1000}, {K::Wipe, 1500},     {K::Wipe, 1000},   {K::Wipe, 1000},
    };
    const auto& effects = RandomEntryEffects();
    ASSERT_EQ(effects.size(), std::size(expected));
    for (std::size_t i = 0; i < effects.size(); ++i) {
        EXPECT_EQ(effects[i].kind, expected[i].kind) << i;
        EXPECT_EQ(effects[i].durationMs, expected[i].durationMs) << i;
    }
    EXPECT_TRUE(effects[1].puzzle);
    EXPECT_FALSE(effects[1].dual);
    EXPECT_EQ(effects[2].blockWidth, 30);
    EXPECT_EQ(effects[2].blockHeight, 30);
    EXPECT_EQ(effects[3].blockWidth, 1);
    EXPECT_EQ(effects[3].blockHeight, 1);
    EXPECT_EQ(effects[4].radius, 50);
    EXPECT_EQ(effects[5].smoothing, 3);
    EXPECT_EQ(effects[6].smoothing, 2);
    EXPECT_EQ(effects[12].smoothing, 2);
    EXPECT_FALSE(effects[14].slideOut || effects[14].elasticSource || effects[14].elasticDestination);
    EXPECT_EQ(effects[17].bandWidth, 100);
    EXPECT_TRUE(effects[17].smoothBand);
    EXPECT_EQ(effects[17].direction, Direction::Right);
    EXPECT_EQ(effects[18].bandWidth, 0);
    EXPECT_FALSE(effects[18].direction.has_value());
}

TEST(TransitionTable, NagykIsAQuickElasticSlideOut) {
    const EffectSettings nagyk = SlideNagyk();
    EXPECT_EQ(nagyk.kind, EffectKind::Slide);
    EXPECT_EQ(nagyk.durationMs, 200);
    EXPECT_TRUE(nagyk.slideOut && nagyk.elasticSource && nagyk.elasticDestination);
}

// Compares every field one by one. The pool count below needs each entry to differ from the others
// in at least one field, since find_if credits only the first match.
bool SameSettings(const EffectSettings& a, const EffectSettings& b) {
    return a.kind == b.kind && a.durationMs == b.durationMs && a.style == b.style && a.subStyle == b.subStyle &&
           a.smoothing == b.smoothing && a.blockWidth == b.blockWidth && a.blockHeight == b.blockHeight &&
           a.puzzle == b.puzzle && a.dual == b.dual && a.radius == b.radius && a.boxSize == b.boxSize &&
           a.bandWidth == b.bandWidth && a.smoothBand == b.smoothBand && a.direction == b.direction &&
           a.elasticSource == b.elasticSource && a.elasticDestination == b.elasticDestination &&
           a.slideOut == b.slideOut;
}

TEST(TransitionTable, EffectForChoice) {
    Random random(2024);
    // Choices below 0 or above 16 give no effect.
    for (int item : {-1, 17, 18}) EXPECT_FALSE(EffectForChoice(item, random).has_value()) << item;
    for (int item = 1; item <= 16; ++item) {
        const auto effect = EffectForChoice(item, random);
        ASSERT_TRUE(effect.has_value());
        // Choices 1 to 16 return the configured item at index choice - 1.
        EXPECT_TRUE(SameSettings(*effect, ConfiguredEffects()[item - 1])) << item;
    }
    const auto& pool = RandomEntryEffects();
    std::vector<int> picks(pool.size(), 0);
    // Choice 0 draws from the pool. With seed 2024, 2000 draws must hit all 19 entries and never
    // return anything outside the pool.
    for (int draw = 0; draw < 2000; ++draw) {
        const auto effect = EffectForChoice(0, random);
        ASSERT_TRUE(effect.has_value());
        const auto found =
            std::find_if(pool.begin(), pool.end(), [&](const EffectSettings& e) { return SameSettings(e, *effect); });
        ASSERT_NE(found, pool.end());
        ++picks[found - pool.begin()];
    }
    for (std::size_t i = 0; i < picks.size(); ++i) EXPECT_GT(picks[i], 0) << i;
}

TEST(TransitionPacer, ProgressFollowsTheClock) {
    // Progress is elapsed time over duration, so 250 of 1000 ms gives 0.25, and it holds at 1
    // after the end. Finished turns true only once the elapsed time reaches the duration.
    const FramePacer pacer(1000);
    EXPECT_DOUBLE_EQ(pacer.ProgressAt(0), 0.0);
    EXPECT_DOUBLE_EQ(pacer.ProgressAt(250), 0.25);
    EXPECT_DOUBLE_EQ(pacer.ProgressAt(1000), 1.0);
    EXPECT_DOUBLE_EQ(pacer.ProgressAt(5000), 1.0);
    EXPECT_FALSE(pacer.Finished(999));
    EXPECT_TRUE(pacer.Finished(1000));
    // A zero duration is complete at once, with progress 1 and Finished true at time 0.
    const FramePacer instant(0);
    EXPECT_DOUBLE_EQ(instant.ProgressAt(0), 1.0);
    EXPECT_TRUE(instant.Finished(0));
}

}  // namespace
}  // namespace rotapix::core::transitions
