#pragma once

#include <string>
#include <vector>

namespace rotapix::platform {

// Facts about the running executable.
class ProgramInfo {
public:
    virtual ~ProgramInfo() = default;

    // Full path of the executable and its folder with the trailing separator.
    virtual std::string ExecutablePath() = 0;
    virtual std::string ExecutableFolder() = 0;
    // The file version of the executable's version resource, "y.m.d.b".
    virtual std::string FileVersion() = 0;
    // Command-line arguments after the program name.
    virtual std::vector<std::string> Arguments() = 0;
};

}  // namespace rotapix::platform
