#include "core/imaging/resample.h"

#include <algorithm>
#include <vector>

#include "core/imaging/resample_weights.h"

namespace rotapix::core::imaging {
namespace {

constexpr int32_t kHalf = kWeightOne / 2;

inline uint8_t Clamp(int32_t sum) {
    const int32_t v = sum >> kWeightBits;
    return static_cast<uint8_t>(v < 0 ? 0 : v > 255 ? 255 : v);
}

// Moves the filtered value towards the extreme of the pixels it covers.
inline uint8_t Project(int32_t sum, uint8_t extreme, int mix) {
    const int32_t average = Clamp(sum);
    return static_cast<uint8_t>(average + (((extreme - average) * mix + 128) >> 8));
}

template <Extreme E>
inline void Track(uint8_t& extreme, uint8_t value) {
    if (E == Extreme::Darkest) extreme = std::min(extreme, value);
    if (E == Extreme::Brightest) extreme = std::max(extreme, value);
}
template <Extreme E>
constexpr uint8_t ExtremeStart() {
    return E == Extreme::Darkest ? 255 : 0;
}

inline void Accumulate(int32_t* sums, const uint8_t* row, int32_t weight, int count) {
    for (int x = 0; x < count; ++x) sums[x] += weight * row[x];
}

#if defined(__GNUC__) && defined(__i386__)
// 32-bit builds may not assume SSE2 (Windows XP runs on CPUs without it), so
// the vectorised loop is a separate copy chosen at run time.
__attribute__((target("sse2"))) void AccumulateSse2(int32_t* sums, const uint8_t* row, int32_t weight, int count) {
    Accumulate(sums, row, weight, count);
}
using AccumulateFunction = void (*)(int32_t*, const uint8_t*, int32_t, int);
AccumulateFunction ChooseAccumulate() {
    __builtin_cpu_init();
    return __builtin_cpu_supports("sse2") ? AccumulateSse2 : Accumulate;
}
#endif

// One target row from source rows: all channels alike, so the inner loop
// runs along contiguous bytes and vectorises. Done in chunks that stay in L1.
template <Extreme E>
void VerticalRow(const Image& in, const AxisWeights& axis, int y, uint8_t* out) {
    constexpr int kChunk = 2048;
    int32_t sums[kChunk];
    uint8_t extremes[kChunk];
#if defined(__GNUC__) && defined(__i386__)
    static const AccumulateFunction accumulate = ChooseAccumulate();
#else
    constexpr auto accumulate = Accumulate;
#endif
    const int bytes = in.width * BytesPerPixel(in.format);
    const int16_t* weights = &axis.weights[static_cast<size_t>(y) * axis.taps];
    for (int x0 = 0; x0 < bytes; x0 += kChunk) {
        const int count = std::min(kChunk, bytes - x0);
        std::fill(sums, sums + count, kHalf);
        if (E != Extreme::None) std::fill(extremes, extremes + count, ExtremeStart<E>());
        for (int k = 0; k < axis.taps; ++k) {
            const int32_t w = weights[k];
            if (w == 0) continue;
            const uint8_t* row = in.Row(axis.first[y] + k) + x0;
            accumulate(sums, row, w, count);
            if (E != Extreme::None) {
                for (int x = 0; x < count; ++x) Track<E>(extremes[x], row[x]);
            }
        }
        for (int x = 0; x < count; ++x) {
            out[x0 + x] = E == Extreme::None ? Clamp(sums[x]) : Project(sums[x], extremes[x], axis.extreme_mix);
        }
    }
}

template <int C, Extreme E>
void HorizontalRow(const uint8_t* in, const AxisWeights& axis, int width, uint8_t* out) {
    const int taps = axis.taps;
    for (int i = 0; i < width; ++i, out += C) {
        const uint8_t* s = in + axis.first[i] * C;
        const int16_t* w = &axis.weights[static_cast<size_t>(i) * taps];
        int32_t sum[C];
        uint8_t extreme[C];
        for (int c = 0; c < C; ++c) sum[c] = kHalf, extreme[c] = ExtremeStart<E>();
        for (int k = 0; k < taps; ++k, s += C) {
            for (int c = 0; c < C; ++c) sum[c] += w[k] * s[c];
            if (E != Extreme::None && w[k] != 0) {
                for (int c = 0; c < C; ++c) Track<E>(extreme[c], s[c]);
            }
        }
        for (int c = 0; c < C; ++c) out[c] = E == Extreme::None ? Clamp(sum[c]) : Project(sum[c], extreme[c], axis.extreme_mix);
    }
}

using RowFunction = void (*)(const uint8_t*, const AxisWeights&, int, uint8_t*);
using ColumnFunction = void (*)(const Image&, const AxisWeights&, int, uint8_t*);

template <int C>
RowFunction HorizontalFor(Extreme e) {
    switch (e) {
        case Extreme::Darkest: return HorizontalRow<C, Extreme::Darkest>;
        case Extreme::Brightest: return HorizontalRow<C, Extreme::Brightest>;
        default: return HorizontalRow<C, Extreme::None>;
    }
}
RowFunction HorizontalFor(const Image& image, Extreme e) {
    return image.format == PixelFormat::Bgr24 ? HorizontalFor<3>(e) : HorizontalFor<1>(e);
}
ColumnFunction VerticalFor(Extreme e) {
    switch (e) {
        case Extreme::Darkest: return VerticalRow<Extreme::Darkest>;
        case Extreme::Brightest: return VerticalRow<Extreme::Brightest>;
        default: return VerticalRow<Extreme::None>;
    }
}

// Nearest and the plain stretch: a copy of one source pixel per target pixel.
Image Gather(const Image& in, const std::vector<int>& xs, const std::vector<int>& ys) {
    Image out = AllocateImage(static_cast<int>(xs.size()), static_cast<int>(ys.size()), in.format);
    const int c = BytesPerPixel(in.format);
    for (int y = 0; y < out.height; ++y) {
        const uint8_t* row = in.Row(ys[y]);
        uint8_t* target = out.Row(y);
        if (c == 3) {
            for (int x = 0; x < out.width; ++x, target += 3) {
                const uint8_t* p = row + 3 * xs[x];
                target[0] = p[0], target[1] = p[1], target[2] = p[2];
            }
        } else {
            for (int x = 0; x < out.width; ++x) target[x] = row[xs[x]];
        }
    }
    return out;
}

std::vector<int> Identity(int size) {
    std::vector<int> indexes(size);
    for (int i = 0; i < size; ++i) indexes[i] = i;
    return indexes;
}

}  // namespace

std::optional<Filter> FilterFromIndex(int index) {
    if (index < 0 || index >= kFilterCount) return std::nullopt;
    return static_cast<Filter>(index);
}

Image Resample(const Image& image, int width, int height, Filter filter) {
    if (image.Empty()) throw ImageError("There is no image to resample");
    width = std::max(width, 1);
    height = std::max(height, 1);
    if (width == image.width && height == image.height) return image;

    const bool scale_x = width != image.width;
    const bool scale_y = height != image.height;
    const AxisWeights wx = scale_x ? ComputeAxisWeights(filter, image.width, width) : AxisWeights{};
    const AxisWeights wy = scale_y ? ComputeAxisWeights(filter, image.height, height) : AxisWeights{};

    if ((!scale_x || wx.taps == 1) && (!scale_y || wy.taps == 1)) {
        return Gather(image, scale_x ? wx.first : Identity(width), scale_y ? wy.first : Identity(height));
    }

    const RowFunction horizontal = HorizontalFor(image, wx.extreme);
    const ColumnFunction vertical = VerticalFor(wy.extreme);
    Image out = AllocateImage(width, height, image.format);
    if (!scale_y) {
        for (int y = 0; y < height; ++y) horizontal(image.Row(y), wx, width, out.Row(y));
        return out;
    }
    if (!scale_x) {
        for (int y = 0; y < height; ++y) vertical(image, wy, y, out.Row(y));
        return out;
    }

    // Both axes: the vertical pass is the cheap one (it vectorises), so run
    // it on the larger of the two intermediate images.
    const double vertical_first = double(height) * image.width * wy.taps / 2 + double(height) * width * wx.taps;
    const double horizontal_first = double(image.height) * width * wx.taps + double(height) * width * wy.taps / 2;
    if (vertical_first <= horizontal_first) {
        // Streamed one target row at a time through a single-row buffer.
        Image row = AllocateImage(image.width, 1, image.format);
        for (int y = 0; y < height; ++y) {
            vertical(image, wy, y, row.Row(0));
            horizontal(row.Row(0), wx, width, out.Row(y));
        }
    } else {
        Image narrow = AllocateImage(width, image.height, image.format);
        for (int y = 0; y < image.height; ++y) horizontal(image.Row(y), wx, width, narrow.Row(y));
        for (int y = 0; y < height; ++y) vertical(narrow, wy, y, out.Row(y));
    }
    return out;
}

}  // namespace rotapix::core::imaging
