#pragma once

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "library/folder_browser.h"
#include "library/folder_table.h"
#include "library/image_list.h"
#include "platform/application.h"
#include "platform/dialogs.h"
#include "platform/folders.h"
#include "shell/base/ui_language.h"
#include "ui/form.h"
#include "ui/thumbnail_view.h"
#include "ui/value_controls.h"

namespace rotapix::library {

// Adding a folder: the add button `Hozzaad` scans the folder open in the
// browser and its subfolders for JPEG files, records the folder in the
// folder table with the number found and appends the files to the list.
// Window messages are handled once per folder scanned and every 100 files
// appended, so the window stays responsive; the add button is disabled
// meanwhile.
class FolderScan {
public:
    static constexpr const char* kMask = "*.jpg";

    FolderScan(ui::Form& form, FolderBrowser& browser, FolderTable& table, ImageList& list, platform::Folders& folders,
               platform::Application& application, platform::Dialogs& dialogs, const shell::UiLanguage& language);

    void HozzaadClick(ui::Control& sender);
    // The add command's steps for the folder open in the browser, which is
    // already in the table's row: no duplicate check, and the row gets the
    // count found. The selection step gets `sender`.
    void RereadFolder(int row, ui::Control& sender);
    // Scans a folder ending with "\" followed by the mask, depth first in
    // the file system's listing order: the matching files of a folder, then
    // its subfolders. Hidden files are taken; system files, hidden and system
    // folders and folders whose name begins with "." are not. Each folder is
    // scanned once, however many links lead to it. Adds to the found files.
    void ScanFile(const std::string& pattern);
    void ClearFound();
    const std::vector<std::string>& FoundFiles() const { return found_; }
    int FoundCount() const { return foundCount_; }

    // The next image is to be chosen again.
    std::function<void(ui::Control& sender)> onSelectionStep;
    // A folder was added: the watched folders may have changed.
    std::function<void()> onFolderAdded;

private:
    void ShowSearching();
    // Scans the folder, records its count (in `row`, or as a new row when
    // files were found and `row` is 0), appends the files and saves.
    void AddFolder(const std::string& folder, int row, ui::Control& sender, ui::Control& selectionSender);
    void AppendFound();

    ui::Control& mainWindow_;
    ui::Button& Hozzaad_;
    ui::ProgressBar& pb1_;
    ui::ThumbnailView& iemv1_;
    FolderBrowser& browser_;
    FolderTable& table_;
    ImageList& list_;
    platform::Folders& folders_;
    platform::Application& application_;
    platform::Dialogs& dialogs_;
    const shell::UiLanguage& language_;

    std::vector<std::string> found_;
    int foundCount_ = 0;
};

}  // namespace rotapix::library
