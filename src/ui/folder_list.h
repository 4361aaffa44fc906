#pragma once

#include <string>
#include <vector>

#include "ui/choice_controls.h"

namespace rotapix::ui {

// The folder list of a folder browser: the open folder's path from its
// drive down, one entry a level, then its subfolders a level deeper. The
// items are the entries' names; opening an entry (double click) runs
// onOpen with that entry selected.
class FolderList : public ListControl {
public:
    using ListControl::ListControl;

    struct Entry {
        std::string name;
        int level = 0;
    };
    void SetEntries(const std::vector<Entry>& entries, int openIndex);
    // The indentation level of each item.
    const std::vector<int>& Levels() const { return levels_; }
    // The entry of the open folder.
    int OpenIndex() const { return openIndex_; }

    void UserOpen(int index);
    Handler onOpen;

private:
    std::vector<int> levels_;
    int openIndex_ = -1;
};

}  // namespace rotapix::ui
