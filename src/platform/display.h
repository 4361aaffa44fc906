#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/geometry/aero_colour.h"
#include "core/geometry/monitors.h"
#include "core/geometry/placement.h"

namespace rotapix::platform {

// Monitors, the system's version and the desktop composition colour.
class Display {
public:
    virtual ~Display() = default;

    // The system's monitor list, in its order.
    virtual std::vector<core::geometry::MonitorInfo> Monitors() = 0;
    // The name of the monitor attached to display device `index`; empty when
    // there is none or the device is a mirroring driver.
    virtual std::string MonitorDisplayName(int index) = 0;
    // Width and height of the primary screen.
    virtual core::geometry::PixelSize PrimaryScreenSize() = 0;

    // The NT platform with a major version above 5.
    virtual bool IsVistaOrLater() = 0;
    virtual bool IsCompositionEnabled() = 0;
    // Nothing when the colourisation entries are not there.
    virtual std::optional<core::geometry::ColourisationParams> ReadColourisation() = 0;
    virtual void WriteColourisation(const core::geometry::ColourisationParams& params) = 0;
};

}  // namespace rotapix::platform
