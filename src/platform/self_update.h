#pragma once

#include <string>

namespace rotapix::platform {

// What replacing the program's own executable needs of the system.
class SelfUpdate {
public:
    virtual ~SelfUpdate() = default;

    // True when `signature` is a signature of `data` made with the release
    // key whose public half is built into the program.
    virtual bool IsReleaseSignature(const std::string& data, const std::string& signature) = 0;

    // Starts the install script with the command interpreter in a hidden
    // window, without waiting, giving it the executable's path. False when
    // the script could not be started.
    virtual bool StartInstallScript(const std::string& scriptPath, const std::string& executablePath) = 0;
};

}  // namespace rotapix::platform
