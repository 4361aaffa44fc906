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
    ~RowPipeline();
    RowPipeline(const RowPipeline&) = delete;
    RowPipeline& operator=(const RowPipeline&) = delete;

    // The constructors take every buffer at once, so ImageError (TooLarge,
    // OutOfMemory) comes from them, before a row is read; Run raises only
    // what the producer raises. Call it once.
    Image Run();

private:
    class Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace rotapix::core::imaging
