#pragma once

#include <vector>

#include "core/imaging/average_colour.h"
#include "core/imaging/image.h"
#include "core/multimonitor/virtual_screen.h"

namespace rotapix::core::multimonitor {

// The virtual-screen bitmap of a layout: a 24-bit image of the layout's size
// filled with `fill`, each piece copied from its monitor's image (by monitor
// index; a grey image turns into grey BGR). Raises imaging::ImageError when
// the bitmap is over the pixel limit or memory is short, and BadRequest
// when a piece reaches outside its image or names an image not given.
imaging::Image ComposeVirtualScreen(const VirtualScreenLayout& layout,
                                    const std::vector<const imaging::Image*>& monitorImages, imaging::Rgb fill);

// The same a monitor at a time, so that only one monitor's image need be
// held beside the bitmap: the bitmap filled, then each monitor's pieces
// drawn from its image. ImageError as above; a monitor's pieces are all
// checked before any is drawn.
imaging::Image BlankVirtualScreen(geometry::PixelSize size, imaging::Rgb fill);
void DrawMonitorPieces(imaging::Image& bitmap, const VirtualScreenLayout& layout, int monitor,
                       const imaging::Image& image);

}  // namespace rotapix::core::multimonitor
