#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace rotapix::core::net {

// Machine types of the PE file header.
inline constexpr uint16_t kMachineI386 = 0x014C;
inline constexpr uint16_t kMachineAmd64 = 0x8664;

// The machine a Windows executable runs on, or nothing when the bytes are
// no whole executable: not a PE image, a DLL, an optional header that does
// not suit the machine, or headers and sections that reach past the end (a
// download cut short).
std::optional<uint16_t> ExecutableMachine(std::string_view bytes);

}  // namespace rotapix::core::net
