#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/listfile/list_model.h"
#include "ui/control.h"
#include "ui/thumbnail_store.h"

namespace rotapix::ui {

// The image list: an ordered list of image files shown as a grid of
// thumbnails. Positions run from 0; removing an item moves the later ones
// down by one. Thumbnails are made only for items being displayed (the
// native side asks for them) and kept in a ThumbnailStore.
class ThumbnailView : public Control {
public:
    static constexpr int kCellSize = 150;
    // Cells sit in a grid with a gap around each one and a band under it
    // for the bottom caption; the native side draws on the same grid.
    static constexpr int kCellGap = 8;
    static constexpr int kCaptionBand = 16;
    static constexpr int kColumnPitch = kCellSize + kCellGap;
    static constexpr int kRowPitch = kCellSize + kCaptionBand + kCellGap;
    static constexpr uint32_t kInfoYellow = core::listfile::kColourYellow;

    struct Item {
        uint64_t serial;  // follows the item when positions move
        std::string path;
        std::string topCaption, bottomCaption, infoCaption;
        uint32_t infoBackground = core::listfile::kColourWhite;
        uint32_t background = core::listfile::kColourWhite;
        // Source size and thumbnail depth once a thumbnail was made.
        int sourceWidth = 0, sourceHeight = 0, bitsPerPixel = 0;
    };

    ThumbnailView(std::string name, ControlKind kind) : Control(std::move(name), kind) {}

    int ListCount() const { return static_cast<int>(items_.size()); }
    // Empty outside the list.
    std::string ListFileName(int position) const;
    void ListSetFileName(int position, const std::string& path);
    // A new empty item at the end; it becomes the selected item (no select
    // event). Returns its position.
    int ListAppend();
    void ListDelete(int position);
    void ListClear();
    // Ignored outside the list or when already selected; raises no event.
    void ListSelect(int position);
    int ListSelected() const { return selected_; }
    // Moves the view so the item's cell is at the top left, as far as the
    // scroll range allows (the native side clamps).
    void ListScrollTo(int position);
    int TopRow() const { return topRow_; }
    void SetTopRow(int row) { topRow_ = row < 0 ? 0 : row; }
    void ListLockPaint() { ++paintLocks_; }
    void ListUnlockPaint();
    bool PaintLocked() const { return paintLocks_ > 0; }
    void ListSetBottomCaption(int position, const std::string& text);
    void ListSetInfoCaption(int position, const std::string& text, uint32_t background);
    int ListSourceWidth(int position) const;
    int ListSourceHeight(int position) const;
    int ListBitsPerPixel(int position) const;
    // Shows the captions and the soft shadow under the thumbnails.
    void ListDecorate();
    bool Decorated() const { return decorated_; }

    // Columns and the position under a point, for a view this wide.
    int Columns() const;
    int ListItemAt(int x, int y) const;
    // The 150 x 150 cell of a position, for the current top row.
    Rect CellRect(int position) const;

    const Item& ItemAt(int position) const { return items_[static_cast<size_t>(position)]; }
    int PositionOf(uint64_t serial) const;  // -1 when the item is gone

    // Thumbnails, by the serial of the item they were made for.
    const Thumbnail* ThumbnailFor(int position);
    void SetThumbnail(uint64_t serial, Thumbnail thumbnail);
    // The file is gone or could not be decoded: the owner hears of it. The
    // view removes nothing itself, so the list and its file never disagree.
    void ThumbnailFailed(uint64_t serial);
    ThumbnailStore& Thumbnails() { return store_; }

    // The whole list in the list file's model, with the thumbnails made so
    // far, and back.
    core::listfile::ListFile ToListFile() const;
    void FromListFile(core::listfile::ListFile list);

    // The user's click or key: selects and raises the select event.
    void UserSelect(int position);

    Handler onImageSelect;
    Handler onDoubleClick;
    // The pointer moved over the view (view coordinates).
    std::function<void(int x, int y)> onMouseMove;
    // Every item in view has its thumbnail now.
    Handler onAllDisplayed;
    // Before an item is drawn: the owner may rewrite its captions.
    std::function<void(int position)> onBeforeImageDraw;
    // No thumbnail can be made of the item at the position.
    std::function<void(int position)> onThumbnailFailed;

private:
    bool Inside(int position) const { return position >= 0 && position < ListCount(); }
    void Repaint();

    std::vector<Item> items_;
    ThumbnailStore store_;
    uint64_t nextSerial_ = 1;
    int selected_ = -1;
    int topRow_ = 0;
    int paintLocks_ = 0;
    bool decorated_ = false;
};

}  // namespace rotapix::ui
