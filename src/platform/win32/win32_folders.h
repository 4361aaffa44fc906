#pragma once

#include "platform/folders.h"

namespace rotapix::platform::win32 {

// Folders through the wide find functions, so names outside the system
// code page list as they are.
class Win32Folders : public Folders {
public:
    std::vector<std::string> Drives() override;
    std::string CurrentFolder() override;
    std::vector<FolderEntry> List(const std::string& folder) override;
    // The volume's serial number and the folder's file index.
    std::optional<FolderIdentity> Identity(const std::string& folder) override;
};

}  // namespace rotapix::platform::win32
