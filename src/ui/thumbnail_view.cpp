/*
 * Keeps the image list as a vector of items, each with a serial that is never reused, and keys
 * thumbnails by serial in a ThumbnailStore, so a thumbnail finished after items moved or left
 * either finds its item or is dropped. Changes to items, selection and scrolling end in Repaint,
 * which notifies unless paint is locked; the caption setters repaint nothing. Columns, ListItemAt
 * and CellRect share the cell geometry, and ToListFile and FromListFile convert the whole list to
 * and from the list file model.
 */
#include "ui/thumbnail_view.h"

#include <algorithm>
#include <unordered_map>

#include "core/text.h"

namespace rotapix::ui {
std::string ThumbnailView::ListFileName(int position) const {
    return Inside(position) ? items_[static_cast<size_t>(position)].path : std::string();
}

void ThumbnailView::ListSetFileName(int position, const std::string& path) {
    if (!Inside(position)) return;
    Item& item = items_[static_cast<size_t>(position)];
    item.path = path;
    // The thumbnail and source figures belonged to the old file, so both are cleared.
    store_.Erase(item.serial);
    item.sourceWidth = item.sourceHeight = item.bitsPerPixel = 0;
    Repaint();
}

int ThumbnailView::ListAppend() {
    Item item;
    // Serials only grow, across ListClear and FromListFile too, so no two items ever share one.
    item.serial = nextSerial_++;
    items_.push_back(std::move(item));
    selected_ = ListCount() - 1;
    Repaint();
    return selected_;
}

void ThumbnailView::ListDelete(int position) {
    if (!Inside(position)) return;
    store_.Erase(items_[static_cast<size_t>(position)].serial);
    items_.erase(items_.begin() + position);
    // The selected item stays selected: with 5 selected, deleting 2 selects 4. Deleting the
    // selected item selects the one moving into its place, or else the new last one, or -1 when
    // none is left.
    if (position < selected_)
        --selected_;
    else if (position == selected_ && selected_ >= ListCount())
        selected_ = ListCount() - 1;  // the new last item, or none
    Repaint();
}

void ThumbnailView::ListClear() {
    items_.clear();
    store_.Clear();
    selected_ = -1;
    topRow_ = 0;
    Repaint();
}

void ThumbnailView::ListSelect(int position) {
    if (!Inside(position) || position == selected_) return;
    selected_ = position;
    Repaint();
}

void ThumbnailView::ListScrollTo(int position) {
    if (!Inside(position)) return;
    // Scrolling goes by whole rows: at 3 columns, position 7 puts row 2 at the top.
    topRow_ = position / Columns();
    Repaint();
}

void ThumbnailView::ListUnlockPaint() {
    // Unlocking an unlocked view does nothing; only the last unlock repaints, once, for all
    // changes made meanwhile.
    if (paintLocks_ > 0 && --paintLocks_ == 0) Repaint();
}

void ThumbnailView::ListSetBottomCaption(int position, const std::string& text) {
    // Captions change without a repaint.
    if (Inside(position)) items_[static_cast<size_t>(position)].bottomCaption = text;
}

void ThumbnailView::ListSetInfoCaption(int position, const std::string& text, uint32_t background) {
    if (!Inside(position)) return;
    Item& item = items_[static_cast<size_t>(position)];
    item.infoCaption = text;
    item.infoBackground = background;
}

int ThumbnailView::ListSourceWidth(int position) const {
    return Inside(position) ? items_[static_cast<size_t>(position)].sourceWidth : 0;
}

int ThumbnailView::ListSourceHeight(int position) const {
    return Inside(position) ? items_[static_cast<size_t>(position)].sourceHeight : 0;
}

int ThumbnailView::ListBitsPerPixel(int position) const {
    return Inside(position) ? items_[static_cast<size_t>(position)].bitsPerPixel : 0;
}

void ThumbnailView::ListDecorate() {
    decorated_ = true;
    Repaint();
}

int ThumbnailView::Columns() const {
    // Width 500 gives (500 - 8) / 158 = 3 columns; width 100 gives 0, which is raised to 1.
    return std::max(1, (Bounds().width - kCellGap) / kColumnPitch);
}

// Each cell owns half the gap on either side, so a click in the gap goes to
// the nearer cell.
int ThumbnailView::ListItemAt(int x, int y) const {
    if (x < kCellGap / 2 || y < kCellGap / 2) return -1;
    const int column = (x - kCellGap / 2) / kColumnPitch;
    if (column >= Columns()) return -1;
    // Example: x 170, y 10, top row 0, 3 columns: column (170 - 4) / 158 = 1, row 6 / 174 = 0, so
    // position 1.
    const int row = topRow_ + (y - kCellGap / 2) / kRowPitch;
    const int position = row * Columns() + column;
    return Inside(position) ? position : -1;
}

Rect ThumbnailView::CellRect(int position) const {
    // Rows above the top row give a negative y. With 3 columns and top row 1, position 7 is row 1,
    // column 1: x 166, y 182.
    const int row = position / Columns() - topRow_;
    const int column = position % Columns();
    return {kCellGap + column * kColumnPitch, kCellGap + row * kRowPitch, kCellSize, kCellSize};
}

int ThumbnailView::PositionOf(uint64_t serial) const {
    for (size_t i = 0; i < items_.size(); ++i)
        if (items_[i].serial == serial) return static_cast<int>(i);
    return -1;
}

const Thumbnail* ThumbnailView::ThumbnailFor(int position) {
    // Not const, since Get may unpack a thumbnail and reorder the store.
    return Inside(position) ? store_.Get(items_[static_cast<size_t>(position)].serial) : nullptr;
}

void ThumbnailView::SetThumbnail(uint64_t serial, Thumbnail thumbnail) {
    const int position = PositionOf(serial);
    if (position < 0) return;  // removed while its thumbnail was being made
    Item& item = items_[static_cast<size_t>(position)];
    // The item keeps these figures even after the store drops the thumbnail.
    item.sourceWidth = thumbnail.sourceWidth;
    item.sourceHeight = thumbnail.sourceHeight;
    item.bitsPerPixel = thumbnail.bitsPerPixel;
    store_.Put(serial, std::move(thumbnail));
    Repaint();
}

void ThumbnailView::ThumbnailFailed(uint64_t serial) {
    const int position = PositionOf(serial);
    // The position is the item's current one, found by its serial.
    if (position >= 0 && onThumbnailFailed) onThumbnailFailed(position);
}

core::listfile::ListFile ThumbnailView::ToListFile() const {
    using core::listfile::ListFile;
    ListFile list;
    // The bands the grid really has: none above a cell (no top caption is
    // ever drawn), one under it for the file name.
    list.topBand = 0;
    list.bottomBand = kCaptionBand;
    // Thumbnails in list order, so the file reads the way the list does.
    std::vector<std::pair<uint64_t, Thumbnail>> held;
    // ForEach unpacks compressed thumbnails too, so held gets full copies.
    store_.ForEach([&](uint64_t serial, const Thumbnail& thumbnail) { held.emplace_back(serial, thumbnail); });
    std::unordered_map<uint64_t, size_t> heldAt;
    for (size_t i = 0; i < held.size(); ++i) heldAt[held[i].first] = i;
    for (const Item& item : items_) {
        core::listfile::ListItem record;
        record.SetPathUtf8(item.path);
        record.backgroundColour = item.background;
        record.top.text = core::Utf8ToUtf16(item.topCaption);
        record.info.text = core::Utf8ToUtf16(item.infoCaption);
        record.info.background = item.infoBackground;
        // An info caption is drawn on a band filled with its colour.
        if (!item.infoCaption.empty()) record.info.transparent = 0;
        record.bottom.text = core::Utf8ToUtf16(item.bottomCaption);
        // Thumbnails are numbered in item order; an item without one keeps the record's default
        // index.
        if (auto it = heldAt.find(item.serial); it != heldAt.end()) {
            record.thumbnailIndex = static_cast<int32_t>(list.thumbnails.size());
            // Serials are distinct, so each held entry is moved out at most once.
            list.thumbnails.push_back(std::move(held[it->second].second));
        }
        list.items.push_back(std::move(record));
    }
    return list;
}

void ThumbnailView::FromListFile(core::listfile::ListFile list) {
    items_.clear();
    store_.Clear();
    selected_ = -1;
    topRow_ = 0;
    for (auto& record : list.items) {
        Item item;
        item.serial = nextSerial_++;
        item.path = record.PathUtf8();
        item.background = record.backgroundColour;
        item.topCaption = core::Utf16ToUtf8(record.top.text);
        item.infoCaption = core::Utf16ToUtf8(record.info.text);
        item.infoBackground = record.info.background;
        item.bottomCaption = core::Utf16ToUtf8(record.bottom.text);
        const auto index = record.thumbnailIndex;
        // An index outside the file's thumbnails leaves the item without one. Beyond the store's
        // ready limit, earlier loaded thumbnails are compressed, and past its byte budget they are
        // dropped.
        if (index >= 0 && static_cast<size_t>(index) < list.thumbnails.size()) {
            Thumbnail& thumbnail = list.thumbnails[static_cast<size_t>(index)];
            item.sourceWidth = thumbnail.sourceWidth;
            item.sourceHeight = thumbnail.sourceHeight;
            item.bitsPerPixel = thumbnail.bitsPerPixel;
            // Two items may share one stored thumbnail; each gets its own copy.
            store_.Put(item.serial, thumbnail);
        }
        items_.push_back(std::move(item));
    }
    // A loaded list starts plain until ListDecorate.
    decorated_ = false;
    Repaint();
}

void ThumbnailView::UserSelect(int position) {
    if (!Inside(position)) return;
    // ListSelect skips the already selected item, but the event below still runs, so clicking that
    // item raises the event again.
    ListSelect(position);
    if (onImageSelect) onImageSelect(*this);
}

void ThumbnailView::Repaint() {
    if (!PaintLocked()) Notify(Aspect::Items);
}

}  // namespace rotapix::ui
