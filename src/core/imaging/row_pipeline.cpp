#include "core/imaging/row_pipeline.h"

#include <algorithm>
#include <climits>
#include <condition_variable>
#include <deque>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

namespace rotapix::core::imaging {
namespace {

// Rows per task: large enough that locking is rare, small enough that the
// vertical pass can start soon after the first rows are decoded.
constexpr int kBlockRows = ResamplePlan::kMaxBlockRows;

int Blocks(int rows) {
    return (rows + kBlockRows - 1) / kBlockRows;
}

}  // namespace

// The tasks of one resample (or of one band of its target rows) and who may
// run which. Horizontal tasks are blocks of source rows (in the source
// image, or in a slot that the producer filled); vertical tasks are blocks of
// target rows, handed out in order as soon as every input row they read is
// complete. When both axes change, the horizontal pass writes into a ring of
// intermediate rows that holds what the oldest unfinished vertical block
// reads plus the blocks in flight, so a horizontal block waits until the
// rows it would overwrite have been read. Rows keep their numbers in the
// whole image; a band only starts and ends elsewhere.
class RowPipeline::Impl {
public:
    Impl(const ResamplePlan& plan, const Image* source, RowProducer* producer, int workers, const RowBand& band,
         Image* out)
        : plan_(plan), source_(source), producer_(producer), band_(band), out_(out ? *out : own_) {
        const Size in = plan.Source(), out_size = plan.Target();
        if (source && !plan.ScalesX() && !plan.ScalesY()) {  // nothing to do but copy
            own_ = *source;
            input_done_ = true;
            return;
        }
        const int source_rows = band.source_end - band.source_first;
        h_done_.assign(plan.ScalesX() ? Blocks(source_rows) : 0, 0);
        v_blocks_ = plan.ScalesY() ? Blocks(band.end - band.first) : 0;
        v_done_.assign(v_blocks_, 0);
        const int tasks = std::max(static_cast<int>(h_done_.size()), v_blocks_);
        workers_ = std::clamp(workers, 1, std::max(tasks, 1));

        if (!out) own_ = AllocateImage(out_size.width, out_size.height, plan.Format());
        // Source row r is kept in row r % height of what the vertical pass
        // reads: the band's rows, or a ring of them.
        if (plan.ScalesX() && plan.ScalesY()) {
            int window = 0;  // source rows one vertical block reads
            for (int block = 0; block < v_blocks_; ++block) {
                window = std::max(window, plan.LastRowFor(LastOf(block)) - plan.FirstRowFor(FirstOf(block)) + 1);
            }
            const int ring = std::min(source_rows, window + (workers_ + 2) * kBlockRows);
            mid_ = AllocateImage(out_size.width, ring, plan.Format());
        } else if (!source && plan.ScalesY()) {  // decoded straight into what the vertical pass reads
            mid_ = AllocateImage(in.width, source_rows, plan.Format());
        }
        rows_ready_ = band.source_first;
        if (source) {
            for (int y = 0; y < in.height && plan.ScalesX(); y += kBlockRows) {
                pending_h_.push_back({false, y, std::min(kBlockRows, in.height - y), -1});
            }
            if (!plan.ScalesX()) rows_ready_ = in.height;
            input_done_ = true;
        } else if (plan.ScalesX()) {
            // Enough blocks in flight that the producer rarely waits for a worker.
            for (int i = 0; i < workers_ + 2; ++i) {
                slots_.push_back(AllocateImage(in.width, kBlockRows, plan.Format()));
                free_slots_.push_back(i);
            }
        }
    }

    Image Run() {
        std::vector<std::thread> helpers;
        try {
            for (int i = 1; i < workers_; ++i) helpers.emplace_back([this] { Work(); });
        } catch (const std::exception&) {
            // No more threads to be had: the ones running share the work.
        }
        try {
            if (producer_) Produce(*producer_);
            Work();
        } catch (...) {
            Abort();
            for (std::thread& helper : helpers) helper.join();
            throw;
        }
        for (std::thread& helper : helpers) helper.join();
        if (failure_) std::rethrow_exception(failure_);
        return std::move(own_);
    }

private:
    struct Task {
        bool vertical = false;
        int first = 0;  // row: of the source for a horizontal task, of the target for a vertical one
        int count = 0;
        int slot = -1;  // horizontal: slot holding the rows, -1 for the source image
    };

