// Effects that move whole pictures along one axis: push, slide, roll and
// page. Every line across the axis looks the same, so each frame is laid out
// once as a strip of "take this line from that picture" entries and then
// copied line by line.

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/transitions/axis.h"
#include "core/transitions/easing.h"
#include "core/transitions/effect.h"
#include "core/transitions/pixels.h"

namespace rotapix::core::transitions {
namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr uint32_t kPaper = 0xF4F0E8;  // the back of a turned page

struct StripEntry {
    bool fromNew = false;
    int source = 0;        // along-axis position in that picture
    uint32_t shade = 256;  // brightness, of 256
    uint32_t paper = 0;    // share of the paper colour, of 256
};

// Positions count from the edge where the new picture appears; the new
// picture covers [0, revealed).
class StripEffect : public Effect {
public:
    explicit StripEffect(Direction direction) : direction_(direction) {}

    void Prepare(int width, int height) override {
        const Axis axis{direction_, width, height};
        layout_.assign(axis.Length(), StripEntry{});
        strip_.assign(axis.Length(), StripEntry{});
    }

    void Draw(const ConstFrame& from, const ConstFrame& to, double progress, const Frame& out) override {
        const Axis axis{direction_, out.width, out.height};
        const int length = axis.Length();
        Layout(progress, length, layout_);
        for (int along = 0; along < length; ++along) {
            StripEntry entry = layout_[along];
            entry.source = axis.Coordinate(std::clamp(entry.source, 0, length - 1));
            strip_[axis.Coordinate(along)] = entry;
        }
        if (axis.Horizontal()) {
            DrawColumns(from, to, out);
        } else {
            DrawRows(from, to, out);
        }
    }

protected:
    virtual void Layout(double progress, int length, std::vector<StripEntry>& layout) const = 0;

private:
    static uint32_t Ink(uint32_t pixel, const StripEntry& entry) {
        if (entry.paper != 0) pixel = Mix(pixel, kPaper, entry.paper);
        return entry.shade == 256 ? pixel : Scale(pixel, entry.shade);
    }

    void DrawColumns(const ConstFrame& from, const ConstFrame& to, const Frame& out) const {
        for (int y = 0; y < out.height; ++y) {
            const uint8_t* rows[2] = {RowOf(from, y), RowOf(to, y)};
            uint8_t* o = RowOf(out, y);
            for (int x = 0; x < out.width; ++x) {
                const StripEntry& entry = strip_[x];
                Store(o, x, Ink(Load(rows[entry.fromNew], entry.source), entry));
            }
        }
    }

    void DrawRows(const ConstFrame& from, const ConstFrame& to, const Frame& out) const {
        for (int y = 0; y < out.height; ++y) {
            const StripEntry& entry = strip_[y];
            const uint8_t* source = RowOf(entry.fromNew ? to : from, entry.source);
            uint8_t* o = RowOf(out, y);
            if (entry.shade == 256 && entry.paper == 0) {
                std::copy(source, source + 4 * out.width, o);
            } else {
                for (int x = 0; x < out.width; ++x) Store(o, x, Ink(Load(source, x), entry));
            }
        }
    }

    Direction direction_;
    std::vector<StripEntry> layout_, strip_;
};

int Floor(double value) {
    return static_cast<int>(std::floor(value));
}

// The new picture pushes the old one out.
class PushEffect : public StripEffect {
public:
    using StripEffect::StripEffect;

protected:
    void Layout(double progress, int length, std::vector<StripEntry>& layout) const override {
        const int edge = Floor(length * Smoothstep(progress));
        for (int u = 0; u < length; ++u) {
            layout[u] = u < edge ? StripEntry{true, u + length - edge} : StripEntry{false, u - edge};
        }
    }
};

// One picture slides over the other. Rigid pictures move; an elastic one is
// pinned at its far edge and stretches between that edge and the moving one,
// which pulls back first (elastic source) or overshoots (elastic destination).
class SlideEffect : public StripEffect {
public:
    SlideEffect(Direction direction, const EffectSettings& settings)
        : StripEffect(direction),
          elasticSource_(settings.elasticSource),
          elasticDestination_(settings.elasticDestination),
          slideOut_(settings.slideOut) {}

protected:
    void Layout(double progress, int length, std::vector<StripEntry>& layout) const override {
        const double edge = length * Ease(progress);
        const int revealed = std::clamp(static_cast<int>(std::ceil(edge)), 0, length);
        for (int u = 0; u < length; ++u) {
            if (u < revealed) {
                const int source = elasticDestination_ ? Floor(u * length / edge)
                                   : slideOut_         ? u
                                                       : Floor(u + length - edge);
                layout[u] = {true, source};
            } else {
                const int source = elasticSource_ ? Floor((u - edge) * length / (length - edge))
                                   : slideOut_    ? Floor(u - edge)
                                                  : u;
                layout[u] = {false, source};
            }
        }
    }

private:
    double Ease(double progress) const {
        if (elasticSource_ && elasticDestination_) return EaseInOutBack(progress);
        if (elasticSource_) return EaseInBack(progress);
        if (elasticDestination_) return EaseOutBack(progress);
        return Smoothstep(progress);
    }

    bool elasticSource_, elasticDestination_, slideOut_;
};

// The old picture rolls up onto a cylinder that travels across the frame.
class RollEffect : public StripEffect {
public:
    using StripEffect::StripEffect;

protected:
    void Layout(double progress, int length, std::vector<StripEntry>& layout) const override {
        const double radius = std::max(2.0, length / 12.0);
        const double start = -2 * radius + progress * (length + 2 * radius);  // the cylinder's near side
        const int revealed = std::clamp(static_cast<int>(std::ceil(start)), 0, length);
        for (int u = 0; u < length; ++u) {
            if (u < revealed) {
                layout[u] = {true, u};
            } else if (u < start + 2 * radius) {
                const double angle = std::asin(std::clamp((u - start) / radius - 1.0, -1.0, 1.0));
                const auto shade = static_cast<uint32_t>(128 + 128 * std::cos(angle));
                layout[u] = {false, Floor(start + radius * (angle + kPi / 2)), shade};
            } else {
                layout[u] = {false, u};
            }
        }
    }
};

// The old picture is a page that is lifted at the start edge and folded
// over; its pale back lies on the rest of the page until it has turned.
class PageEffect : public StripEffect {
public:
    using StripEffect::StripEffect;

protected:
    void Layout(double progress, int length, std::vector<StripEntry>& layout) const override {
        const double fold = length * progress;
        const int revealed = std::clamp(static_cast<int>(std::ceil(fold)), 0, length);
        for (int u = 0; u < length; ++u) {
            if (u < revealed) {
                layout[u] = {true, u};
            } else if (u < 2 * fold) {
                // Darker next to the fold, where the paper curls away.
                const double fromFold = (u - fold) / std::max(1.0, fold);
                const auto shade = static_cast<uint32_t>(176 + 80 * std::min(1.0, 3 * fromFold));
                layout[u] = {false, Floor(2 * fold - u), shade, 150};
            } else {
                layout[u] = {false, u};
            }
        }
    }
};

}  // namespace

std::unique_ptr<Effect> MakeStripEffect(const EffectSettings& settings, Direction direction) {
    switch (settings.kind) {
        case EffectKind::Push: return std::make_unique<PushEffect>(direction);
        case EffectKind::Slide: return std::make_unique<SlideEffect>(direction, settings);
        case EffectKind::Roll: return std::make_unique<RollEffect>(direction);
        default: return std::make_unique<PageEffect>(direction);
    }
}

}  // namespace rotapix::core::transitions
