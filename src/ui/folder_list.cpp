/*
 * Fills the inherited list with folder names while keeping each entry's level and the open
 * folder's index beside it, and runs onOpen after selecting an opened entry.
 */
#include "ui/folder_list.h"

namespace rotapix::ui {

void FolderList::SetEntries(const std::vector<Entry>& entries, int openIndex) {
    std::vector<std::string> names;
    levels_.clear();
    for (const Entry& entry : entries) {
        names.push_back(entry.name);
        levels_.push_back(entry.level);
    }
    openIndex_ = openIndex;
    SetItems(std::move(names));
    SetItemIndex(openIndex);
}

void FolderList::UserOpen(int index) {
    if (index < 0 || index >= static_cast<int>(Items().size())) return;
    SetItemIndex(index);
    if (onOpen) onOpen(*this);
}

}  // namespace rotapix::ui
