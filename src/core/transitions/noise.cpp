/*
 * Derives every noise value from Hash32 of a cell index and the seed, so the same seed repeats the
 * same values and no table is stored; LineNoise and AddPlaneNoise blend these cell values with
 * Smoothstep, in one and in two dimensions.
 */
#include "core/transitions/noise.h"

#include <cmath>

#include "core/transitions/easing.h"
#include "core/transitions/random.h"

namespace rotapix::core::transitions {

double CellNoise(uint32_t cell, uint32_t seed) {
    return Hash32(cell ^ Hash32(seed)) * (1.0 / 4294967296.0);
}

double LineNoise(double t, uint32_t seed) {
    const double cell = std::floor(t);
    // Going through int64 lets a negative cell wrap to a fixed uint32 index, so negative t stays
    // defined.
    const auto i = static_cast<uint32_t>(static_cast<int64_t>(cell));
    // For t = 2.25 this blends cells 2 and 3 with f = Smoothstep(0.25) = 0.15625.
    const double f = Smoothstep(t - cell);
    const double a = CellNoise(i, seed);
    return a + (CellNoise(i + 1, seed) - a) * f;
}

void AddPlaneNoise(std::vector<float>& field, int width, int height, double cellSize, double weight, uint32_t seed) {
    // Lattice cell and smoothed position inside it, per column and per row.
    auto positions = [&](int count, std::vector<int>& cells, std::vector<float>& fractions) {
        cells.resize(count);
        fractions.resize(count);
        for (int i = 0; i < count; ++i) {
            const double t = i / cellSize;
            cells[i] = static_cast<int>(t);
            fractions[i] = static_cast<float>(Smoothstep(t - cells[i]));
        }
    };
    std::vector<int> cellX, cellY;
    std::vector<float> fracX, fracY;
    positions(width, cellX, fracX);
    positions(height, cellY, fracY);
    // One extra lattice column and row past the last cell, because each pixel reads cell i + 1 and
    // the row below; width 100 at cellSize 24 ends in cell 4, giving 6 columns.
    const int columns = cellX.back() + 2, rows = cellY.back() + 2;
    std::vector<float> lattice(static_cast<std::size_t>(columns) * rows);
    for (std::size_t i = 0; i < lattice.size(); ++i) {
        lattice[i] = static_cast<float>(weight * CellNoise(static_cast<uint32_t>(i), seed));
    }
    // The field must already hold width * height values; the noise is added to them, not written
    // over them.
    float* out = field.data();
    for (int y = 0; y < height; ++y) {
        const float* top = &lattice[static_cast<std::size_t>(cellY[y]) * columns];
        const float* bottom = top + columns;
        const float fy = fracY[y];
        for (int x = 0; x < width; ++x) {
            const int i = cellX[x];
            const float fx = fracX[x];
            const float upper = top[i] + (top[i + 1] - top[i]) * fx;
            const float lower = bottom[i] + (bottom[i + 1] - bottom[i]) * fx;
            *out++ += upper + (lower - upper) * fy;
        }
    }
}

}  // namespace rotapix::core::transitions
