#pragma once

#include "core/geometry/placement.h"
#include "core/imaging/image.h"

namespace rotapix::core::multimonitor {

// What the shell makes of a monitor's own wallpaper under the placement
// styles it applies itself, made here for the one bitmap over the virtual
// screen, where the image is placed centred on its monitor: tiled (style 1)
// gives the monitor's size covered with copies from its top-left, stretched
// (style 2) the image resampled to the monitor's size with `filter` (an item
// of `org3`). Any other style keeps the image, centred as it is (the
// pre-scaled styles cover their monitor already). ImageError as Resample and
// AllocateImage; BadRequest for an unknown filter.
imaging::Image PlaceOnMonitor(imaging::Image image, int style, geometry::PixelSize monitor, int filter,
                              int workers = 0);

}  // namespace rotapix::core::multimonitor
