/*
 * Fits an image's size into a box and decodes an encoded image straight to that fitted size.
 * DecodeForBox checks the box, opens a reader, picks a DCT scale, and builds a resample plan from
 * the reader's scaled size to the fitted size. A row pipeline then pulls the rows through the
 * plan. The reader is started only after the pipeline exists, and allocation failures come out as
 * OutOfMemory.
 */
#include "core/imaging/box_decode.h"

#include <algorithm>
#include <cmath>

#include "core/imaging/image_reader.h"
#include "core/imaging/workers.h"

namespace rotapix::core::imaging {
namespace {

// Rounds to nearest and never gives 0: fitting 10000 x 1 into 100 x 100 gives a height of 0.01,
// which becomes 1.
int ScaledRounded(int size, int numerator, int denominator) {
    return std::max(1, static_cast<int>(std::lround(static_cast<double>(size) * numerator / denominator)));
}

}  // namespace

Size FitWithin(int width, int height, int box_width, int box_height) {
    if (width <= box_width && height <= box_height) return {width, height};
    // Wider than the box's proportions: the width binds.
    if (int64_t{width} * box_height >= int64_t{height} * box_width) {
        return {box_width, ScaledRounded(height, box_width, width)};
    }
    return {ScaledRounded(width, box_height, height), box_height};
}

DecodedImage DecodeForBox(std::string_view bytes, Size box, const BoxDecodeOptions& options) {
    // Checked before the bytes are opened, so an empty box fails as BadRequest whatever the file
    // holds.
    if (box.width < 1 || box.height < 1) throw ImageError(ImageErrorKind::BadRequest, "There is no box to fit into");
    return GuardMemory("decode the image", [&] {
        const std::unique_ptr<ImageReader> reader = OpenImage(bytes);
        const Size source = reader->SourceSize();
        const Size fit = FitWithin(source.width, source.height, box.width, box.height);
        const int eighths = DctScaleFor(source, fit, options.filter);
        const ResamplePlan plan(reader->ScaledSize(eighths), fit, reader->Format(), options.filter);
        RowPipeline pipeline(plan, *reader, WorkerCount(options.workers));
        reader->Start(eighths, options.fast);
        DecodedImage result;
        result.source_size = source;
        result.image = pipeline.Run();
        result.damaged = reader->Damaged();
        return result;
    });
}

}  // namespace rotapix::core::imaging
