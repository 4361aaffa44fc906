/*
 * Finds the version resource in a PE image held in memory and reads its FileVersion string.
 * VersionResource goes from the MZ header to the PE header, the optional header's resource data
 * directory and three levels of the resource tree, mapping each RVA to a file offset through the
 * section table. ReadBlock and Child then walk the VS_VERSION_INFO tree of length-prefixed blocks.
 * Every read goes through ReadLittleEndian, which returns nothing past the end, so a cut-short or
 * malformed image yields an empty string.
 */
#include "core/net/version_resource.h"

#include <algorithm>
#include <cstdio>
#include <optional>

#include "core/net/little_endian.h"
#include "core/text.h"

namespace rotapix::core::net {
namespace {

constexpr uint16_t kPe32Magic = 0x10B;
constexpr uint16_t kPe32PlusMagic = 0x20B;
constexpr uint32_t kResourceDirectory = 2;  // index in the optional header's data directories
constexpr uint32_t kVersionType = 16;       // RT_VERSION
constexpr uint32_t kVersionInfoName = 1;    // VS_VERSION_INFO
constexpr uint32_t kSubdirectory = 0x80000000;
constexpr uint64_t kSectionHeaderSize = 40;
constexpr uint64_t kNodeHeaderSize = 6;
constexpr uint16_t kTextValue = 1;

std::optional<uint32_t> U16(std::string_view bytes, uint64_t offset) {
    return ReadLittleEndian(bytes, offset, 2);
}
std::optional<uint32_t> U32(std::string_view bytes, uint64_t offset) {
    return ReadLittleEndian(bytes, offset, 4);
}

// Rounds up to a multiple of 4: 38 becomes 40, and 40 stays 40.
uint64_t AlignedTo4(uint64_t offset) {
    return (offset + 3) & ~uint64_t{3};
}

// The file offset of `size` bytes at a relative virtual address, when a
// section holds all of them in the file.
std::optional<uint64_t> FileOffset(std::string_view bytes, uint64_t sectionTable, uint32_t sections, uint32_t rva,
                                   uint32_t size) {
    for (uint32_t i = 0; i < sections; ++i) {
        const uint64_t header = sectionTable + i * kSectionHeaderSize;
        const auto address = U32(bytes, header + 12), rawSize = U32(bytes, header + 16), raw = U32(bytes, header + 20);
        if (!address || !rawSize || !raw) return std::nullopt;
        // The whole range from rva to rva+size must lie in the section's raw data, with the sums
        // taken in 64 bits so they cannot wrap. A section that does not hold it is skipped, but an
        // unreadable section header ends the search.
        if (rva < *address || uint64_t{rva} + size > uint64_t{*address} + *rawSize) continue;
        const uint64_t offset = uint64_t{*raw} + (rva - *address);
        // The section's raw data offset can still point past the bytes, as in a download cut
        // short.
        if (offset + size > bytes.size()) return std::nullopt;
        return offset;
    }
    return std::nullopt;
}

// In the resource directory at `directory` (from the resource root `root`):
// the entry of `id`, or the first entry when there is none of that id and
// `orFirst`. Its offset field, or nothing.
std::optional<uint32_t> DirectoryEntry(std::string_view bytes, uint64_t root, uint64_t directory, uint32_t id,
                                       bool orFirst) {
    // A directory header is 16 bytes, with the counts of named and numbered entries at 12 and 14.
    // Its 8-byte entries follow, named ones first, each an id field then an offset field.
    const auto named = U16(bytes, root + directory + 12), numbered = U16(bytes, root + directory + 14);
    if (!named || !numbered) return std::nullopt;
    const uint64_t entries = root + directory + 16;
    const uint32_t count = *named + *numbered;
    // Starts past the named entries, since only numbered ids are searched. A failed read compares
    // unequal to id and the search moves on.
    for (uint32_t i = *named; i < count; ++i) {
        if (U32(bytes, entries + i * 8) == id) return U32(bytes, entries + i * 8 + 4);
    }
    // This is the first entry overall, named or numbered, such as the first language.
    if (orFirst && count > 0) return U32(bytes, entries + 4);
    return std::nullopt;
}

// The bytes of the version resource ("VS_VERSION_INFO" of type RT_VERSION,
// its first language), or nothing.
std::optional<std::string_view> VersionResource(std::string_view bytes) {
    if (bytes.substr(0, 2) != "MZ") return std::nullopt;
    // 0x3C holds the offset of the PE signature. Clamping the substr start turns an offset past
    // the end into a mismatch instead of an exception.
    const auto peOffset = U32(bytes, 0x3C);
    if (!peOffset || bytes.substr(std::min<uint64_t>(*peOffset, bytes.size()), 4) != std::string_view("PE\0\0", 4))
        return std::nullopt;
    const uint64_t fileHeader = uint64_t{*peOffset} + 4;
    const auto sections = U16(bytes, fileHeader + 2), optionalSize = U16(bytes, fileHeader + 16);
    // The file header is 20 bytes, with the section count at 2 and the optional header's size at
    // 16.
    const uint64_t optionalHeader = fileHeader + 20;
    const auto magic = U16(bytes, optionalHeader);
    if (!sections || !optionalSize || !magic || (*magic != kPe32Magic && *magic != kPe32PlusMagic)) return std::nullopt;
    // The data directory count sits 92 bytes into a PE32 optional header and 108 bytes into a
    // PE32+ one. The directories follow it, 8 bytes each (address, size), so the resource one is
    // at countField + 20.
    const uint64_t countField = optionalHeader + (*magic == kPe32Magic ? 92 : 108);
    const uint64_t directoryEntry = countField + 4 + kResourceDirectory * 8;
    const auto directories = U32(bytes, countField);
    // The resource directory must be counted and must lie inside the optional header's declared
    // size, because the section table starts right after that size.
    if (!directories || *directories <= kResourceDirectory || directoryEntry + 8 > optionalHeader + *optionalSize)
        return std::nullopt;
    const auto resourceRva = U32(bytes, directoryEntry);
    const uint64_t sectionTable = optionalHeader + *optionalSize;
    if (!resourceRva || *resourceRva == 0) return std::nullopt;
    // Only the root directory's 16-byte header has to lie inside a section.
    const auto root = FileOffset(bytes, sectionTable, *sections, *resourceRva, 16);
    if (!root) return std::nullopt;

    // Type, name and language: two subdirectories, then the data entry.
    const auto names = DirectoryEntry(bytes, *root, 0, kVersionType, false);
    // Entry offsets are relative to the resource root and have the top bit set when they lead to a
    // subdirectory. The type and name levels must lead to one, and the language level must not.
    if (!names || !(*names & kSubdirectory)) return std::nullopt;
    const auto languages = DirectoryEntry(bytes, *root, *names & ~kSubdirectory, kVersionInfoName, true);
    if (!languages || !(*languages & kSubdirectory)) return std::nullopt;
    // Id 0 matches only a language-neutral entry; otherwise the first language is taken.
    const auto data = DirectoryEntry(bytes, *root, *languages & ~kSubdirectory, 0, true);
    if (!data || (*data & kSubdirectory)) return std::nullopt;
    // The data entry holds the data's RVA and size, which are mapped through the sections again
    // because they are not relative to the root.
    const auto dataRva = U32(bytes, *root + *data), dataSize = U32(bytes, *root + *data + 4);
    if (!dataRva || !dataSize) return std::nullopt;
    const auto offset = FileOffset(bytes, sectionTable, *sections, *dataRva, *dataSize);
    if (!offset) return std::nullopt;
    // FileOffset checked that offset + size fits in bytes, so this view is whole.
    return bytes.substr(*offset, *dataSize);
}

// One block of the version information: a key, a value and child blocks.
struct Block {
    std::string key;
    // The value's bytes, cut to the block's length.
    std::string_view value;  // up to the children
    // The rest of the block from the 4-aligned end of the value, holding further blocks.
    std::string_view children;
};

std::optional<Block> ReadBlock(std::string_view bytes) {
    const auto length = U16(bytes, 0), valueLength = U16(bytes, 2), type = U16(bytes, 4);
    // The 6-byte header holds the total length, the value length and the value type. The length
    // must cover the header and fit in the bytes, and every later view is cut to it.
    if (!length || !valueLength || !type || *length < kNodeHeaderSize || *length > bytes.size()) return std::nullopt;
    const std::string_view block = bytes.substr(0, *length);
    Block read;
    std::u16string key;
    uint64_t at = kNodeHeaderSize;
    // The key is zero-terminated UTF-16 starting at offset 6. A key without a terminator inside
    // the block rejects the block.
    for (;; at += 2) {
        const auto unit = U16(block, at);
        if (!unit) return std::nullopt;
        if (*unit == 0) break;
        key.push_back(static_cast<char16_t>(*unit));
    }
    read.key = Utf16ToUtf8(key);
    // For example, a 15-unit key puts its terminator at 36, so the value starts at AlignedTo4(38)
    // = 40. The min keeps substr in range when the lengths overstate.
    const uint64_t value = std::min<uint64_t>(AlignedTo4(at + 2), block.size());
    // For text values the length counts 16-bit units, so 5 means 10 bytes; for other types it
    // counts bytes.
    const uint64_t valueBytes = *type == kTextValue ? uint64_t{*valueLength} * 2 : *valueLength;
    const uint64_t children = std::min<uint64_t>(AlignedTo4(value + valueBytes), block.size());
    read.value = block.substr(value, children - value);
    read.children = block.substr(children);
    return read;
}

// The child block of that key, in any letter case.
std::optional<Block> Child(const Block& parent, std::string_view key) {
    std::string_view rest = parent.children;
    // Stops at the first block that does not parse, so the siblings after it are not searched.
    while (const auto child = ReadBlock(rest)) {
        if (EqualsIgnoringAsciiCase(child->key, key)) return child;
        const auto length = U16(rest, 0);
        // ReadBlock succeeded, so length is at least 6 and each step at least 8 bytes, which makes
        // the loop end. Siblings start on 4-byte boundaries.
        rest = rest.substr(std::min<uint64_t>(AlignedTo4(*length), rest.size()));
    }
    return std::nullopt;
}

// A text value up to its terminating zero.
std::string Text(std::string_view value) {
    std::u16string text;
    // U16 yields nothing once fewer than two bytes remain, so an unterminated value ends at its
    // last whole unit.
    for (uint64_t at = 0; const auto unit = U16(value, at); at += 2) {
        if (*unit == 0) break;
        text.push_back(static_cast<char16_t>(*unit));
    }
    return Utf16ToUtf8(text);
}

}  // namespace

std::string ExecutableFileVersion(std::string_view bytes) {
    const auto resource = VersionResource(bytes);
    const auto root = resource ? ReadBlock(*resource) : std::nullopt;
    // The root key is compared case-sensitively, unlike the child keys below.
    if (!root || root->key != "VS_VERSION_INFO") return {};
    const auto variables = Child(*root, "VarFileInfo");
    const auto translation = variables ? Child(*variables, "Translation") : std::nullopt;
    const auto language = translation ? U16(translation->value, 0) : std::nullopt;
    const auto codePage = translation ? U16(translation->value, 2) : std::nullopt;
    if (!language || !codePage) return {};
    char table[9];
    // The string table is named by the language and code page as eight upper-case hex digits, so
    // 0x1A2B and 0x0C3D give "1A2B0C3D". The buffer holds the 8 digits plus the terminator, and
    // Child matches the name in any case.
    std::snprintf(table, sizeof table, "%04X%04X", static_cast<unsigned>(*language), static_cast<unsigned>(*codePage));
    const auto strings = Child(*root, "StringFileInfo");
    const auto tableBlock = strings ? Child(*strings, table) : std::nullopt;
    const auto fileVersion = tableBlock ? Child(*tableBlock, "FileVersion") : std::nullopt;
    // Any missing level gives the same empty string as a missing resource.
    return fileVersion ? Text(fileVersion->value) : std::string();
}

}  // namespace rotapix::core::net
