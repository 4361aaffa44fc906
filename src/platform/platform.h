#pragma once

#include "platform/application.h"
#include "platform/clock.h"
#include "platform/dialogs.h"
#include "platform/file_system.h"
#include "platform/locale.h"
#include "platform/program_info.h"

namespace rotapix::platform {

// The services a window reaches the system through: the real ones in the
// program, in-memory fakes in the tests.
struct Platform {
    Application& application;
    FileSystem& files;
    Locale& locale;
    Clock& clock;
    Dialogs& dialogs;
    ProgramInfo& program;
};

}  // namespace rotapix::platform
