/*
 * Keeps thumbnails in two tiers, most recent first: up to readyCount_ whole ones, then
 * zlib-compressed copies within a byte budget, with the oldest dropped beyond it. Put fills the
 * ready tier and retires its oldest into backing, and Get brings a packed one back. A serial sits
 * in at most one tier, and each entry keeps its iterator into its order list so it can be removed
 * without a search.
 */
#include "ui/thumbnail_store.h"

#include <zlib.h>

namespace rotapix::ui {

std::string ThumbnailStore::Pack(const Thumbnail& thumbnail) {
    std::string raw;
    // The pixel buffers go back to back in one block; Retire records their lengths so that Unpack
    // can cut it apart.
    raw.reserve(thumbnail.rows.size() + thumbnail.palette.size() + thumbnail.alphaRows.size());
    raw.append(thumbnail.rows.begin(), thumbnail.rows.end());
    raw.append(thumbnail.palette.begin(), thumbnail.palette.end());
    raw.append(thumbnail.alphaRows.begin(), thumbnail.alphaRows.end());
    uLongf size = compressBound(static_cast<uLong>(raw.size()));
    std::string packed(size, '\0');
    // An empty result tells Retire that packing failed.
    if (compress2(reinterpret_cast<Bytef*>(packed.data()), &size, reinterpret_cast<const Bytef*>(raw.data()),
                  static_cast<uLong>(raw.size()), Z_BEST_SPEED) != Z_OK)
        return {};
    packed.resize(size);
    return packed;
}

bool ThumbnailStore::Unpack(const Packed& packed, Thumbnail& out) {
    // The unpacked length is known exactly, so any other result size counts as failure.
    std::string raw(packed.rows + packed.palette + packed.alpha, '\0');
    uLongf size = static_cast<uLongf>(raw.size());
    if (uncompress(reinterpret_cast<Bytef*>(raw.data()), &size,
                   reinterpret_cast<const Bytef*>(packed.compressed.data()),
                   static_cast<uLong>(packed.compressed.size())) != Z_OK ||
        size != raw.size())
        return false;
    // The header supplies the other fields; its empty buffers are then refilled from the block.
    out = packed.header;
    const auto* bytes = reinterpret_cast<const uint8_t*>(raw.data());
    out.rows.assign(bytes, bytes + packed.rows);
    out.palette.assign(bytes + packed.rows, bytes + packed.rows + packed.palette);
    out.alphaRows.assign(bytes + packed.rows + packed.palette, bytes + raw.size());
    return true;
}

void ThumbnailStore::Put(uint64_t serial, Thumbnail thumbnail) {
    // Erasing first keeps the serial in one tier only, even if it was packed.
    Erase(serial);
    readyOrder_.push_front(serial);
    // With the default 20, a 21st thumbnail makes the least recently used one retire.
    ready_[serial] = Ready{std::move(thumbnail), readyOrder_.begin()};
    while (ready_.size() > readyCount_) Retire(readyOrder_.back());
}

void ThumbnailStore::Retire(uint64_t serial) {
    auto it = ready_.find(serial);
    if (it == ready_.end()) return;
    readyOrder_.erase(it->second.place);
    Thumbnail& thumbnail = it->second.thumbnail;
    Packed packed;
    packed.compressed = Pack(thumbnail);
    packed.rows = thumbnail.rows.size();
    packed.palette = thumbnail.palette.size();
    packed.alpha = thumbnail.alphaRows.size();
    packed.header = std::move(thumbnail);
    packed.header.rows.clear();
    packed.header.palette.clear();
    packed.header.alphaRows.clear();
    ready_.erase(it);
    if (packed.compressed.empty()) return;  // could not pack: made again when shown
    backingUsed_ += packed.compressed.size();
    backingOrder_.push_front(serial);
    packed.place = backingOrder_.begin();
    // If this entry alone exceeds backingBytes_, the loop below drops it as well.
    backing_[serial] = std::move(packed);
    while (backingUsed_ > backingBytes_ && !backingOrder_.empty()) DropBacking(backingOrder_.back());
}

void ThumbnailStore::DropBacking(uint64_t serial) {
    auto it = backing_.find(serial);
    if (it == backing_.end()) return;
    backingUsed_ -= it->second.compressed.size();
    backingOrder_.erase(it->second.place);
    backing_.erase(it);
}

const Thumbnail* ThumbnailStore::Get(uint64_t serial) {
    if (auto it = ready_.find(serial); it != ready_.end()) {
        // A ready hit only moves to the front; nothing is copied.
        readyOrder_.splice(readyOrder_.begin(), readyOrder_, it->second.place);
        return &it->second.thumbnail;
    }
    auto packed = backing_.find(serial);
    if (packed == backing_.end()) return nullptr;
    Thumbnail thumbnail;
    const bool ok = Unpack(packed->second, thumbnail);
    // The packed copy goes whether or not unpacking worked.
    DropBacking(serial);
    if (!ok) return nullptr;
    Put(serial, std::move(thumbnail));
    return &ready_.at(serial).thumbnail;
}

void ThumbnailStore::Erase(uint64_t serial) {
    if (auto it = ready_.find(serial); it != ready_.end()) {
        readyOrder_.erase(it->second.place);
        ready_.erase(it);
    }
    DropBacking(serial);
}

void ThumbnailStore::Clear() {
    ready_.clear();
    readyOrder_.clear();
    backing_.clear();
    backingOrder_.clear();
    backingUsed_ = 0;
}

void ThumbnailStore::ForEach(const std::function<void(uint64_t, const Thumbnail&)>& visit) const {
    // Packed ones are unpacked into a temporary for each visit and stay packed; the order follows
    // the hash maps, not recency.
    for (const auto& [serial, ready] : ready_) visit(serial, ready.thumbnail);
    for (const auto& [serial, packed] : backing_) {
        Thumbnail thumbnail;
        if (Unpack(packed, thumbnail)) visit(serial, thumbnail);
    }
}

}  // namespace rotapix::ui
