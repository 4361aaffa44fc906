#pragma once

#include <memory>

#include "core/imaging/resample_plan.h"

namespace rotapix::core::imaging {

// Gives the source rows of a resample in order, a block at a time (a decoder).
class RowProducer {
public:
    virtual ~RowProducer() = default;
    // The next `count` rows, each of the plan's source width.
    virtual void ReadRows(uint8_t* const* rows, int count) = 0;
};

// Target rows [first, end) of a resample, and the source rows [source_first,
// source_end) they are made from.
struct RowBand {
    int first = 0;
    int end = 0;
    int source_first = 0;
    int source_end = 0;
};
// The band of target rows [first, end) of the plan.
RowBand BandOf(const ResamplePlan& plan, int first, int end);

// Runs a resample plan with both passes spread over `workers` threads (the
// caller's included; fewer when there is little to do or a thread cannot be
// had). The result does not depend on the worker count.
class RowPipeline {
public:
    // Over an image in memory.
    RowPipeline(const ResamplePlan& plan, const Image& source, int workers);
    // Over rows that `producer` makes on the thread that calls Run: while it
    // makes the next block, the other workers run the horizontal pass on the
    // blocks already made, and the vertical pass on every target row whose
    // input rows are complete. When the width changes the source is never
    // held whole, only a few blocks of it; when both sizes change, neither is
    // the intermediate of the two passes.
    RowPipeline(const ResamplePlan& plan, RowProducer& producer, int workers);
    // The same for one band of the target, written into `out` (the whole
    // target, which the caller allocates): the producer starts at the band's
    // first source row. Bands of one target, each with a producer of its
    // own, may run on different threads at once.
    RowPipeline(const ResamplePlan& plan, RowProducer& producer, int workers, const RowBand& band, Image& out);
    ~RowPipeline();
    RowPipeline(const RowPipeline&) = delete;
    RowPipeline& operator=(const RowPipeline&) = delete;

    // The constructors take every buffer at once, so ImageError (TooLarge,
    // OutOfMemory) comes from them, before a row is read; Run raises only
    // what the producer raises. Call it once. The result is empty for a
    // band, whose rows are in the image it was given.
    Image Run();

private:
    class Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace rotapix::core::imaging