    int FirstOf(int v_block) const { return band_.first + v_block * kBlockRows; }
    int LastOf(int v_block) const { return std::min(FirstOf(v_block + 1), band_.end) - 1; }
    const Image& VerticalInput() const { return plan_.ScalesX() || !source_ ? mid_ : *source_; }

    // Decodes block after block; a full set of slots means the workers are
    // behind, so this thread helps them instead of waiting.
    void Produce(RowProducer& producer) {
        std::vector<uint8_t*> rows(kBlockRows);
        for (int y = band_.source_first; y < band_.source_end; y += kBlockRows) {
            const int count = std::min(kBlockRows, band_.source_end - y);
            if (!plan_.ScalesX()) {
                Image& whole = plan_.ScalesY() ? mid_ : out_;
                for (int i = 0; i < count; ++i) rows[i] = whole.Row((y + i) % whole.height);
                producer.ReadRows(rows.data(), count);
                std::lock_guard<std::mutex> lock(mutex_);
                rows_ready_ = y + count;
                wake_.notify_all();
                continue;
            }
            const int slot = AcquireSlot();
            for (int i = 0; i < count; ++i) rows[i] = slots_[slot].Row(i);
            producer.ReadRows(rows.data(), count);
            std::lock_guard<std::mutex> lock(mutex_);
            pending_h_.push_back({false, y, count, slot});
            wake_.notify_all();
        }
        std::lock_guard<std::mutex> lock(mutex_);
        input_done_ = true;
        wake_.notify_all();
    }
    int AcquireSlot() {
        std::unique_lock<std::mutex> lock(mutex_);
        while (free_slots_.empty()) {
            if (failure_) std::rethrow_exception(failure_);
            Task task;
            if (Take(task, true)) {
                Execute(task, lock, producer_scratch_);
            } else {
                wake_.wait(lock);
            }
        }
        const int slot = free_slots_.back();
        free_slots_.pop_back();
        return slot;
    }

    void Work() {
        std::vector<uint8_t> scratch;
        std::unique_lock<std::mutex> lock(mutex_);
        while (!failure_) {
            Task task;
            if (Take(task, false)) {
                Execute(task, lock, scratch);
            } else if (input_done_ && pending_h_.empty() && next_v_ == v_blocks_) {
                return;  // nothing left to hand out; the others finish what they hold
            } else {
                wake_.wait(lock);
            }
        }
    }

    // Under the lock. The producer, short of slots, takes horizontal work
    // first; the others take vertical work first, which frees ring rows.
    bool Take(Task& task, bool horizontal_first) {
        const bool h_ready = !pending_h_.empty() && FitsInRing(pending_h_.front());
        const bool v_ready = next_v_ < v_blocks_ && plan_.LastRowFor(LastOf(next_v_)) < rows_ready_;
        if (h_ready && (horizontal_first || !v_ready)) {
            task = pending_h_.front();
            pending_h_.pop_front();
            return true;
        }
        if (!v_ready) return false;
        const int block = next_v_++;
        task = {true, FirstOf(block), LastOf(block) - FirstOf(block) + 1, -1};
        return true;
    }

    // Whether a horizontal block may overwrite the ring rows it maps to: only
    // rows below the oldest unfinished vertical block's first may go.
    bool FitsInRing(const Task& task) const {
        if (!plan_.ScalesY() || mid_.height == band_.source_end - band_.source_first) return true;
        const int still_read = v_low_ < v_blocks_ ? plan_.FirstRowFor(FirstOf(v_low_)) : INT_MAX;
        return task.first + task.count <= still_read + mid_.height;
    }

