#pragma once

#include <functional>
#include <memory>
#include <string>

namespace rotapix::platform {

// One watched folder. Releasing it stops its watching and waits for its
// worker to end; nothing is reported after that.
class FolderMonitor {
public:
    virtual ~FolderMonitor() = default;
};

// Watching folders for new files.
class FolderMonitors {
public:
    virtual ~FolderMonitors() = default;

    virtual bool FolderExists(const std::string& folder) = 0;
    // Watches the folder (ending with "\") and its whole subtree for file
    // names that appear: created, copied or moved in. Renamed, changed and
    // deleted files are not reported. Each name, relative to the folder,
    // reaches `onAppeared` on the user-interface thread. Throws
    // core::AppError with the system's text when the folder cannot be
    // watched.
    virtual std::unique_ptr<FolderMonitor> Watch(const std::string& folder,
                                                 std::function<void(const std::string& name)> onAppeared) = 0;
};

}  // namespace rotapix::platform
