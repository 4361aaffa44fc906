/*
 * Packs a command into the eight-byte message a second start sends, and checks such a message on
 * the receiving side. Both directions go through kCodes, so the byte on the wire does not depend
 * on the enumeration's order. Both directions compute Fletcher16 over the first six bytes.
 */
#include "core/command_payload.h"

namespace rotapix::core {
namespace {

constexpr std::string_view kMagic = "RPXC";
constexpr std::uint8_t kVersion = 1;
// The check covers the magic, the version and the code; the last two bytes hold it.
constexpr std::size_t kCheckedBytes = kCommandPayloadBytes - 2;

// Codes on the wire, fixed whatever the enumeration's order becomes.
constexpr struct {
    RunningCopyCommand command;
    std::uint8_t code;
} kCodes[] = {
    {RunningCopyCommand::Change, 1}, {RunningCopyCommand::Next, 2},   {RunningCopyCommand::Previous, 3},
    {RunningCopyCommand::Pause, 4},  {RunningCopyCommand::Resume, 5}, {RunningCopyCommand::Show, 6},
    {RunningCopyCommand::Exit, 7},
};

// Two running sums modulo 255, the second summing the first, packed with the second in the high
// byte. For example, bytes 1 then 2 give low 1, high 1, then low 3, high 4, so the result is
// 0x0403.
std::uint16_t Fletcher16(std::string_view bytes) {
    unsigned low = 0, high = 0;
    for (const char byte : bytes) {
        low = (low + static_cast<std::uint8_t>(byte)) % 255;
        high = (high + low) % 255;
    }
    return static_cast<std::uint16_t>(high << 8 | low);
}

}  // namespace

std::string EncodeCommandPayload(RunningCopyCommand command) {
    std::string bytes(kMagic);
    bytes.push_back(static_cast<char>(kVersion));
    for (const auto& entry : kCodes)
        if (entry.command == command) bytes.push_back(static_cast<char>(entry.code));
    const std::uint16_t check = Fletcher16(bytes);
    bytes.push_back(static_cast<char>(check >> 8));
    bytes.push_back(static_cast<char>(check & 0xFF));
    return bytes;
}

std::optional<RunningCopyCommand> DecodeCommandPayload(std::string_view bytes) {
    // Size, magic and version are checked first, so the fixed indexes 4 to 7 below stay within the
    // text.
    if (bytes.size() != kCommandPayloadBytes || bytes.substr(0, kMagic.size()) != kMagic ||
        static_cast<std::uint8_t>(bytes[4]) != kVersion)
        return std::nullopt;
    const std::uint16_t check = Fletcher16(bytes.substr(0, kCheckedBytes));
    if (static_cast<std::uint8_t>(bytes[6]) != check >> 8 || static_cast<std::uint8_t>(bytes[7]) != (check & 0xFF))
        return std::nullopt;
    // Even with a correct check, a code outside the table yields nothing.
    for (const auto& entry : kCodes)
        if (entry.code == static_cast<std::uint8_t>(bytes[5])) return entry.command;
    return std::nullopt;
}

}  // namespace rotapix::core
