#pragma once

#include <cstdint>
#include <vector>

#include "core/imaging/resample.h"
#include "core/imaging/resample_weights.h"

namespace rotapix::core::imaging {

// One resample, planned before any pixel is touched: the axes whose size
// changes, their weights and the row functions for the pixel format. When
// both axes change the horizontal pass runs first (so it can start on the
// rows of a decode in progress) into an intermediate of target width and
// source height; the vertical pass then makes the target rows. Every output
// row depends only on its input rows, whichever thread computes it.
class ResamplePlan {
public:
    // ImageError(TooLarge) before any table is built when the target is over
    // the limits; sizes below 1 become 1.
    ResamplePlan(Size source, Size target, PixelFormat format, Filter filter);

    Size Source() const { return source_; }
    Size Target() const { return target_; }
    PixelFormat Format() const { return format_; }
    bool ScalesX() const { return target_.width != source_.width; }
    bool ScalesY() const { return target_.height != source_.height; }

    // Up to kMaxBlockRows rows of source width to rows of target width.
    // `scratch` is the calling thread's own, reused from block to block.
    static constexpr int kMaxBlockRows = 16;
    void Horizontal(const uint8_t* const* in, uint8_t* const* out, int count, std::vector<uint8_t>& scratch) const;
    // Target row y from the rows of `in`, any width: source row r is row
    // r % in.height, so `in` may be the whole input or a ring of its rows.
    void Vertical(const Image& in, int y, uint8_t* out) const { vertical_(in, y_, y, out); }
    // The rows of the vertical pass's input that target row y reads.
    int FirstRowFor(int y) const { return ScalesY() ? y_.first[y] : y; }
    int LastRowFor(int y) const { return ScalesY() ? y_.first[y] + y_.taps - 1 : y; }

private:
    using RowFunction = void (*)(const uint8_t*, const AxisWeights&, int, uint8_t*);
    using ColumnFunction = void (*)(const Image&, const AxisWeights&, int, uint8_t*);

    Size source_;
    Size target_;
    PixelFormat format_;
    AxisWeights x_;
    AxisWeights y_;
    RowFunction horizontal_ = nullptr;
    bool by_columns_ = false;  // the horizontal pass runs on transposed blocks
    ColumnFunction vertical_ = nullptr;
};

}  // namespace rotapix::core::imaging
