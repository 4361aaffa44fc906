#pragma once

#include <string>
#include <vector>

#include "platform/application.h"
#include "ui/thumbnail_view.h"
#include "ui/value_controls.h"

namespace rotapix::library {

// Appends files to the thumbnail view with painting locked (unlocked again
// also when an error ends it), the file name as caption, progress in `pb1`
// and messages handled every 100 files.
void AppendFiles(ui::ThumbnailView& iemv1, ui::ProgressBar& pb1, platform::Application& application,
                 const std::vector<std::string>& files);

}  // namespace rotapix::library
