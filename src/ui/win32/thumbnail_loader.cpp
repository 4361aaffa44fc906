/*
 * Makes thumbnails on a fixed set of worker threads fed from a replaceable queue, and hands each
 * result to one window through a posted message. Schedule replaces the queue; Work pops a request,
 * marks its serial busy and runs the maker outside the lock; Post parks the result in posted_,
 * keyed by its own address, before posting that address as LPARAM. Claim, on the window's thread,
 * looks the address up, takes ownership and clears the serial from busy_. A single mutex guards
 * queue_, busy_, posted_ and stopping_.
 */
#include "ui/win32/thumbnail_loader.h"

namespace rotapix::ui::win32 {

ThumbnailLoader::ThumbnailLoader(HWND target, UINT message, ThumbnailMaker make, int workers)
    : target_(target), message_(message), make_(std::move(make)) {
    // workers_ is the last member declared, so every other member is already constructed when the
    // threads start running Work.
    for (int i = 0; i < workers; ++i) workers_.emplace_back([this] { Work(); });
}

ThumbnailLoader::~ThumbnailLoader() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
        // Emptying the queue keeps workers from starting anything new; a thumbnail in hand still
        // finishes, and Post then sees stopping_ and drops it.
        queue_.clear();
    }
    wake_.notify_all();
    // Results still waiting in posted_ are freed with the map once the loader is gone.
    for (std::thread& worker : workers_) worker.join();
}

void ThumbnailLoader::Schedule(std::vector<Request> requests) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // The previous queue is dropped entirely, not merged with the new requests.
        queue_.clear();
        for (Request& request : requests)
            if (!busy_.count(request.serial)) queue_.push_back(std::move(request));
    }
    wake_.notify_all();
}

std::unique_ptr<ThumbnailLoader::Result> ThumbnailLoader::Claim(LPARAM lParam) {
    std::lock_guard<std::mutex> lock(mutex_);
    // The LPARAM is only compared as a key and is never dereferenced before it is found, so a
    // stale or foreign value just yields null.
    const auto it = posted_.find(reinterpret_cast<const Result*>(lParam));
    if (it == posted_.end()) return nullptr;
    std::unique_ptr<Result> result = std::move(it->second);
    posted_.erase(it);
    // From here on the serial can be scheduled again.
    busy_.erase(result->serial);
    return result;
}

void ThumbnailLoader::Work() {
    for (;;) {
        Request request;
        {
            std::unique_lock<std::mutex> lock(mutex_);
            // The predicate covers spurious wakeups; stopping_ is checked first so a stop wins
            // over queued work.
            wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
            if (stopping_) return;
            request = std::move(queue_.front());
            queue_.pop_front();
            // Marked busy under the same lock as the pop, so a Schedule arriving while the
            // thumbnail is made cannot queue the serial again.
            busy_.insert(request.serial);
        }
        auto result = std::make_unique<Result>();
        result->serial = request.serial;
        try {
            // The maker runs without the lock, so workers decode side by side and Schedule is
            // never held up by a decode.
            result->attempt = make_(request.path);
        } catch (...) {
            // Only the maker's own verdict gives a file up; whatever it
            // throws (memory running out above all) is worth another try.
            result->attempt = {ThumbnailOutcome::TryLater, {}};
        }
        result->path = std::move(request.path);
        Post(std::move(result));
    }
}

void ThumbnailLoader::Post(std::unique_ptr<Result> result) {
    const uint64_t serial = result->serial;
    const Result* key = result.get();
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // When stopping, the result is freed here and nothing is posted.
        if (stopping_) {
            busy_.erase(serial);
            return;
        }
        // Registered before posting: the window may claim it at once.
        posted_.emplace(key, std::move(result));
    }
    // If posting fails, the result is taken back and freed and its serial is released, so a later
    // Schedule can ask for it again.
    if (::PostMessageW(target_, message_, 0, reinterpret_cast<LPARAM>(key))) return;
    std::lock_guard<std::mutex> lock(mutex_);
    posted_.erase(key);
    busy_.erase(serial);
}

}  // namespace rotapix::ui::win32
