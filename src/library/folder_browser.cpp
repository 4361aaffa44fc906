/*
 * Keeps the drive list, folder list and JPG file list in step with one open folder. OpenFolder is
 * the one method that changes this state. It splits the folder into steps from the drive down and
 * lists the visible subfolders and JPG files, sorted without regard to case. It then fills the
 * folder list with the steps indented by level and the subfolders one level deeper, and selects
 * the matching drive. The two handlers rebuild a folder path from the drive list, or from the
 * stored steps and subfolders, and reopen it.
 */
#include "library/folder_browser.h"

#include <algorithm>

#include "core/folder_paths.h"
#include "core/text.h"

namespace rotapix::library {
namespace {

// "C:\Pics\2012\" is "C:\", "Pics\", "2012\".
std::vector<std::string> PathSteps(const std::string& folder) {
    std::vector<std::string> steps;
    size_t begin = 0;
    while (begin < folder.size()) {
        const size_t end = folder.find('\\', begin);
        // Text after the last backslash forms no step.
        if (end == std::string::npos) break;
        steps.push_back(folder.substr(begin, end + 1 - begin));
        begin = end + 1;
    }
    return steps;
}

bool LessIgnoringCase(const std::string& a, const std::string& b) {
    return core::ToLowerAscii(a) < core::ToLowerAscii(b);
}

std::string DriveOf(const std::string& folder) {
    // The part up to and including the first backslash, lower-cased: "C:\Pics\" gives "c:\". With
    // no backslash, npos + 1 wraps to 0 and gives an empty string.
    return core::ToLowerAscii(folder.substr(0, folder.find('\\') + 1));
}

}  // namespace

FolderBrowser::FolderBrowser(const FolderBrowserControls& controls, platform::Folders& folders)
    : controls_(controls), folders_(folders) {
    ShowDrives();
    OpenFolder(folders_.CurrentFolder());
}

void FolderBrowser::ShowDrives() {
    std::vector<std::string> items;
    // Shown without the root backslash: "C:\" shows as "C:".
    for (const std::string& drive : folders_.Drives()) items.push_back(drive.substr(0, drive.find('\\')));
    controls_.dcb1.SetItems(std::move(items));
}

void FolderBrowser::OpenFolder(const std::string& folder) {
    directory_ = core::WithTrailingBackslash(folder);
    path_ = PathSteps(directory_);
    subfolders_.clear();
    std::vector<std::string> files;
    for (const platform::FolderEntry& entry : folders_.List(directory_)) {
        // Hidden and system entries are skipped, as are folders whose names start with '.'.
        if (entry.hidden || entry.system) continue;
        if (entry.isFolder && !entry.name.empty() && entry.name.front() != '.')
            subfolders_.push_back(entry.name);
        else if (!entry.isFolder && core::IsJpgName(entry.name))
            files.push_back(entry.name);
    }
    std::sort(subfolders_.begin(), subfolders_.end(), LessIgnoringCase);
    std::sort(files.begin(), files.end(), LessIgnoringCase);

    std::vector<ui::FolderList::Entry> entries;
    for (size_t level = 0; level < path_.size(); ++level) {
        const std::string& step = path_[level];
        // The drive step keeps its backslash ("C:\"), deeper steps lose it ("Pics"); the level
        // sets the indent.
        entries.push_back({level == 0 ? step : step.substr(0, step.size() - 1), static_cast<int>(level)});
    }
    for (const std::string& name : subfolders_) entries.push_back({name, static_cast<int>(path_.size())});
    // The open folder, the last step, is selected; its subfolders sit one level below it.
    controls_.dlb1.SetEntries(entries, static_cast<int>(path_.size()) - 1);
    controls_.flb1.SetItems(std::move(files));

    const auto drives = folders_.Drives();
    // Drives are compared by their lower-cased root, so a folder in another case still selects its
    // drive; no match clears the selection.
    const auto drive = std::find_if(drives.begin(), drives.end(),
                                    [&](const std::string& root) { return DriveOf(root) == DriveOf(directory_); });
    controls_.dcb1.SetItemIndex(drive == drives.end() ? -1 : static_cast<int>(drive - drives.begin()));
}

void FolderBrowser::dcb1Change(ui::Control&) {
    const auto drives = folders_.Drives();
    const int index = controls_.dcb1.ItemIndex();
    // An index outside the current drive list, such as -1 for no choice, does nothing.
    if (index >= 0 && index < static_cast<int>(drives.size())) OpenFolder(drives[static_cast<size_t>(index)]);
}

void FolderBrowser::dlb1Open(ui::Control&) {
    const int index = controls_.dlb1.ItemIndex();
    if (index < 0) return;
    // Entries below path_.size() are the steps, and joining steps 0..index gives that folder: with
    // "C:\", "Pics\", "2012\", index 1 opens "C:\Pics\".
    if (index < static_cast<int>(path_.size())) {
        std::string folder;
        for (int level = 0; level <= index; ++level) folder += path_[static_cast<size_t>(level)];
        OpenFolder(folder);
    } else if (const size_t below = static_cast<size_t>(index) - path_.size(); below < subfolders_.size()) {
        OpenFolder(directory_ + subfolders_[below] + "\\");
    }
}

}  // namespace rotapix::library
