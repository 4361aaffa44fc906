#pragma once

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "base/ui_language.h"
#include "library/folder_browser.h"
#include "library/folder_table.h"
#include "library/image_list.h"
#include "library/scan_lock.h"
#include "platform/application.h"
#include "platform/dialogs.h"
#include "platform/folders.h"
#include "ui/control.h"

namespace rotapix::library {

// Adding a folder: the add button `Hozzaad` scans the folder open in the
// browser and its subfolders for JPEG files, records the folder in the
// folder table with the number found and appends the files to the list.
// Window messages are handled once per folder scanned and every 100 files
// appended, so the window stays responsive; the scan holds the ScanLock
// meanwhile. The files join the list, and the list is saved, before the
// table is: a table that cannot be written costs no file.
struct FolderScanControls {
    // The cause of the selection step after a first folder, as at start-up.
    ui::Control& mainWindow;
};

class FolderScan {
public:
    static constexpr const char* kMask = "*.jpg";

    FolderScan(const FolderScanControls& controls, FolderBrowser& browser, FolderTable& table, ImageList& list,
               ScanLock& lock, platform::Folders& folders, platform::Application& application,
               platform::Dialogs& dialogs, const base::UiLanguage& language);

    // Refused while another scan runs.
    void HozzaadClick(ui::Control& sender);
    // The add command's steps for a folder of the table (ending with "\"):
    // no duplicate check, and its row, looked up by the folder once the scan
    // is done, gets the count found. The selection step gets `sender`. The
    // caller holds the ScanLock.
    void RereadFolder(const std::string& folder, ui::Control& sender);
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
    // Scans the folder, appends the files and saves the list, then records
    // the count (in the folder's row when it is `listed`, else as a new row
    // when files were found) and saves the table.
    void AddFolder(const std::string& folder, bool listed, ui::Control& sender, ui::Control& selectionSender);
    void AppendFound();

    FolderScanControls controls_;
    FolderBrowser& browser_;
    FolderTable& table_;
    ImageList& list_;
    ScanLock& lock_;
    platform::Folders& folders_;
    platform::Application& application_;
    platform::Dialogs& dialogs_;
    const base::UiLanguage& language_;

    std::vector<std::string> found_;
    int foundCount_ = 0;
};

}  // namespace rotapix::library
