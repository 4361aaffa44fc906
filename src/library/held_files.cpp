/*
 * Keeps the first file that could not be read and, from then on, refuses every change, telling the
 * user only once.
 */
#include "library/held_files.h"

namespace rotapix::library {

void HeldFiles::Hold(const std::string& path, const char* messageId) {
    // Later holds keep the first path, but each still shows its own message.
    if (held_.empty()) held_ = path;
    dialogs_.ShowMessage(language_.CatalogueText(messageId) + "\n" + path, "Rotapix", platform::MessageIcon::Warning,
                         platform::MessageButtons::Ok);
}

bool HeldFiles::MayChange() {
    if (held_.empty()) return true;
    if (!told_) {
        told_ = true;
        dialogs_.ShowMessage(language_.CatalogueText("MSG_CHANGES_NOT_KEPT") + "\n" + held_, "Rotapix",
                             platform::MessageIcon::Warning, platform::MessageButtons::Ok);
    }
    return false;
}

}  // namespace rotapix::library
