#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/geometry/anchor.h"
#include "core/geometry/placement.h"

namespace rotapix::platform {

// One button under the thumbnail of the program's taskbar button.
struct ThumbButton {
    int id = 0;
    std::string tip;
    bool tipShown = true;
    bool enabled = true;
    // The thumbnail closes when the button is clicked.
    bool closesThumbnail = false;
    // The picture of the companion window's button of that name; empty: none.
    std::string picture;
};

// The thumbnail the taskbar asked for: the part `source` of the preview
// control's drawing (client pixels), scaled to `size`.
struct IconicThumbnail {
    core::geometry::ScreenRect source;
    core::geometry::PixelSize size;
};

// The picture shown while the user peeks at the program: the main window's
// client area, in negative colours when `negative`, placed at `origin`.
struct LivePreview {
    core::geometry::ScreenPoint origin;
    bool negative = false;
};

// What the taskbar of Windows 7 and later offers a program: buttons under
// its thumbnail, a progress bar on its button, and thumbnail and peek
// pictures of its own. Nothing shows before Activate. Whatever was shown is
// shown again when the taskbar is re-created.
class TaskbarButtons {
public:
    virtual ~TaskbarButtons() = default;

    virtual void Activate() = 0;
    // The buttons, in order; later calls change them in place.
    virtual void SetButtons(const std::vector<ThumbButton>& buttons) = 0;
    // A plain progress bar on the taskbar button.
    virtual void SetProgress(int value, int maximum) = 0;
    // The taskbar drops its thumbnail and peek pictures and asks anew.
    virtual void InvalidatePreviews() = 0;

    std::function<void(int id)> onButtonClick;
    // The largest size the taskbar takes; nothing: no thumbnail of ours.
    std::function<std::optional<IconicThumbnail>(core::geometry::PixelSize maximum)> onNeedThumbnail;
    std::function<std::optional<LivePreview>()> onNeedLivePreview;
};

}  // namespace rotapix::platform
