#pragma once

#include <string>

namespace rotapix::core {

// The download and the script that installs it, in the program's folder.
inline constexpr const char* kDownloadFileName = "Rotapix.new";
inline constexpr const char* kInstallScriptName = "rotapix.cmd";

// The environment variable that gives the script the full path of the
// running executable.
inline constexpr const char* kProgramVariable = "ROTAPIX_PROGRAM";

// The replacement script "rotapix.cmd", lines ended by CR LF. It takes the
// executable's path from kProgramVariable and the download's folder from its
// own path: no path is written into the file in a code page that might not
// hold it, and none passes through a command line that would expand "%" in
// it. Once the program has ended (until then the system refuses to replace
// its file) the download takes its place in one move; every path is quoted.
// After about a minute of refusals it gives up and starts the program as it
// was. It starts the program and deletes itself.
std::string InstallScript();

}  // namespace rotapix::core
