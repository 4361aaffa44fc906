#pragma once

#include <cstdint>

namespace rotapix::core::transitions {

// A small seeded generator (SplitMix64) that gives the same sequence on every
// platform, so a seed reproduces a transition exactly.
class Random {
public:
    explicit Random(uint64_t seed) : state_(seed) {}

    uint32_t Next();
    // Uniform in [0, bound); bound must be positive.
    int Below(int bound);
    // Uniform in [0, 1).
    double Unit();

private:
    uint64_t state_;
};

// Well-mixed 32-bit hash, for per-cell noise that needs no stored table.
uint32_t Hash32(uint32_t value);

}  // namespace rotapix::core::transitions
