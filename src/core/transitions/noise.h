#pragma once

// Smooth seeded noise for the organic effects (internal). Values in [0, 1).

#include <cstdint>
#include <vector>

namespace rotapix::core::transitions {

// Value noise over a line, one random value per unit, smoothly interpolated.
double LineNoise(double t, uint32_t seed);

// Adds weight * value noise with one random value per `cellSize` pixels to
// every pixel of a width x height field, row by row.
void AddPlaneNoise(std::vector<float>& field, int width, int height, double cellSize, double weight, uint32_t seed);

// A random value in [0, 1) for an integer cell.
double CellNoise(uint32_t cell, uint32_t seed);

}  // namespace rotapix::core::transitions
