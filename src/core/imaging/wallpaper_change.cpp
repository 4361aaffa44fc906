#include "core/imaging/wallpaper_change.h"

#include "core/geometry/placement.h"
#include "core/imaging/box_decode.h"
#include "core/imaging/image_reader.h"
#include "core/imaging/resample.h"
#include "core/imaging/row_pipeline.h"
#include "core/imaging/workers.h"

namespace rotapix::core::imaging {
namespace {

// The resample the style asks for, planned and with every buffer taken; or
// the error that keeps the image unscaled.
struct PlannedResample {
    int eighths = 8;
    std::optional<ResamplePlan> plan;
    std::optional<RowPipeline> pipeline;
    std::optional<ImageError> error;
};

void PlanResample(const WallpaperRequest& request, ImageReader& reader, int workers, PlannedResample& planned) {
    const Size source = reader.SourceSize();
    const WallpaperResample target =
        PlanWallpaperResample(request.placement_style, {source.width, source.height}, {source.width, source.height},
                              {request.monitor.width, request.monitor.height});
    if (target.action == WallpaperResample::Action::Keep) return;
    try {
        if (target.action == WallpaperResample::Action::Fail) {
            throw ImageError(ImageErrorKind::BadRequest, "There is no size to resample to");
        }
        const std::optional<Filter> filter = FilterFromIndex(request.filter);
        if (!filter) {
            throw ImageError(ImageErrorKind::BadRequest, "Unknown resampling filter " + std::to_string(request.filter));
        }
        GuardMemory("resample the image", [&] {
            const Size size{target.size.width, target.size.height};
            planned.eighths = DctScaleFor(source, size, *filter);
            planned.plan.emplace(reader.ScaledSize(planned.eighths), size, reader.Format(), *filter);
            planned.pipeline.emplace(*planned.plan, reader, workers);
        });
    } catch (const ImageError& error) {
        planned.pipeline.reset();
        planned.plan.reset();
        planned.eighths = 8;
        planned.error = error;
    }
}

Image Preview(std::string_view bytes, const Image& rendered, Size source, Size box, int workers) {
    const Size fit = FitWithin(source.width, source.height, box.width, box.height);
    // The rendered image is the whole picture reduced, so it serves unless it
    // was enlarged (a small image, cheap to decode again) or reduced below
    // the preview's size.
    const bool reduced = rendered.width <= source.width && rendered.height <= source.height;
    if (reduced && rendered.width >= fit.width && rendered.height >= fit.height) {
        return Resample(rendered, fit.width, fit.height, BoxDecodeOptions{}.filter, workers);
    }
    return DecodeForBox(bytes, box).image;
}

}  // namespace

WallpaperRender RenderWallpaper(std::string_view bytes, const WallpaperRequest& request, const ByteSink& sink) {
    if (request.preview_box && (request.preview_box->width < 1 || request.preview_box->height < 1)) {
        throw ImageError(ImageErrorKind::BadRequest, "There is no box for the preview");
    }
    return GuardMemory("render the wallpaper", [&] {
        const int workers = WorkerCount(request.workers);
        WallpaperRender render;
        {
            const std::unique_ptr<ImageReader> reader = OpenImage(bytes);
            render.source_size = reader->SourceSize();
            PlannedResample planned;
            PlanResample(request, *reader, workers, planned);
            render.resample_error = planned.error;
            if (planned.pipeline) {
                reader->Start(planned.eighths, false);
                render.image = planned.pipeline->Run();
                render.damaged = reader->Damaged();
            } else {
                DecodedImage decoded = ReadWholeImage(*reader, 8, false);
                render.image = std::move(decoded.image);
                render.damaged = decoded.damaged;
            }
        }
        render.written = WriteBmp24(render.image, sink);
        if (request.preview_box) {
            render.preview = Preview(bytes, render.image, render.source_size, *request.preview_box, workers);
        }
        return render;
    });
}

}  // namespace rotapix::core::imaging
