#pragma once

#include <windows.h>

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "ui/thumbnail_store.h"

namespace rotapix::ui::win32 {

using ThumbnailMaker = std::function<ThumbnailAttempt(const std::string& path)>;

// Makes thumbnails on worker threads so the UI thread never waits for a
// decode. Each result is posted to one window as `message` with the result
// in LPARAM; the window takes it back with Claim. Results the window never
// claimed (it went away first) are freed with the loader.
class ThumbnailLoader {
public:
    struct Request {
        uint64_t serial;
        std::string path;  // UTF-8
    };
    struct Result {
        uint64_t serial;
        std::string path;
        ThumbnailAttempt attempt;
    };

    // `make` runs on every worker at once.
    ThumbnailLoader(HWND target, UINT message, ThumbnailMaker make, int workers = 2);
    // Drops what is queued and joins the workers once they finish the
    // thumbnail in hand.
    ~ThumbnailLoader();
    ThumbnailLoader(const ThumbnailLoader&) = delete;
    ThumbnailLoader& operator=(const ThumbnailLoader&) = delete;

    // What to make next, most urgent first. It replaces the queue, so what
    // is no longer asked for (scrolled out of reach) is dropped; serials
    // being made or waiting to be claimed are not queued again.
    void Schedule(std::vector<Request> requests);
    // The result a posted message carries; null when the LPARAM is not an
    // unclaimed result of this loader.
    std::unique_ptr<Result> Claim(LPARAM lParam);

private:
    void Work();
    void Post(std::unique_ptr<Result> result);

    const HWND target_;
    const UINT message_;
    const ThumbnailMaker make_;

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Request> queue_;
    // Being made or posted and not claimed yet.
    std::unordered_set<uint64_t> busy_;
    std::unordered_map<const Result*, std::unique_ptr<Result>> posted_;
    bool stopping_ = false;
    std::vector<std::thread> workers_;
};

}  // namespace rotapix::ui::win32
