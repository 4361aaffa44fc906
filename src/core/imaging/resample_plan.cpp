#include "core/imaging/resample_plan.h"

#include <algorithm>
#include <cstring>

#if defined(__GNUC__) && (defined(__SSE2__) || defined(__i386__))
#include <emmintrin.h>
#endif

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

// sums[x] += wa * a[x] + wb * b[x]: two taps of a filter at once.
inline void AccumulatePair(int32_t* sums, const uint8_t* a, int16_t wa, const uint8_t* b, int16_t wb, int count) {
    for (int x = 0; x < count; ++x) sums[x] += wa * a[x] + wb * b[x];
}

#if defined(__GNUC__) && (defined(__SSE2__) || defined(__i386__))
#define ROTAPIX_SSE2_PAIRS 1
// The same with SSE2's 16-bit multiply-add: the two rows' bytes interleaved
// as 16-bit pairs, each pair times (wa, wb) summed into one 32-bit lane, so
// one instruction does eight products. Exact: the weights fit 16 bits and
// every sum 32.
__attribute__((target("sse2"))) void AccumulatePairSse2(int32_t* sums, const uint8_t* a, int16_t wa, const uint8_t* b,
                                                        int16_t wb, int count) {
    const __m128i weights = _mm_set1_epi32(
        static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint16_t>(wb)) << 16 | static_cast<uint16_t>(wa)));
    const __m128i zero = _mm_setzero_si128();
    int x = 0;
    for (; x + 16 <= count; x += 16) {
        const __m128i va = _mm_loadu_si128(reinterpret_cast<const __m128i*>(a + x));
        const __m128i vb = _mm_loadu_si128(reinterpret_cast<const __m128i*>(b + x));
        const __m128i low = _mm_unpacklo_epi8(va, vb), high = _mm_unpackhi_epi8(va, vb);
        __m128i* out = reinterpret_cast<__m128i*>(sums + x);
        const __m128i pairs[4] = {_mm_unpacklo_epi8(low, zero), _mm_unpackhi_epi8(low, zero),
                                  _mm_unpacklo_epi8(high, zero), _mm_unpackhi_epi8(high, zero)};
        for (int i = 0; i < 4; ++i) {
            _mm_storeu_si128(out + i, _mm_add_epi32(_mm_loadu_si128(out + i), _mm_madd_epi16(pairs[i], weights)));
        }
    }
    AccumulatePair(sums + x, a + x, wa, b + x, wb, count - x);
}
#endif

using AccumulateFunction = void (*)(int32_t*, const uint8_t*, int16_t, const uint8_t*, int16_t, int);

// 32-bit builds may not assume SSE2 (Windows XP runs on CPUs without it), so
// there the vector loop is chosen at run time.
AccumulateFunction TheAccumulate() {
#if defined(ROTAPIX_SSE2_PAIRS) && defined(__SSE2__)
    return AccumulatePairSse2;
#elif defined(ROTAPIX_SSE2_PAIRS)
    static const AccumulateFunction accumulate = [] {
        __builtin_cpu_init();
        return __builtin_cpu_supports("sse2") ? AccumulatePairSse2 : AccumulatePair;
    }();
    return accumulate;
#else
    return AccumulatePair;
#endif
}

// Adds the `taps` weighted runs of `count` bytes that row_at(k) gives to
// `sums`, two taps at a time.
template <typename RowAt>
inline void AccumulateTaps(int32_t* sums, const int16_t* weights, int taps, int count, RowAt row_at,
                           AccumulateFunction accumulate) {
    int k = 0;
    for (; k + 1 < taps; k += 2) {
        if (weights[k] != 0 || weights[k + 1] != 0) {
            accumulate(sums, row_at(k), weights[k], row_at(k + 1), weights[k + 1], count);
        }
    }
    if (k < taps && weights[k] != 0) accumulate(sums, row_at(k), weights[k], row_at(k), 0, count);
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
        auto row_at = [&](int k) { return in.Row((axis.first[y] + k) % in.height) + x0; };
        std::fill(sums, sums + count, kHalf);
        AccumulateTaps(sums, weights, axis.taps, count, row_at, accumulate);
        if (E != Extreme::None) {
            std::fill(extremes, extremes + count, ExtremeStart<E>());
            for (int k = 0; k < axis.taps; ++k) {
                if (weights[k] == 0) continue;
                const uint8_t* row = row_at(k);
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
        AccumulateTaps(
            sums, w, axis.taps, column, [&](int k) { return columns + k * column; }, accumulate);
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
    // The source may be streamed through and never held; only what is built is checked.
    CheckImageSize(target_.width, target_.height);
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
