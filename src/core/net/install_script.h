#pragma once

#include <string>

namespace rotapix::core {

// The download and the script that installs it, in the program's folder.
inline constexpr const char* kDownloadFileName = "Rotapix.new";
inline constexpr const char* kInstallScriptName = "rotapix.cmd";

// The replacement script "rotapix.cmd", lines ended by CR LF. It is started
// with the full path of the running executable as its only argument and
// takes its own folder for the download's; both reach it through the
// interpreter in UTF-16, so no path is written into the file in a code page
// that might not hold it. Once the program has ended (until then its file,
// and the download it holds open, cannot be moved), the download takes the
// program's place in one move; every path is quoted. After about a minute
// of refusals it gives up and starts the program as it was. It starts the
// program and deletes itself.
std::string InstallScript();

}  // namespace rotapix::core
