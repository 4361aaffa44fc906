#pragma once

#include <vector>

#include "ui/control_spec.h"

namespace rotapix::companion {

// The companion window's controls as designed, top to bottom.
const std::vector<ui::ControlSpec>& CompanionControls();

}  // namespace rotapix::companion
