#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace rotapix::platform {

struct FolderEntry {
    std::string name;
    bool isFolder = false;
    bool hidden = false;
    bool system = false;
};

// A folder itself, whatever path leads to it: the same folder reached
// through a link or a junction has the same identity.
struct FolderIdentity {
    uint64_t volume = 0;
    uint64_t index = 0;
    friend bool operator<(const FolderIdentity& a, const FolderIdentity& b) {
        return a.volume != b.volume ? a.volume < b.volume : a.index < b.index;
    }
};

// Folders by UTF-8 path ending with "\": the drives, the process's current
// folder, and what a folder holds.
class Folders {
public:
    virtual ~Folders() = default;

    // The roots of the drives: "C:\", "D:\" and so on.
    virtual std::vector<std::string> Drives() = 0;
    // The process's current folder, ending with "\".
    virtual std::string CurrentFolder() = 0;
    // Files and folders in the folder, in the order the file system lists
    // them, without "." and "..". Empty when the folder cannot be listed.
    virtual std::vector<FolderEntry> List(const std::string& folder) = 0;
    // Nothing when the system cannot tell.
    virtual std::optional<FolderIdentity> Identity(const std::string& folder) = 0;
};

}  // namespace rotapix::platform
