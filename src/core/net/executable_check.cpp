/*
 * Validates a PE image held in memory and returns its machine field. It checks the MZ signature,
 * follows the 32-bit offset at 0x3C to the PE signature and reads the COFF file header. It rejects
 * DLLs and non-executables and matches the optional-header magic to the machine for i386 and
 * AMD64. It then checks that the section table and each section's raw data lie within the bytes.
 * Any failed read or check yields nothing.
 */
#include "core/net/executable_check.h"

#include "core/net/little_endian.h"

namespace rotapix::core::net {
namespace {

constexpr uint16_t kExecutableImage = 0x0002;
constexpr uint16_t kDll = 0x2000;
constexpr uint16_t kPe32Magic = 0x10B;
constexpr uint16_t kPe32PlusMagic = 0x20B;
constexpr uint64_t kSectionHeaderSize = 40;
constexpr uint16_t kMaxSections = 96;  // the loader's own limit

bool Holds(std::string_view bytes, uint64_t offset, std::string_view text) {
    // Checking offset <= size first keeps substr from throwing; a shorter tail simply compares
    // unequal.
    return offset <= bytes.size() && bytes.substr(static_cast<size_t>(offset), text.size()) == text;
}

}  // namespace

std::optional<uint16_t> ExecutableMachine(std::string_view bytes) {
    if (!Holds(bytes, 0, "MZ")) return std::nullopt;
    const auto peOffset = ReadLittleEndian(bytes, 0x3C, 4);
    if (!peOffset || !Holds(bytes, *peOffset, std::string_view("PE\0\0", 4))) return std::nullopt;
    // Widened to 64 bits so the following header offsets cannot wrap, even with a PE offset near
    // 2^32.
    const uint64_t fileHeader = uint64_t{*peOffset} + 4;
    const auto machine = ReadLittleEndian(bytes, fileHeader, 2);
    const auto sections = ReadLittleEndian(bytes, fileHeader + 2, 2);
    const auto optionalSize = ReadLittleEndian(bytes, fileHeader + 16, 2);
    const auto characteristics = ReadLittleEndian(bytes, fileHeader + 18, 2);
    if (!machine || !sections || !optionalSize || !characteristics) return std::nullopt;
    if (!(*characteristics & kExecutableImage) || (*characteristics & kDll)) return std::nullopt;
    if (*sections == 0 || *sections > kMaxSections) return std::nullopt;

    const uint64_t optionalHeader = fileHeader + 20;
    const auto magic = ReadLittleEndian(bytes, optionalHeader, 2);
    if (!magic) return std::nullopt;
    // For the two known machines the magic must match the machine; other machines accept either
    // magic.
    if (*machine == kMachineI386 && *magic != kPe32Magic) return std::nullopt;
    if (*machine == kMachineAmd64 && *magic != kPe32PlusMagic) return std::nullopt;
    if (*magic != kPe32Magic && *magic != kPe32PlusMagic) return std::nullopt;

    const uint64_t sectionTable = optionalHeader + *optionalSize;
    // The whole table is checked at once in 64-bit arithmetic. This lets the loop below
    // dereference its reads unchecked, since each one ends within the table.
    if (sectionTable + *sections * kSectionHeaderSize > bytes.size()) return std::nullopt;
    for (uint64_t i = 0; i < *sections; ++i) {
        const uint64_t header = sectionTable + i * kSectionHeaderSize;
        const uint64_t rawSize = *ReadLittleEndian(bytes, header + 16, 4);
        const uint64_t rawOffset = *ReadLittleEndian(bytes, header + 20, 4);
        // A section with no raw data may have any offset; otherwise its data must end within the
        // bytes.
        if (rawSize != 0 && rawOffset + rawSize > bytes.size()) return std::nullopt;
    }
    return static_cast<uint16_t>(*machine);
}

}  // namespace rotapix::core::net
