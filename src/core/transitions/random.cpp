/*
 * SplitMix64 stepping for Random, plus Hash32, a stateless 32-bit mixer.
 */
#include "core/transitions/random.h"

namespace rotapix::core::transitions {

uint32_t Random::Next() {
    uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return static_cast<uint32_t>((z ^ (z >> 31)) >> 32);
}

int Random::Below(int bound) {
    // Multiply-shift scaling instead of a modulo: Next() = 2^31 with bound 19 gives 9.
    return static_cast<int>((static_cast<uint64_t>(Next()) * static_cast<uint64_t>(bound)) >> 32);
}

double Random::Unit() {
    return Next() * (1.0 / 4294967296.0);
}

// The same input always gives the same output.
uint32_t Hash32(uint32_t value) {
    value ^= value >> 16;
    value *= 0x7FEB352Du;
    value ^= value >> 15;
    value *= 0x846CA68Bu;
    value ^= value >> 16;
    return value;
}

}  // namespace rotapix::core::transitions
