/*
 * Adds a folder's JPG files, including those in all folders below it, to the image list and
 * records the count in the folder table. HozzaadClick takes the scan lock, refuses a folder
 * already listed and calls AddFolder; RereadFolder calls it for a listed folder without those
 * checks. AddFolder clears the found names, walks the tree with ScanFile, appends the names to the
 * list, saves it and runs the selection and added callbacks when set. It then updates the table: a
 * listed folder gets its new count and the total is recomputed, while a new folder is recorded
 * only if it held files.
 */
#include "library/folder_scan.h"

#include <algorithm>

#include "core/folder_paths.h"
#include "core/text.h"

namespace rotapix::library {

FolderScan::FolderScan(const FolderScanControls& controls, FolderBrowser& browser, FolderTable& table, ImageList& list,
                       ScanLock& lock, platform::Folders& folders, platform::Application& application,
                       platform::Dialogs& dialogs, const base::UiLanguage& language)
    : controls_(controls),
      browser_(browser),
      table_(table),
      list_(list),
      lock_(lock),
      folders_(folders),
      application_(application),
      dialogs_(dialogs),
      language_(language) {}

void FolderScan::ClearFound() {
    found_.clear();
    foundCount_ = 0;
}

void FolderScan::ScanFile(const std::string& pattern) {
    // Depth first with a stack of its own rather than the call stack: long
    // paths nest deeper than a thread's stack would like.
    std::vector<std::string> pending{pattern.substr(0, pattern.rfind('\\') + 1)};
    std::set<platform::FolderIdentity> scanned;
    while (!pending.empty()) {
        const std::string folder = std::move(pending.back());
        pending.pop_back();
        // A link back up the tree (or to a folder scanned already) is passed by.
        if (const auto identity = folders_.Identity(folder); identity && !scanned.insert(*identity).second) continue;
        const std::vector<platform::FolderEntry> entries = folders_.List(folder);
        const std::string caption = " - " + core::LiteralValueText(folder);
        for (const platform::FolderEntry& entry : entries) {
            // Hidden files are still taken here, unlike hidden folders below.
            if (entry.isFolder || entry.system || !core::IsJpgName(entry.name)) continue;
            found_.push_back(folder + entry.name);
            ++foundCount_;
            // The status shows the running count and the folder for each file found.
            list_.ShowStatus(std::to_string(foundCount_) + caption);
        }
        // Messages are handled once per folder, between its files and its subfolders.
        application_.ProcessMessages();
        const size_t firstChild = pending.size();
        for (const platform::FolderEntry& entry : entries)
            if (entry.isFolder && !entry.hidden && !entry.system && !entry.name.empty() && entry.name.front() != '.')
                pending.push_back(folder + entry.name + "\\");
        // Children are pushed in listing order and then reversed, so the first is popped first and
        // the walk is depth first in listing order.
        std::reverse(pending.begin() + static_cast<std::ptrdiff_t>(firstChild), pending.end());
    }
}

void FolderScan::AppendFound() {
    list_.Append(found_);
}

void FolderScan::ShowSearching() {
    list_.ShowStatus(language_.CatalogueText("IDS_10"));
    list_.ShowStatusPosition(0);
}

void FolderScan::HozzaadClick(ui::Control& sender) {
    const auto scanning = lock_.Take();
    // A click while the lock can't be taken does nothing.
    if (!scanning) return;
    const bool hadItems = list_.Count() > 0;
    ShowSearching();
    // The listed check uses the trailing-backslash form, the same form AddFolder records.
    const std::string folder = core::WithTrailingBackslash(browser_.Directory());
    if (table_.HasFolders() && table_.IsListed(folder)) {
        dialogs_.ShowMessage(language_.CatalogueText("IDS_29"), language_.CatalogueText("Warning"),
                             platform::MessageIcon::Warning, platform::MessageButtons::Ok);
        return;
    }
    // If the list was empty before the add, the selection step gets the main window as sender
    // instead of the button.
    AddFolder(folder, false, sender, hadItems ? sender : controls_.mainWindow);
}

void FolderScan::RereadFolder(const std::string& folder, ui::Control& sender) {
    ShowSearching();
    AddFolder(folder, true, sender, sender);
}

void FolderScan::AddFolder(const std::string& folder, bool listed, ui::Control& sender, ui::Control& selectionSender) {
    ClearFound();
    ScanFile(folder + kMask);
    // The count is taken before the names are handed on; it stays set until the next ClearFound.
    const int found = foundCount_;
    AppendFound();
    found_.clear();
    list_.MentesClick(sender);
    if (onSelectionStep) onSelectionStep(selectionSender);
    if (listed) {
        table_.SetFolderCount(folder, found);
        table_.RecomputeTotal();
    } else if (found > 0) {
        table_.RecordFolder(folder, found);
    }
    if (onFolderAdded) onFolderAdded();
}

}  // namespace rotapix::library
