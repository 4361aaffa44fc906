#pragma once

#include <windows.h>

#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "platform/folder_monitors.h"
#include "win32/window.h"

namespace rotapix::platform::win32 {

// Folder monitors over ReadDirectoryChangesW, one worker thread each. The
// workers queue what they see and post one message to a message-only window
// of the user-interface thread, which hands the names on; names of a
// monitor released meanwhile are dropped there.
class Win32FolderMonitors : public FolderMonitors, private rotapix::win32::Window {
public:
    bool FolderExists(const std::string& folder) override;
    std::unique_ptr<FolderMonitor> Watch(const std::string& folder,
                                         std::function<void(const std::string& name)> onAppeared) override;

private:
    class Monitor;
    struct Report {
        uint64_t monitor;
        std::string name;
    };
    static constexpr UINT kReports = WM_APP + 0x110;

    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    // From the workers.
    void Queue(uint64_t monitor, std::string name);
    void Forget(uint64_t monitor) { receivers_.erase(monitor); }

    std::mutex mutex_;
    std::vector<Report> reports_;
    bool posted_ = false;
    // User-interface thread only.
    std::map<uint64_t, std::function<void(const std::string&)>> receivers_;
    uint64_t nextId_ = 1;
};

}  // namespace rotapix::platform::win32
