#pragma once

#include <cstdint>
#include <functional>
#include <list>
#include <string>
#include <unordered_map>

#include "core/listfile/list_model.h"

namespace rotapix::ui {

using core::listfile::Thumbnail;

// What came of making one thumbnail. Only a file that cannot be decoded is
// given up on (its item leaves the list); a file that cannot be read now
// (locked by another program, share offline) or that memory ran out for is
// asked for again later.
enum class ThumbnailOutcome { Made, CannotDecode, TryLater };

struct ThumbnailAttempt {
    ThumbnailOutcome outcome = ThumbnailOutcome::TryLater;
    Thumbnail thumbnail;  // when Made
};

// Thumbnails by item serial: the few most recent ready in memory, older
// ones compressed in a backing store of its own, and the oldest of those
// dropped once the store is full (they are made again when shown).
class ThumbnailStore {
public:
    static constexpr size_t kReadyCount = 20;
    static constexpr size_t kBackingBytes = 48u << 20;

    explicit ThumbnailStore(size_t readyCount = kReadyCount, size_t backingBytes = kBackingBytes)
        : readyCount_(readyCount), backingBytes_(backingBytes) {}

    void Put(uint64_t serial, Thumbnail thumbnail);
    // The thumbnail, made ready again when it was in the backing store;
    // null when there is none. Valid until the next change of the store.
    const Thumbnail* Get(uint64_t serial);
    bool Contains(uint64_t serial) const { return ready_.count(serial) || backing_.count(serial); }
    void Erase(uint64_t serial);
    void Clear();
    // Every thumbnail held, ready or packed, without changing what is ready.
    void ForEach(const std::function<void(uint64_t serial, const Thumbnail&)>& visit) const;

    size_t ReadyCount() const { return ready_.size(); }
    size_t BackingBytes() const { return backingUsed_; }

private:
    struct Ready {
        Thumbnail thumbnail;
        std::list<uint64_t>::iterator place;
    };
    struct Packed {
        Thumbnail header;  // the thumbnail without its pixel buffers
        size_t rows = 0, palette = 0, alpha = 0;
        std::string compressed;
        std::list<uint64_t>::iterator place;
    };
    static std::string Pack(const Thumbnail& thumbnail);
    static bool Unpack(const Packed& packed, Thumbnail& out);
    void Retire(uint64_t serial);  // ready → backing
    void DropBacking(uint64_t serial);

    size_t readyCount_;
    size_t backingBytes_;
    std::unordered_map<uint64_t, Ready> ready_;
    std::list<uint64_t> readyOrder_;  // most recent first
    std::unordered_map<uint64_t, Packed> backing_;
    std::list<uint64_t> backingOrder_;  // most recent first
    size_t backingUsed_ = 0;
};

}  // namespace rotapix::ui
