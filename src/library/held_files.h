#pragma once

#include <string>

#include "base/ui_language.h"
#include "platform/dialogs.h"

namespace rotapix::library {

// "lista.bin" and "listak.bin" describe one collection, so they change
// together or not at all. One that is there at start but cannot be read
// (another program holds it, its drive is unavailable) is the user's all
// the same: in that run neither file is written or deleted, and the next
// start reads both again.
class HeldFiles {
public:
    HeldFiles(platform::Dialogs& dialogs, const base::UiLanguage& language) : dialogs_(dialogs), language_(language) {}

    // The file could not be read at start: the user is told with the
    // catalogue message `messageId` and its path.
    void Hold(const std::string& path, const char* messageId);
    // Asked before either file is written or deleted. False while a file is
    // held; the first time, the user is told that the change is not kept.
    bool MayChange();

private:
    platform::Dialogs& dialogs_;
    const base::UiLanguage& language_;
    std::string held_;  // the first file held
    bool told_ = false;
};

}  // namespace rotapix::library
