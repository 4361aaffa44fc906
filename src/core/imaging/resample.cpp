/*
 * Turns a filter number into a Filter, picks a JPEG decode scale per filter, and resamples an
 * image by building a ResamplePlan and running it through RowPipeline on the chosen worker count.
 */
#include "core/imaging/resample.h"

#include "core/imaging/decode.h"
#include "core/imaging/row_pipeline.h"
#include "core/imaging/workers.h"

namespace rotapix::core::imaging {

std::optional<Filter> FilterFromIndex(int index) {
    // Indices run 0 to kFilterCount - 1; for example, 14 or -1 gives nullopt.
    if (index < 0 || index >= kFilterCount) return std::nullopt;
    return static_cast<Filter>(index);
}

int DctScaleFor(Size source, Size target, Filter filter) {
    switch (filter) {
        case Filter::Linear:
        case Filter::FastLinear:
        case Filter::ProjectBlackOnWhite:
        // Eight eighths means a full-size decode.
        case Filter::ProjectWhiteOnBlack: return 8;
        default: return DctScaleFor(source, target);
    }
}

Image Resample(const Image& image, int width, int height, Filter filter, int workers) {
    if (image.Empty()) throw ImageError(ImageErrorKind::BadRequest, "There is no image to resample");
    return GuardMemory("resample the image", [&] {
        // Building the plan first runs its target size check before any row work.
        const ResamplePlan plan(image.Dimensions(), {width, height}, image.format, filter);
        return RowPipeline(plan, image, WorkerCount(workers)).Run();
    });
}

}  // namespace rotapix::core::imaging
