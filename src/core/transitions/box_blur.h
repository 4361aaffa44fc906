#pragma once

// Separable box blur with sliding sums (internal); three passes come close
// to a Gaussian at a cost that does not grow with the radius.

#include <cstdint>
#include <vector>

namespace rotapix::core::transitions {

struct PixelPlane {
    uint8_t* pixels;
    int stride;  // bytes
};

class BoxBlur {
public:
    // Blurs `image` (width x height, 32-bit pixels) so that a point spreads
    // about `radius` pixels, and writes the result to `out`. `image` is used
    // as scratch.
    void Apply(PixelPlane image, int width, int height, int radius, PixelPlane out);

private:
    std::vector<uint8_t> scratch_, paddedRow_;
    std::vector<uint32_t> columnSums_;
};

}  // namespace rotapix::core::transitions
