#pragma once

namespace rotapix::base {

// Registry keys under the current user's hive that the program reads and writes.
inline constexpr const char* kDesktopKey = "\\Control Panel\\Desktop";
inline constexpr const char* kRunKey = "\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Run";

}  // namespace rotapix::base
