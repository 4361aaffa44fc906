#pragma once

#include <optional>
#include <string>

#include "core/transitions/effect_settings.h"

namespace rotapix::platform {

// Where the overlay covers the desktop: desktop coordinates, top 0.
struct OverlayPlacement {
    int left = 0;
    int width = 0;
    int height = 0;
};

// The animated picture drawn over the desktop during a wallpaper change:
// below every top-level window, above the wallpaper. One change uses it as
// Begin, Prepare, ShowNew, (the wallpaper call), Run, End.
class TransitionOverlay {
public:
    virtual ~TransitionOverlay() = default;

    // Builds the overlay showing the bitmap at `oldBitmap`, centred at its
    // natural size; a missing or unreadable file leaves it empty.
    virtual void Begin(const OverlayPlacement& placement, const std::string& oldBitmap, bool loadOld) = 0;
    // Takes the overlay's current look as the first frame of the effect.
    virtual void Prepare(const core::transitions::EffectSettings& effect) = 0;
    // Loads the new bitmap as the overlay's picture; throws when it cannot.
    virtual void ShowNew(const std::string& newBitmap) = 0;
    // Animates from the prepared frame to the picture; returns when done.
    virtual void Run() = 0;
    // Hides and removes the overlay.
    virtual void End() = 0;
};

}  // namespace rotapix::platform
