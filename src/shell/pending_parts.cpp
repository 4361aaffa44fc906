// Steps of the start-up that belong to parts of the program not built yet.
// Each does nothing for now and is the one place to fill in.

#include "shell/main_window.h"

namespace rotapix::shell {

// The resource panel's timer.
void TRotapix1::StartResourceTimer() {}

}  // namespace rotapix::shell
