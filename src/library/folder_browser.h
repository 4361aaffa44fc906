#pragma once

#include <string>
#include <vector>

#include "platform/folders.h"
#include "ui/choice_controls.h"
#include "ui/folder_list.h"

namespace rotapix::library {

// The folder browser of the images page: the drive list `dcb1`, the folder
// list `dlb1` and the file list `flb1` with the mask "*.jpg", linked so that
// a drive or folder chosen in one shows in the others. The folder to add is
// the folder open in `dlb1`. It opens on the process's current folder.
struct FolderBrowserControls {
    ui::ListControl& dcb1;
    ui::FolderList& dlb1;
    ui::ListControl& flb1;
};

class FolderBrowser {
public:
    FolderBrowser(const FolderBrowserControls& controls, platform::Folders& folders);

    // The folder open in `dlb1`, ending with "\".
    const std::string& Directory() const { return directory_; }
    void OpenFolder(const std::string& folder);

    // A drive chosen in `dcb1`: its root opens.
    void dcb1Change(ui::Control& sender);
    // An entry of `dlb1` opened (double click): that folder opens.
    void dlb1Open(ui::Control& sender);

private:
    void ShowDrives();

    FolderBrowserControls controls_;
    platform::Folders& folders_;
    std::string directory_;
    // The folders from the drive down to the open one ("C:\", "Pics\", ...),
    // and the subfolders shown below it.
    std::vector<std::string> path_;
    std::vector<std::string> subfolders_;
};

}  // namespace rotapix::library
