/*
 * Checks ThumbnailView and ThumbnailStore. Items are addressed by position, while thumbnails
 * arrive by each item's serial, so a late result for a removed item is dropped. The tests cover
 * selection as items are appended and deleted, nested paint locks, hit-testing across the column
 * grid, and a round trip through the list file model. They also check how the store keeps a
 * limited number of thumbnails ready, packs the rest and drops the oldest when the backing store
 * is full.
 */
#include "ui/thumbnail_view.h"

#include <gtest/gtest.h>

namespace rotapix::ui {
namespace {

// The source is ten times each side, so a 150 x 100 thumbnail reports 1500 x 1000. Its rows hold
// RowBytes at 24 bits per pixel times the height, every byte set to shade.
Thumbnail MakeThumbnail(int width, int height, uint8_t shade) {
    Thumbnail t;
    t.sourceWidth = width * 10;
    t.sourceHeight = height * 10;
    t.width = width;
    t.height = height;
    t.rows.assign(static_cast<size_t>(core::listfile::RowBytes(width, 24) * height), shade);
    return t;
}

class ThumbnailViewTest : public testing::Test {
protected:
    ThumbnailView view{"iemv1", ControlKind::ThumbnailView};

    // ListAppend returns the new item's position, which then receives the path C:\img\<i>.jpg.
    void Fill(int count) {
        for (int i = 0; i < count; ++i)
            view.ListSetFileName(view.ListAppend(), "C:\\img\\" + std::to_string(i) + ".jpg");
    }
};

TEST_F(ThumbnailViewTest, AppendSelectsTheNewItemWithoutAnEvent) {
    int events = 0;
    view.onImageSelect = [&](Control&) { ++events; };
    Fill(3);
    EXPECT_EQ(view.ListCount(), 3);
    // Each append selects the new item without raising onImageSelect, so after three the selection
    // is 2.
    EXPECT_EQ(view.ListSelected(), 2);
    EXPECT_EQ(view.ListFileName(1), "C:\\img\\1.jpg");
    // Positions past either end give an empty name rather than failing.
    EXPECT_EQ(view.ListFileName(3), "");
    EXPECT_EQ(view.ListFileName(-1), "");
    view.ListSelect(0);
    // ListSelect from code raises no event, while UserSelect raises one.
    EXPECT_EQ(events, 0);
    view.UserSelect(1);
    EXPECT_EQ(events, 1);
    EXPECT_EQ(view.ListSelected(), 1);
}

TEST_F(ThumbnailViewTest, SelectionFollowsRemovals) {
    struct Case {
        int selected, removed, expected;
    } cases[] = {
        {2, 0, 1},  // an item before the selection: one down
        {2, 2, 2},  // the selected item: the one taking its place
        {4, 4, 3},  // the selected last item: the new last item
        {1, 3, 1},  // an item after the selection: unchanged
    };
    for (const Case& c : cases) {
        // The same view is reused for every case, so the list is cleared and refilled each time.
        view.ListClear();
        Fill(5);
        view.ListSelect(c.selected);
        view.ListDelete(c.removed);
        EXPECT_EQ(view.ListSelected(), c.expected) << c.selected << " " << c.removed;
    }
    view.ListClear();
    Fill(1);
    view.ListDelete(0);
    // Deleting the only item leaves no selection.
    EXPECT_EQ(view.ListSelected(), -1);
}

TEST_F(ThumbnailViewTest, ThumbnailsFollowTheirItemsAndFailuresAreLeftToTheOwner) {
    Fill(3);
    // Serials are taken before any deletion because they identify items whatever their positions
    // become.
    const uint64_t second = view.ItemAt(1).serial;
    const uint64_t third = view.ItemAt(2).serial;
    std::vector<int> failed;
    view.onThumbnailFailed = [&](int position) { failed.push_back(position); };
    view.SetThumbnail(third, MakeThumbnail(150, 100, 7));
    // The failure is reported by the item's current position, 1, and the item is left in the list.
    view.ThumbnailFailed(second);
    EXPECT_EQ(failed, std::vector<int>{1});
    EXPECT_EQ(view.ListCount(), 3);  // the owner removes it, with everything a removal does

    view.ListDelete(1);
    ASSERT_NE(view.ThumbnailFor(1), nullptr);
    // The third item has moved up to position 1, and its thumbnail followed it: 150 times 10 gives
    // 1500.
    EXPECT_EQ(view.ListSourceWidth(1), 1500);
    EXPECT_EQ(view.ListBitsPerPixel(1), 24);
    // An item with no thumbnail reports 0 bits per pixel.
    EXPECT_EQ(view.ListBitsPerPixel(0), 0);
    // A thumbnail or a failure arriving for an item removed meanwhile is dropped.
    view.ThumbnailFailed(second);
    EXPECT_EQ(failed.size(), 1u);
    view.ListDelete(1);
    // The third item was deleted just above, so its thumbnail is ignored and the count stays at 1.
    view.SetThumbnail(third, MakeThumbnail(10, 10, 1));
    EXPECT_EQ(view.ListCount(), 1);
}

TEST_F(ThumbnailViewTest, PaintLocksNest) {
    struct CountingPeer : ControlPeer {
        int repaints = 0;
        void Changed(Control&, Aspect) override { ++repaints; }
    } peer;
    view.AttachPeer(&peer);
    // Two nested locks cover ten appends. Only the outermost unlock repaints, and it does so once.
    view.ListLockPaint();
    view.ListLockPaint();
    Fill(10);
    view.ListUnlockPaint();
    EXPECT_EQ(peer.repaints, 0);
    view.ListUnlockPaint();
    EXPECT_EQ(peer.repaints, 1);
    // The peer is local to the test body while the view is a fixture member destroyed later, so
    // detaching keeps the view from holding a dangling pointer.
    view.AttachPeer(nullptr);
}

TEST_F(ThumbnailViewTest, ItemsUnderPointsAndScrolling) {
    view.SetBounds({0, 0, 500, 600});  // three columns
    Fill(10);
    EXPECT_EQ(view.Columns(), 3);
    EXPECT_EQ(view.ListItemAt(10, 10), 0);
    // x 170 falls in the second column and y 180 in the second row, giving items 1 and 3. x 495
    // lies past the third column, so it hits nothing.
    EXPECT_EQ(view.ListItemAt(170, 10), 1);
    EXPECT_EQ(view.ListItemAt(10, 180), 3);
    EXPECT_EQ(view.ListItemAt(495, 10), -1);
    view.ListScrollTo(7);
    // Item 7 is in row 7 / 3 = 2, which becomes the top row. The top-left cell then shows item 6,
    // the next row item 9, and (170, 180) would be item 10, which does not exist.
    EXPECT_EQ(view.TopRow(), 2);
    EXPECT_EQ(view.ListItemAt(10, 10), 6);
    EXPECT_EQ(view.ListItemAt(10, 180), 9);
    EXPECT_EQ(view.ListItemAt(170, 180), -1);
}

TEST_F(ThumbnailViewTest, ListFileModelRoundTrip) {
    Fill(3);
    view.ListSetBottomCaption(0, "0.jpg");
    view.ListSetInfoCaption(2, "1500 x 1000 x 24 - 2", ThumbnailView::kInfoYellow);
    view.ListSetFileName(1, "C:\\képek\\日本.jpg");
    view.SetThumbnail(view.ItemAt(2).serial, MakeThumbnail(150, 100, 9));
    // Only item 2 has a thumbnail, so the file holds one thumbnail. That item refers to it at
    // index 0, and the others hold -1.
    const auto list = view.ToListFile();
    ASSERT_EQ(list.items.size(), 3u);
    ASSERT_EQ(list.thumbnails.size(), 1u);
    EXPECT_EQ(list.items[0].thumbnailIndex, -1);
    EXPECT_EQ(list.items[2].thumbnailIndex, 0);
    EXPECT_EQ(list.items[2].info.background, ThumbnailView::kInfoYellow);

    ThumbnailView copy("iemv1", ControlKind::ThumbnailView);
    copy.FromListFile(list);
    EXPECT_EQ(copy.ListCount(), 3);
    // The loaded copy restores items, captions and thumbnails but leaves no item selected.
    EXPECT_EQ(copy.ListSelected(), -1);
    EXPECT_EQ(copy.ListFileName(1), "C:\\képek\\日本.jpg");
    EXPECT_EQ(copy.ItemAt(0).bottomCaption, "0.jpg");
    // 100 times 10 gives 1000, carried through the file.
    EXPECT_EQ(copy.ListSourceHeight(2), 1000);
    ASSERT_NE(copy.ThumbnailFor(2), nullptr);
    EXPECT_EQ(copy.ThumbnailFor(2)->rows, MakeThumbnail(150, 100, 9).rows);
}

TEST_F(ThumbnailViewTest, TheListFileDescribesTheGridAndCaptionsAsDrawn) {
    Fill(2);
    view.ListSetBottomCaption(1, "1.jpg");
    view.ListSetInfoCaption(1, "1500 x 1000 x 24 - 1", ThumbnailView::kInfoYellow);
    const auto list = view.ToListFile();
    EXPECT_EQ(list.topBand, 0);
    EXPECT_EQ(list.bottomBand, ThumbnailView::kCaptionBand);
    // A drawn info caption sits on a filled yellow band; the file name is
    // drawn straight onto the page.
    EXPECT_EQ(list.items[1].info.transparent, 0);
    EXPECT_EQ(list.items[1].info.background, ThumbnailView::kInfoYellow);
    EXPECT_EQ(list.items[1].bottom.transparent, 1);
    EXPECT_EQ(list.items[0].info.transparent, 1) << "never drawn: the view's default";
}

TEST(ThumbnailStore, KeepsTwentyReadyAndPacksTheRest) {
    ThumbnailStore store;
    for (uint64_t serial = 1; serial <= 50; ++serial) store.Put(serial, MakeThumbnail(150, 113, uint8_t(serial)));
    // Of 50 thumbnails, 20 stay ready and the other 30 are packed into backing bytes.
    EXPECT_EQ(store.ReadyCount(), 20u);
    EXPECT_GT(store.BackingBytes(), 0u);
    const Thumbnail* first = store.Get(1);  // from the backing store
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->rows, MakeThumbnail(150, 113, 1).rows);
    EXPECT_EQ(first->sourceWidth, 1500);
    // Fetching a packed thumbnail still leaves 20 ready.
    EXPECT_EQ(store.ReadyCount(), 20u);
    size_t visited = 0;
    // ForEach visits ready and packed thumbnails alike, all 50.
    store.ForEach([&](uint64_t, const Thumbnail&) { ++visited; });
    EXPECT_EQ(visited, 50u);
    store.Erase(1);
    EXPECT_EQ(store.Get(1), nullptr);
}

TEST(ThumbnailStore, DropsTheOldestWhenTheBackingStoreIsFull) {
    ThumbnailStore store(2, 1);  // room for nothing packed
    // Of five puts, the oldest, serial 1, is gone and the newest, serial 5, is kept, with nothing
    // left packed.
    for (uint64_t serial = 1; serial <= 5; ++serial) store.Put(serial, MakeThumbnail(20, 20, uint8_t(serial)));
    EXPECT_EQ(store.Get(1), nullptr);
    EXPECT_NE(store.Get(5), nullptr);
    EXPECT_EQ(store.BackingBytes(), 0u);
}

}  // namespace
}  // namespace rotapix::ui
