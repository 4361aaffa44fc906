#pragma once

#include <string>
#include <string_view>

namespace rotapix::core::net {

// The "FileVersion" string of a Windows executable's version resource, read
// from its bytes the way the system's version functions read it from a
// file: the first entry of "\VarFileInfo\Translation" names the language
// and code page, and "\StringFileInfo\<language><code page>\FileVersion"
// holds the text. Empty when the bytes hold no such string; nothing past
// their end is read, whatever they hold.
std::string ExecutableFileVersion(std::string_view bytes);

}  // namespace rotapix::core::net
