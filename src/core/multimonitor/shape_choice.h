#pragma once

#include <vector>

#include "core/geometry/placement.h"

namespace rotapix::core::multimonitor {

enum class Orientation { Landscape, Portrait };

// Portrait: taller than wide. A square monitor counts as landscape.
Orientation MonitorOrientation(geometry::PixelSize monitor);

// A landscape image (wider than tall) suits landscape monitors, a portrait
// one portrait monitors. A square image suits both, as it loses as much to
// either. So does an image of unknown size (a zero width or height: its JPEG
// test has not run or failed), so a broken file still comes up in its turn
// and the change removes it as it removes any broken file.
bool Suits(geometry::PixelSize image, Orientation monitor);

// Where the landscape and the portrait monitors have got to in the play
// order: the order position each scans from at the next step. One place per
// orientation, so that each kind of monitor goes through the whole order
// without skipping an image of its shape or showing one twice in a row,
// however the shapes are mixed in the list.
struct OrderCursors {
    int landscape = 0;
    int portrait = 0;

    int& operator[](Orientation o) { return o == Orientation::Landscape ? landscape : portrait; }
    int operator[](Orientation o) const { return o == Orientation::Landscape ? landscape : portrait; }
    friend bool operator==(const OrderCursors& a, const OrderCursors& b) {
        return a.landscape == b.landscape && a.portrait == b.portrait;
    }
};

struct MonitorPick {
    int orderPosition = -1;  // place in the play order; −1 for an empty order
    int image = -1;          // the order's entry there: an image-list position
    bool shapeMatched = false;

    friend bool operator==(const MonitorPick& a, const MonitorPick& b) {
        return a.orderPosition == b.orderPosition && a.image == b.image && a.shapeMatched == b.shapeMatched;
    }
};

// One step of the selection for every monitor: what each gets and where the
// cursors stand before and after.
struct StepPlan {
    OrderCursors before;
    OrderCursors after;
    std::vector<MonitorPick> picks;  // one per monitor, in the order the monitors were given
    // The place the first monitor was given whatever its shape ("this image
    // the next"); −1 when it chose as usual.
    int leadPlace = -1;
    // The first monitor has been through the order: its cursor stood at the
    // end, or its scan had to wrap round past the end to find its image.
    bool leadPassedEnd = false;
};

// The next image for each monitor. `order` is the play order in use
// (sequential or shuffled) as image-list positions; `imageSizes` the sizes
// from the JPEG test by image-list position (missing or zero: unknown);
// `monitors` the monitor sizes with the monitor that leads (the one the
// preview and the transition follow) first: the first monitor always gets
// the image at its cursor when that image suits it.
//
// The monitors are served in the order given. Each scans the play order
// from its orientation's cursor, wrapping round the whole list, and takes
// the first image that suits its shape and that no monitor took at this
// step; failing that, the first image not taken of any shape. A monitor of
// a shape that nothing in the list suits uses the other orientation's
// cursor, so all monitors then walk the list together. Only when every
// image of the order is taken (a list shorter than the monitor count) do
// images come round again, each monitor taking the first that suits it from
// its cursor. After each pick the cursor moves one past it, to the order's
// length after its last place, so that the end of the order is told from
// its start. A cursor outside the order starts again from 0.
//
// `leadPlace`, when inside the order, is the first monitor's pick whatever
// its shape; its cursor moves past it as after any pick.
StepPlan PlanStep(const std::vector<int>& order, const std::vector<geometry::PixelSize>& imageSizes,
                  const std::vector<geometry::PixelSize>& monitors, OrderCursors from, int leadPlace = -1);

}  // namespace rotapix::core::multimonitor
