#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/command_line.h"

namespace rotapix::core {

// The tag a second start puts in the data identifier of its WM_COPYDATA
// message ("RPXC"); the running copy looks at no other copy data.
inline constexpr std::uint32_t kCommandCopyDataTag = 0x52505843;

// The bytes of a command handed to the running copy: the magic "RPXC", the
// format version 1, the command's code (1 "/change" to 7 "/exit"), and a
// Fletcher-16 check of those six bytes, high byte first. Eight bytes.
inline constexpr std::size_t kCommandPayloadBytes = 8;
std::string EncodeCommandPayload(RunningCopyCommand command);

// The command, or nothing for anything other than a payload of exactly this
// format and version: the window takes copy data from any program.
std::optional<RunningCopyCommand> DecodeCommandPayload(std::string_view bytes);

}  // namespace rotapix::core
