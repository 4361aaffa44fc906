#pragma once

#include <optional>

#include "core/geometry/anchor.h"
#include "core/geometry/placement.h"

namespace rotapix::core::geometry {

// Where a picture of `picture` size shows in a control of `control` size
// that fits it with its aspect ratio kept, in the control's client pixels,
// the way the taskbar thumbnail crops it: the side that fills runs the whole
// length, the other is centred one pixel in and one pixel short. Nothing
// when either size has no area.
std::optional<ScreenRect> ShownPictureRect(PixelSize control, PixelSize picture);

// The size of a thumbnail of `shown` within the size the taskbar asks for:
// one side as asked, the other in the picture's proportions. Nothing when
// either has no area, or the other side rounds to nothing.
std::optional<PixelSize> FitThumbnail(PixelSize shown, PixelSize requested);

}  // namespace rotapix::core::geometry
