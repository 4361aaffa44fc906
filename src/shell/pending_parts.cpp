// Steps of the start-up that belong to parts of the program not built yet.
// Each does nothing for now and is the one place to fill in.

#include "shell/main_window.h"

namespace rotapix::shell {

// Watching the listed folders for new images.
void TRotapix1::StartFolderWatching() {}

// The update check at start.
void TRotapix1::CheckForUpdate() {}

}  // namespace rotapix::shell
