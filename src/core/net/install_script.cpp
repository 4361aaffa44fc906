#include "core/net/install_script.h"

namespace rotapix::core::net {
namespace {

std::string Variable(const char* name) {
    return std::string("%") + name + "%";
}

}  // namespace

std::string InstallScript() {
    const std::string download = std::string("\"%~dp0") + kDownloadFileName + "\"";
    const std::string program = "\"" + Variable(kProgramVariable) + "\"";
    const std::string ping = "\"" + Variable(kSystemFolderVariable) + "\\ping.exe\"";
    // One move replaces the old program only with the whole new one; a
    // failed move leaves both files as they were. "ping -n 2" waits a
    // second on every Windows since XP.
    return "@echo off\r\n"
           "set tries=0\r\n"
           ":Label1\r\n"
           "move /y " +
           download + " " + program +
           " >nul 2>&1\r\n"
           "if not exist " +
           download +
           " goto Label2\r\n"
           "set /a tries+=1\r\n"
           "if %tries% geq 60 goto Label2\r\n" +
           ping +
           " -n 2 127.0.0.1 >nul\r\n"
           "goto Label1\r\n"
           ":Label2\r\n"
           "start \"\" " +
           program +
           "\r\n"
           "del \"%~f0\"\r\n";
}

// "/s" takes the outer quotes off what follows "/c", leaving the quoted
// script path once the variable is expanded.
InstallLaunch InstallLaunchFor(std::string_view systemFolder, std::string_view script, std::string_view executable) {
    const std::string system(systemFolder);
    InstallLaunch launch;
    launch.interpreter = system + "\\cmd.exe";
    launch.commandLine = "cmd.exe /d /e:on /v:off /s /c \"\"" + Variable(kScriptVariable) + "\"\"";
    launch.workingFolder = system;
    launch.environment = {{kScriptVariable, std::string(script)},
                          {kProgramVariable, std::string(executable)},
                          {kSystemFolderVariable, system}};
    return launch;
}

}  // namespace rotapix::core::net
