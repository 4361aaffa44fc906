#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace rotapix::core::net {

// The download and the script that installs it, in the program's folder.
inline constexpr const char* kDownloadFileName = "Rotapix.new";
inline constexpr const char* kInstallScriptName = "rotapix.cmd";

// The environment variables that give the script the full path of the
// running executable and the system folder, and the interpreter the full
// path of the script.
inline constexpr const char* kProgramVariable = "ROTAPIX_PROGRAM";
inline constexpr const char* kSystemFolderVariable = "ROTAPIX_SYSTEM";
inline constexpr const char* kScriptVariable = "ROTAPIX_SCRIPT";

// The replacement script "rotapix.cmd", lines ended by CR LF. It takes the
// executable's path and the system folder from the environment and the
// download's folder from its own path: no path is written into the file in
// a code page that might not hold it. Once the program has ended (until
// then the system refuses to replace its file) the download takes its place
// in one move; every path is quoted. After about a minute of refusals it
// gives up and starts the program as it was. It starts the program and
// deletes itself. Besides the interpreter's own commands it runs only the
// system's ping, by its full path: nothing of the program's folder or of
// the search path runs in its place.
std::string InstallScript();

// How the system's command interpreter is started on the script.
struct InstallLaunch {
    std::string interpreter;    // its full path
    std::string commandLine;    // names no path: a "%" or "!" in one would be expanded
    std::string workingFolder;  // the system folder: the interpreter refuses a network one
    std::vector<std::pair<std::string, std::string>> environment;  // set for the interpreter
};

// `systemFolder` without a trailing separator. No AutoRun commands, command
// extensions on (the script needs them), delayed expansion off, and the
// script by its full path, given through the environment.
InstallLaunch InstallLaunchFor(std::string_view systemFolder, std::string_view script, std::string_view executable);

}  // namespace rotapix::core::net
