#include "core/imaging/banded_resample.h"

#include <algorithm>
#include <exception>
#include <thread>

namespace rotapix::core::imaging {
namespace {

// A band needs this many target rows to be worth a reader of its own.
constexpr int kLeastBandRows = 4 * ResamplePlan::kMaxBlockRows;
// The lower band's reader first passes over the rows above it, which costs
// it their entropy decoding: the upper band takes a little more than half.
constexpr int kUpperShareNum = 4, kUpperShareDen = 7;

}  // namespace

struct BandedResample::Band {
    ImageReader* reader;
    RowBand rows;
    std::unique_ptr<RowPipeline> pipeline;
    std::exception_ptr failure;
};

BandedResample::BandedResample(const ResamplePlan& plan, std::string_view bytes, ImageReader& reader, int eighths,
                               int workers)
    : eighths_(eighths) {
    const int height = plan.Target().height;
    const bool split = workers >= 2 && reader.CanStartPartWay() && height >= 2 * kLeastBandRows;
    const int middle = split ? height * kUpperShareNum / kUpperShareDen : height;
    out_ = AllocateImage(plan.Target().width, height, plan.Format());
    bands_.reserve(2);
    bands_.push_back({&reader, BandOf(plan, 0, middle), nullptr, nullptr});
    if (split) {
        own_readers_.push_back(OpenImage(bytes));
        bands_.push_back({own_readers_.back().get(), BandOf(plan, middle, height), nullptr, nullptr});
    }
    const int each = std::max(1, workers / static_cast<int>(bands_.size()));
    for (Band& band : bands_) {
        band.pipeline = std::make_unique<RowPipeline>(plan, *band.reader, each, band.rows, out_);
    }
}

BandedResample::~BandedResample() = default;

void BandedResample::RunBand(Band& band) {
    try {
        band.reader->Start(eighths_, false);
        if (band.rows.source_first > 0) band.reader->SkipRows(band.rows.source_first);
        band.pipeline->Run();
    } catch (...) {
        band.failure = std::current_exception();
    }
}

Image BandedResample::Run() {
    std::vector<std::thread> threads;
    for (size_t i = 1; i < bands_.size(); ++i) {
        try {
            threads.emplace_back([this, i] { RunBand(bands_[i]); });
        } catch (const std::exception&) {
            RunBand(bands_[i]);  // no thread to be had: this one does it after all
        }
    }
    RunBand(bands_.front());
    for (std::thread& thread : threads) thread.join();
    for (const Band& band : bands_) {
        if (band.failure) std::rethrow_exception(band.failure);
    }
    return std::move(out_);
}

bool BandedResample::Damaged() const {
    return std::any_of(bands_.begin(), bands_.end(), [](const Band& band) { return band.reader->Damaged(); });
}

}  // namespace rotapix::core::imaging
