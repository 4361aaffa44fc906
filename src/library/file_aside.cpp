/*
 * Renames a file with a suffix of the tag and the clock's local time, then warns the user. The
 * message shows the new name, or the old path if the rename failed.
 */
#include "library/file_aside.h"

namespace rotapix::library {
namespace {

std::string TwoDigits(int value) {
    // Pads to two digits: 7 gives "07".
    return (value < 10 ? "0" : "") + std::to_string(value);
}

}  // namespace

void KeepFileAside(platform::FileSystem& files, platform::Clock& clock, platform::Dialogs& dialogs,
                   const base::UiLanguage& language, const std::string& path, const char* tag, const char* messageId) {
    const core::LocalDateTime now = clock.Now();
    // Year unpadded, then month and day, a dash, then hour, minute and second, each in two digits.
    const std::string aside = path + "." + tag + "-" + std::to_string(now.year) + TwoDigits(now.month) +
                              TwoDigits(now.day) + "-" + TwoDigits(now.hour) + TwoDigits(now.minute) +
                              TwoDigits(now.second);
    const bool kept = files.RenameFile(path, aside);
    dialogs.ShowMessage(language.CatalogueText(messageId) + "\n" + (kept ? aside : path), "Rotapix",
                        platform::MessageIcon::Warning, platform::MessageButtons::Ok);
}

}  // namespace rotapix::library
