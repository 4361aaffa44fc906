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

// The tasks of one resample and who may run which. Horizontal tasks are
// blocks of source rows (in the source image, or in a slot that the producer
// filled); vertical tasks are blocks of target rows, handed out in order as
// soon as every input row they read is complete. When both axes change, the
// horizontal pass writes into a ring of intermediate rows that holds what the
// oldest unfinished vertical block reads plus the blocks in flight, so a
// horizontal block waits until the rows it would overwrite have been read.
class RowPipeline::Impl {
public:
    Impl(const ResamplePlan& plan, const Image* source, RowProducer* producer, int workers)
        : plan_(plan), source_(source), producer_(producer) {
        const Size in = plan.Source(), out = plan.Target();
        if (source && !plan.ScalesX() && !plan.ScalesY()) {  // nothing to do but copy
            out_ = *source;
            input_done_ = true;
            return;
        }
        h_done_.assign(plan.ScalesX() ? Blocks(in.height) : 0, 0);
        v_blocks_ = plan.ScalesY() ? Blocks(out.height) : 0;
        v_done_.assign(v_blocks_, 0);
        const int tasks = std::max(static_cast<int>(h_done_.size()), v_blocks_);
        workers_ = std::clamp(workers, 1, std::max(tasks, 1));

        out_ = AllocateImage(out.width, out.height, plan.Format());
        if (plan.ScalesX() && plan.ScalesY()) {
            int window = 0;  // source rows one vertical block reads
            for (int block = 0; block < v_blocks_; ++block) {
                window = std::max(window, plan.LastRowFor(LastOf(block)) - plan.FirstRowFor(block * kBlockRows) + 1);
            }
            const int ring = std::min(in.height, window + (workers_ + 2) * kBlockRows);
            mid_ = AllocateImage(out.width, ring, plan.Format());
        } else if (!source && plan.ScalesY()) {  // decoded straight into what the vertical pass reads
            mid_ = AllocateImage(in.width, in.height, plan.Format());
        }
        if (source) {
            for (int y = 0; y < in.height && plan.ScalesX(); y += kBlockRows) {
                pending_h_.push_back({false, y, std::min(kBlockRows, in.height - y), -1});
            }
            rows_ready_ = plan.ScalesX() ? 0 : in.height;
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
        return std::move(out_);
    }

private:
    struct Task {
        bool vertical = false;
        int first = 0;  // row: of the source for a horizontal task, of the target for a vertical one
        int count = 0;
        int slot = -1;  // horizontal: slot holding the rows, -1 for the source image
    };

    int LastOf(int v_block) const { return std::min((v_block + 1) * kBlockRows, plan_.Target().height) - 1; }
    const Image& VerticalInput() const { return plan_.ScalesX() || !source_ ? mid_ : *source_; }

    // Decodes block after block; a full set of slots means the workers are
    // behind, so this thread helps them instead of waiting.
    void Produce(RowProducer& producer) {
        const int height = plan_.Source().height;
        std::vector<uint8_t*> rows(kBlockRows);
        for (int y = 0; y < height; y += kBlockRows) {
            const int count = std::min(kBlockRows, height - y);
            if (!plan_.ScalesX()) {
                Image& whole = plan_.ScalesY() ? mid_ : out_;
                for (int i = 0; i < count; ++i) rows[i] = whole.Row(y + i);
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
        const int first = next_v_++ * kBlockRows;
        task = {true, first, LastOf(first / kBlockRows) - first + 1, -1};
        return true;
    }

    // Whether a horizontal block may overwrite the ring rows it maps to: only
    // rows below the oldest unfinished vertical block's first may go.
    bool FitsInRing(const Task& task) const {
        if (!plan_.ScalesY() || mid_.height == plan_.Source().height) return true;
        const int still_read = v_low_ < v_blocks_ ? plan_.FirstRowFor(v_low_ * kBlockRows) : INT_MAX;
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
            v_done_[task.first / kBlockRows] = 1;
            while (v_low_ < v_blocks_ && v_done_[v_low_]) ++v_low_;
        } else {
            if (task.slot >= 0) free_slots_.push_back(task.slot);
            h_done_[task.first / kBlockRows] = 1;
            const int height = plan_.Source().height;
            while (rows_ready_ < height && h_done_[rows_ready_ / kBlockRows]) {
                rows_ready_ = std::min(rows_ready_ + kBlockRows, height);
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
    int workers_ = 1;
    Image mid_;  // what the vertical pass reads, when it is not the source image: a ring when both axes change
    Image out_;
    std::vector<Image> slots_;
    std::vector<uint8_t> producer_scratch_;  // for the tasks the producer runs while short of slots

    std::mutex mutex_;
    std::condition_variable wake_;
    std::vector<int> free_slots_;
    std::deque<Task> pending_h_;
    std::vector<char> h_done_;  // per block of source rows
    std::vector<char> v_done_;  // per block of target rows
    int rows_ready_ = 0;        // leading rows of the vertical pass's input that are complete
    int next_v_ = 0;            // the next vertical block to hand out
    int v_low_ = 0;             // the oldest vertical block not finished
    int v_blocks_ = 0;
    bool input_done_ = false;
    std::exception_ptr failure_;
};

RowPipeline::RowPipeline(const ResamplePlan& plan, const Image& source, int workers)
    : impl_(std::make_unique<Impl>(plan, &source, nullptr, workers)) {}

RowPipeline::RowPipeline(const ResamplePlan& plan, RowProducer& producer, int workers)
    : impl_(std::make_unique<Impl>(plan, nullptr, &producer, workers)) {}

RowPipeline::~RowPipeline() = default;

Image RowPipeline::Run() {
    return impl_->Run();
}

}  // namespace rotapix::core::imaging