    // Runs the task outside the lock, then records it.
    void Execute(const Task& task, std::unique_lock<std::mutex>& lock, std::vector<uint8_t>& scratch) {
        lock.unlock();
        try {
            Compute(task, scratch);
        } catch (...) {
            lock.lock();
            if (!failure_) failure_ = std::current_exception();
            wake_.notify_all();
            return;
        }
        lock.lock();
        if (task.vertical) {
            v_done_[(task.first - band_.first) / kBlockRows] = 1;
            while (v_low_ < v_blocks_ && v_done_[v_low_]) ++v_low_;
        } else {
            if (task.slot >= 0) free_slots_.push_back(task.slot);
            const int first = band_.source_first, end = band_.source_end;
            h_done_[(task.first - first) / kBlockRows] = 1;
            while (rows_ready_ < end && h_done_[(rows_ready_ - first) / kBlockRows]) {
                rows_ready_ = std::min(rows_ready_ + kBlockRows, end);
            }
        }
        wake_.notify_all();
    }

    void Compute(const Task& task, std::vector<uint8_t>& scratch) {
        if (task.vertical) {
            const Image& in = VerticalInput();
            for (int y = task.first; y < task.first + task.count; ++y) plan_.Vertical(in, y, out_.Row(y));
            return;
        }
        const uint8_t* in[kBlockRows];
        uint8_t* out[kBlockRows];
        for (int i = 0; i < task.count; ++i) {
            const int y = task.first + i;
            in[i] = task.slot >= 0 ? slots_[task.slot].Row(i) : source_->Row(y);
            out[i] = plan_.ScalesY() ? mid_.Row(y % mid_.height) : out_.Row(y);
        }
        plan_.Horizontal(in, out, task.count, scratch);
    }

    void Abort() {
        std::lock_guard<std::mutex> lock(mutex_);
        if (!failure_) failure_ = std::make_exception_ptr(ImageError(ImageErrorKind::BadRequest, "Resample stopped"));
        wake_.notify_all();
    }

    const ResamplePlan& plan_;
    const Image* source_;
    RowProducer* producer_;
    RowBand band_;
    Image own_;  // the target, unless the caller gave one
    Image& out_;
    int workers_ = 1;
    Image mid_;  // what the vertical pass reads, when it is not the source image: a ring when both axes change
    std::vector<Image> slots_;
    std::vector<uint8_t> producer_scratch_;  // for the tasks the producer runs while short of slots

    std::mutex mutex_;
    std::condition_variable wake_;
    std::vector<int> free_slots_;
    std::deque<Task> pending_h_;
    std::vector<char> h_done_;  // per block of source rows
    std::vector<char> v_done_;  // per block of target rows
    int rows_ready_ = 0;        // the vertical pass's input is complete up to this source row
    int next_v_ = 0;            // the next vertical block to hand out
    int v_low_ = 0;             // the oldest vertical block not finished
    int v_blocks_ = 0;
    bool input_done_ = false;
    std::exception_ptr failure_;
};

namespace {

// Every target row, from every source row.
RowBand Whole(const ResamplePlan& plan) {
    return {0, plan.Target().height, 0, plan.Source().height};
}

}  // namespace

RowBand BandOf(const ResamplePlan& plan, int first, int end) {
    return {first, end, plan.FirstRowFor(first), plan.LastRowFor(end - 1) + 1};
}

RowPipeline::RowPipeline(const ResamplePlan& plan, const Image& source, int workers)
    : impl_(std::make_unique<Impl>(plan, &source, nullptr, workers, Whole(plan), nullptr)) {}

RowPipeline::RowPipeline(const ResamplePlan& plan, RowProducer& producer, int workers)
    : impl_(std::make_unique<Impl>(plan, nullptr, &producer, workers, Whole(plan), nullptr)) {}

RowPipeline::RowPipeline(const ResamplePlan& plan, RowProducer& producer, int workers, const RowBand& band, Image& out)
    : impl_(std::make_unique<Impl>(plan, nullptr, &producer, workers, band, &out)) {}

RowPipeline::~RowPipeline() = default;

Image RowPipeline::Run() {
    return impl_->Run();
}

}  // namespace rotapix::core::imaging
