#pragma once

#include <string>

#include "base/ui_language.h"
#include "platform/clock.h"
#include "platform/dialogs.h"
#include "platform/file_system.h"

namespace rotapix::library {

// Moves a damaged or foreign file out of the way of the next save (its
// name gets ".<tag>-<date>-<time>") and tells the user where it went, with
// the catalogue message `messageId`.
void KeepFileAside(platform::FileSystem& files, platform::Clock& clock, platform::Dialogs& dialogs,
                   const base::UiLanguage& language, const std::string& path, const char* tag, const char* messageId);

}  // namespace rotapix::library
