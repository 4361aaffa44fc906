/*
 * Turns one wallpaper request into a written bitmap. PlanResample reads the size from the reader,
 * asks the geometry planner for a target, and builds a ResamplePlan plus a BandedResample that
 * decodes at a DCT scale in eighths and resamples as it goes. When planning fails with ImageError,
 * the error is kept and RenderWallpaper instead decodes the whole image at full scale. Either way
 * the result is then written as BMP to the sink. WallpaperPreview reuses the rendered image when
 * it suits the box, and otherwise decodes the bytes again.
 */
#include "core/imaging/wallpaper_change.h"

#include "core/geometry/placement.h"
#include "core/imaging/banded_resample.h"
#include "core/imaging/box_decode.h"
#include "core/imaging/image_reader.h"
#include "core/imaging/resample.h"
#include "core/imaging/row_pipeline.h"
#include "core/imaging/workers.h"
#include "core/trace.h"

namespace rotapix::core::imaging {
namespace {

// The resample the style asks for (none, when it keeps the image as
// decoded), planned and with every buffer taken; or the error that keeps the
// image unscaled.
struct PlannedResample {
    // DCT scale handed to the reader and pipeline; 8 is the full size, which the Keep path and the
    // fallback both use.
    int eighths = 8;
    // Kept beside the pipeline because the pipeline is built from *plan; declared first, so it is
    // destroyed after the pipeline.
    std::optional<ResamplePlan> plan;
    std::optional<BandedResample> pipeline;
    std::optional<ImageError> error;
};

void PlanResample(const WallpaperRequest& request, std::string_view bytes, ImageReader& reader, int workers,
                  PlannedResample& planned) {
    const Size source = reader.SourceSize();
    const geometry::WallpaperResample target =
        geometry::PlanWallpaperResample(request.placement_style, {source.width, source.height},
                                        {source.width, source.height}, {request.monitor.width, request.monitor.height});
    // Keep still runs through the pipeline, with a Nearest plan whose source and target are the
    // same size, at full scale; this path is outside the try, so its errors propagate.
    if (target.action == geometry::WallpaperResample::Action::Keep) {
        planned.plan.emplace(source, source, reader.Format(), Filter::Nearest);
        planned.pipeline.emplace(*planned.plan, bytes, reader, 8, workers);
        return;
    }
    try {
        // From here on every ImageError, including those raised while the plan or pipeline takes
        // its buffers, is caught below and becomes planned.error.
        if (target.action == geometry::WallpaperResample::Action::Fail) {
            throw ImageError(ImageErrorKind::BadRequest, "There is no size to resample to");
        }
        const std::optional<Filter> filter = FilterFromIndex(request.filter);
        if (!filter) {
            throw ImageError(ImageErrorKind::BadRequest, "Unknown resampling filter " + std::to_string(request.filter));
        }
        GuardMemory("resample the image", [&] {
            const Size size{target.size.width, target.size.height};
            // The plan's source is the reader's size at the chosen scale, not the file's size, so
            // the resample starts from the reduced decode.
            planned.eighths = DctScaleFor(source, size, *filter);
            planned.plan.emplace(reader.ScaledSize(planned.eighths), size, reader.Format(), *filter);
            planned.pipeline.emplace(*planned.plan, bytes, reader, planned.eighths, workers);
        });
    } catch (const ImageError& error) {
        // The pipeline goes before the plan it refers to; with no pipeline left, RenderWallpaper
        // takes the full-scale fallback.
        planned.pipeline.reset();
        planned.plan.reset();
        planned.eighths = 8;
        planned.error = error;
    }
}

}  // namespace

Image WallpaperPreview(std::string_view bytes, const WallpaperRender& render, Size box, int workers) {
    if (box.width < 1 || box.height < 1)
        throw ImageError(ImageErrorKind::BadRequest, "There is no box for the preview");
    return GuardMemory("make the preview", [&] {
        const Size source = render.source_size;
        const Image& rendered = render.image;
        const Size fit = FitWithin(source.width, source.height, box.width, box.height);
        // The rendered image is the whole picture, reduced or not.
        const bool reduced = rendered.width <= source.width && rendered.height <= source.height;
        if (reduced && rendered.width >= fit.width && rendered.height >= fit.height) {
            return Resample(rendered, fit.width, fit.height, BoxDecodeOptions{}.filter, workers);
        }
        return DecodeForBox(bytes, box).image;
    });
}

WallpaperRender RenderWallpaper(std::string_view bytes, const WallpaperRequest& request, const ByteSink& sink) {
    return GuardMemory("render the wallpaper", [&] {
        const int workers = WorkerCount(request.workers);
        WallpaperRender render;
        {
            const TraceStep decoding("decode and resample");
            const std::unique_ptr<ImageReader> reader = OpenImage(bytes);
            render.source_size = reader->SourceSize();
            PlannedResample planned;
            PlanResample(request, bytes, *reader, workers, planned);
            render.resample_error = planned.error;
            // A pipeline exists unless planning caught an error; then the whole image is decoded
            // at scale 8.
            if (planned.pipeline) {
                render.image = planned.pipeline->Run();
                render.damaged = planned.pipeline->Damaged();
            } else {
                DecodedImage decoded = ReadWholeImage(*reader, 8, false);
                render.image = std::move(decoded.image);
                render.damaged = decoded.damaged;
            }
        }
        const TraceStep writing("BMP write");
        render.written = WriteBmp24(render.image, sink);
        return render;
    });
}

}  // namespace rotapix::core::imaging
