#include "core/imaging/resample_weights.h"

#include <algorithm>
#include <cmath>

namespace rotapix::core::imaging {
namespace {

constexpr double kPi = 3.14159265358979323846;

double Tent(double x) {
    return x < 1 ? 1 - x : 0;
}
double Hermite(double x) {
    return x < 1 ? (2 * x - 3) * x * x + 1 : 0;
}
double Bell(double x) {
    if (x < 0.5) return 0.75 - x * x;
    if (x < 1.5) return 0.5 * (x - 1.5) * (x - 1.5);
    return 0;
}
double Cubic(double x, double b, double c) {  // Mitchell-Netravali family
    if (x < 1) return ((12 - 9 * b - 6 * c) * x * x * x + (-18 + 12 * b + 6 * c) * x * x + (6 - 2 * b)) / 6;
    if (x < 2)
        return ((-b - 6 * c) * x * x * x + (6 * b + 30 * c) * x * x + (-12 * b - 48 * c) * x + (8 * b + 24 * c)) / 6;
    return 0;
}
double BSpline(double x) {
    return Cubic(x, 1, 0);
}
double Mitchell(double x) {
    return Cubic(x, 1.0 / 3, 1.0 / 3);
}
double CatmullRom(double x) {
    return Cubic(x, 0, 0.5);
}
double Sinc(double x) {
    return x == 0 ? 1 : std::sin(kPi * x) / (kPi * x);
}
double Lanczos3(double x) {
    return x < 3 ? Sinc(x) * Sinc(x / 3) : 0;
}

enum class Sampling {
    Point,         // one source pixel per target pixel
    Filtered,      // kernel stretched by the shrink factor
    Interpolated,  // kernel at its own width whatever the factor
};

struct Kernel {
    double (*function)(double distance);  // of |x| in source pixels (before stretching)
    double support;
    Sampling sampling;
    bool from_corner;  // sample at the target pixel's top-left corner instead of its centre
    Extreme extreme;
};

Kernel KernelOf(Filter filter) {
    switch (filter) {
        case Filter::None: return {nullptr, 0, Sampling::Point, true, Extreme::None};
        case Filter::Nearest: return {nullptr, 0, Sampling::Point, false, Extreme::None};
        case Filter::Linear: return {Tent, 1, Sampling::Interpolated, false, Extreme::None};
        case Filter::FastLinear: return {Tent, 1, Sampling::Interpolated, true, Extreme::None};
        case Filter::Triangle:
        case Filter::Bilinear: return {Tent, 1, Sampling::Filtered, false, Extreme::None};
        case Filter::Hermite: return {Hermite, 1, Sampling::Filtered, false, Extreme::None};
        case Filter::Bell: return {Bell, 1.5, Sampling::Filtered, false, Extreme::None};
        case Filter::BSpline: return {BSpline, 2, Sampling::Filtered, false, Extreme::None};
        case Filter::Lanczos3: return {Lanczos3, 3, Sampling::Filtered, false, Extreme::None};
        case Filter::Mitchell: return {Mitchell, 2, Sampling::Filtered, false, Extreme::None};
        case Filter::Bicubic: return {CatmullRom, 2, Sampling::Filtered, false, Extreme::None};
        case Filter::ProjectBlackOnWhite: return {Tent, 1, Sampling::Filtered, false, Extreme::Darkest};
        case Filter::ProjectWhiteOnBlack: return {Tent, 1, Sampling::Filtered, false, Extreme::Brightest};
    }
    return {Tent, 1, Sampling::Filtered, false, Extreme::None};
}

// Rounds the running sum rather than each weight, so the fixed-point weights
// add up to exactly kWeightOne and no weight is off by a whole unit, even in
// windows of thousands of tiny weights.
void Quantise(const double* in, size_t count, double total, int16_t* out) {
    double running = 0;
    int32_t previous = 0;
    for (size_t k = 0; k < count; ++k) {
        running += in[k];
        const int32_t next =
            k + 1 == count ? kWeightOne : static_cast<int32_t>(std::lround(running / total * kWeightOne));
        out[k] = static_cast<int16_t>(next - previous);
        previous = next;
    }
}

}  // namespace

AxisWeights ComputeAxisWeights(Filter filter, int source_size, int target_size) {
    const Kernel kernel = KernelOf(filter);
    AxisWeights axis;
    axis.first.resize(target_size);
    if (kernel.sampling == Sampling::Point) {
        axis.taps = 1;
        axis.weights.assign(target_size, static_cast<int16_t>(kWeightOne));
        for (int i = 0; i < target_size; ++i) {
            // Exact integer positions: the corner of target pixel i is at i * source / target.
            const int64_t twice =
                kernel.from_corner ? 2 * int64_t{i} * source_size : (2 * int64_t{i} + 1) * source_size;
            axis.first[i] = static_cast<int>(std::min<int64_t>(twice / (2 * int64_t{target_size}), source_size - 1));
        }
        return axis;
    }

    const double scale = static_cast<double>(source_size) / target_size;
    const double stretch = kernel.sampling == Sampling::Filtered ? std::max(scale, 1.0) : 1.0;
    const double support = kernel.support * stretch;
    axis.extreme = kernel.extreme;
    axis.extreme_mix = kernel.extreme == Extreme::None ? 0 : static_cast<int>(std::lround(256 * (1 - 1 / stretch)));

    // Each target's window of source pixels with nonzero weight.
    struct Window {
        int low;
        size_t begin, end;  // into `values`
        double total;
    };
    std::vector<Window> windows(target_size);
    std::vector<double> values;
    for (int i = 0; i < target_size; ++i) {
        // Sampling position in source pixels, pixel j spanning [j, j + 1).
        const double centre = kernel.from_corner ? i * scale + 0.5 : (i + 0.5) * scale;
        const int low = std::max(0, static_cast<int>(std::floor(centre - support)));
        const int high = std::min(source_size, static_cast<int>(std::ceil(centre + support)));
        Window window{low, values.size(), values.size(), 0};
        for (int j = low; j < high; ++j) {
            const double w = kernel.function(std::abs(j + 0.5 - centre) / stretch);
            if (w == 0 && window.end == window.begin) {  // leading zero: the projections must not see it
                ++window.low;
                continue;
            }
            values.push_back(w);
            window.total += w;
            window.end = values.size();
        }
        while (window.end > window.begin && values[window.end - 1] == 0) --window.end;
        if (window.end == window.begin || window.total <= 0) {  // the kernel misses every pixel: take the nearest
            window = {std::clamp(static_cast<int>(std::floor(centre)), 0, source_size - 1), values.size(),
                      values.size() + 1, 1.0};
            values.push_back(1.0);
        }
        windows[i] = window;
        axis.taps = std::max(axis.taps, static_cast<int>(window.end - window.begin));
    }

    axis.weights.assign(static_cast<size_t>(target_size) * axis.taps, 0);
    for (int i = 0; i < target_size; ++i) {
        const Window& window = windows[i];
        // Shift the window left where it would run past the end; the extra taps weigh 0.
        const int first = std::min(window.low, source_size - axis.taps);
        axis.first[i] = first;
        Quantise(values.data() + window.begin, window.end - window.begin, window.total,
                 &axis.weights[static_cast<size_t>(i) * axis.taps + (window.low - first)]);
    }
    return axis;
}

}  // namespace rotapix::core::imaging
