#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "core/imaging/image_reader.h"
#include "core/imaging/row_pipeline.h"

namespace rotapix::core::imaging {

// A resample of an image while it is decoded, its target split into bands of
// rows, each decoded by a reader of its own (which skips the rows above its
// band) and resampled on a thread of its own. The decode is the longest part
// of a change and one reader makes its rows one after the other; with a
// band per core it runs on every core, and the result is the same bytes.
// One band when the reader cannot start part way or there is one worker.
class BandedResample {
public:
    // `reader` reads `bytes`, not yet started, and serves the first band;
    // every buffer is taken here, so ImageError (TooLarge, OutOfMemory)
    // comes from here.
    BandedResample(const ResamplePlan& plan, std::string_view bytes, ImageReader& reader, int eighths, int workers);
    ~BandedResample();
    BandedResample(const BandedResample&) = delete;
    BandedResample& operator=(const BandedResample&) = delete;

    // Raises what a reader raises. Call it once.
    Image Run();
    bool Damaged() const;

private:
    struct Band;
    void RunBand(Band& band);

    int eighths_;
    Image out_;
    std::vector<std::unique_ptr<ImageReader>> own_readers_;
    std::vector<Band> bands_;
};

}  // namespace rotapix::core::imaging
