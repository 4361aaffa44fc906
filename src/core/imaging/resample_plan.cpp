#include "core/imaging/resample_plan.h"

#include <algorithm>
#include <cstring>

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

using AccumulateFunction = void (*)(int32_t*, const uint8_t*, int32_t, int);

#if defined(__GNUC__) && defined(__i386__)
// 32-bit builds may not assume SSE2 (Windows XP runs on CPUs without it), so
// the vectorised loop is a separate copy chosen at run time.
__attribute__((target("sse2"))) void AccumulateSse2(int32_t* sums, const uint8_t* row, int32_t weight, int count) {
    Accumulate(sums, row, weight, count);
}
AccumulateFunction ChooseAccumulate() {
    __builtin_cpu_init();
    return __builtin_cpu_supports("sse2") ? AccumulateSse2 : Accumulate;
}
#endif

AccumulateFunction TheAccumulate() {
#if defined(__GNUC__) && defined(__i386__)
    static const AccumulateFunction accumulate = ChooseAccumulate();
    return accumulate;
#else
    return Accumulate;
#endif
}

// One target row from source rows: all channels alike, so the inner loop
// runs along contiguous bytes and vectorises. Done in chunks that stay in L1.
template <Extreme E>
void VerticalRow(const Image& in, const AxisWeights& axis, int y, uint8_t* out) {
    constexpr int kChunk = 2048;
    int32_t sums[kChunk];
    uint8_t extremes[kChunk];
    const AccumulateFunction accumulate = TheAccumulate();
    const int bytes = in.width * BytesPerPixel(in.format);
    const int16_t* weights = &axis.weights[static_cast<size_t>(y) * axis.taps];
    for (int x0 = 0; x0 < bytes; x0 += kChunk) {
        const int count = std::min(kChunk, bytes - x0);
        std::fill(sums, sums + count, kHalf);
        if (E != Extreme::None) std::fill(extremes, extremes + count, ExtremeStart<E>());
        for (int k = 0; k < axis.taps; ++k) {
            const int32_t w = weights[k];
            if (w == 0) continue;
            const uint8_t* row = in.Row((axis.first[y] + k) % in.height) + x0;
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

// Point sampling: the one source row, as it is.
void CopyRow(const Image& in, const AxisWeights& axis, int y, uint8_t* out) {
    std::memcpy(out, in.Row(axis.first[y] % in.height), static_cast<size_t>(in.width) * BytesPerPixel(in.format));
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
        for (int c = 0; c < C; ++c) {
            out[c] = E == Extreme::None ? Clamp(sum[c]) : Project(sum[c], extreme[c], axis.extreme_mix);
        }
    }
}

// Point sampling: a copy of one source pixel per target pixel.
template <int C>
void GatherRow(const uint8_t* in, const AxisWeights& axis, int width, uint8_t* out) {
    for (int i = 0; i < width; ++i, out += C) {
        const uint8_t* p = in + axis.first[i] * C;
        for (int c = 0; c < C; ++c) out[c] = p[c];
    }
}

// The horizontal pass of a whole block of rows at once, vectorised as the
// vertical pass is: the block is transposed so that each source column's
// samples (all rows, all channels) lie together, and each target pixel is
// then the weighted sum of `taps` such columns, done as contiguous runs.
void HorizontalColumns(const uint8_t* const* in, uint8_t* const* out, int count, int channels, int source_width,
                       int target_width, const AxisWeights& axis, std::vector<uint8_t>& scratch) {
    const int column = count * channels;
    scratch.resize(static_cast<size_t>(source_width) * column);
    for (int r = 0; r < count; ++r) {
        const uint8_t* row = in[r];
        uint8_t* at = scratch.data() + r * channels;
        for (int x = 0; x < source_width; ++x, at += column, row += channels) {
            for (int c = 0; c < channels; ++c) at[c] = row[c];
        }
    }
    const AccumulateFunction accumulate = TheAccumulate();
    int32_t sums[ResamplePlan::kMaxBlockRows * 3];
    for (int i = 0; i < target_width; ++i) {
        const int16_t* w = &axis.weights[static_cast<size_t>(i) * axis.taps];
        const uint8_t* columns = scratch.data() + static_cast<size_t>(axis.first[i]) * column;
        std::fill(sums, sums + column, kHalf);
        for (int k = 0; k < axis.taps; ++k, columns += column) {
            if (w[k] != 0) accumulate(sums, columns, w[k], column);
        }
        for (int r = 0; r < count; ++r) {
            uint8_t* target = out[r] + i * channels;
            for (int c = 0; c < channels; ++c) target[c] = Clamp(sums[r * channels + c]);
        }
    }
}

using RowFunction = void (*)(const uint8_t*, const AxisWeights&, int, uint8_t*);
using ColumnFunction = void (*)(const Image&, const AxisWeights&, int, uint8_t*);

template <int C>
RowFunction HorizontalFor(const AxisWeights& axis) {
    if (axis.taps == 1) return GatherRow<C>;
    switch (axis.extreme) {
        case Extreme::Darkest: return HorizontalRow<C, Extreme::Darkest>;
        case Extreme::Brightest: return HorizontalRow<C, Extreme::Brightest>;
        default: return HorizontalRow<C, Extreme::None>;
    }
}

ColumnFunction VerticalFor(const AxisWeights& axis) {
    if (axis.taps == 1) return CopyRow;
    switch (axis.extreme) {
        case Extreme::Darkest: return VerticalRow<Extreme::Darkest>;
        case Extreme::Brightest: return VerticalRow<Extreme::Brightest>;
        default: return VerticalRow<Extreme::None>;
    }
}

}  // namespace

ResamplePlan::ResamplePlan(Size source, Size target, PixelFormat format, Filter filter)
    : source_(source), target_{std::max(target.width, 1), std::max(target.height, 1)}, format_(format) {
    CheckImageSize(source_.width, source_.height);
    CheckImageSize(target_.width, target_.height);
    if (ScalesX() && ScalesY()) CheckImageSize(target_.width, source_.height);
    if (ScalesX()) {
        x_ = ComputeAxisWeights(filter, source_.width, target_.width);
        horizontal_ = format == PixelFormat::Bgr24 ? HorizontalFor<3>(x_) : HorizontalFor<1>(x_);
        by_columns_ = x_.taps > 1 && x_.extreme == Extreme::None;
    }
    if (ScalesY()) {
        y_ = ComputeAxisWeights(filter, source_.height, target_.height);
        vertical_ = VerticalFor(y_);
    }
}

void ResamplePlan::Horizontal(const uint8_t* const* in, uint8_t* const* out, int count,
                              std::vector<uint8_t>& scratch) const {
    if (by_columns_) {
        HorizontalColumns(in, out, count, BytesPerPixel(format_), source_.width, target_.width, x_, scratch);
        return;
    }
    for (int r = 0; r < count; ++r) horizontal_(in[r], x_, target_.width, out[r]);
}

}  // namespace rotapix::core::imaging
