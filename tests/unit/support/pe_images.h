#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace rotapix::test_pe {

inline void PutLittleEndian(std::string& bytes, size_t at, uint32_t value, int size) {
    for (int i = 0; i < size; ++i) bytes[at + i] = static_cast<char>(value >> (8 * i));
}

// A small Windows executable image: DOS header, PE headers, one section of
// `sectionBytes` raw bytes at the end of the file.
inline std::string Image(uint16_t machine, uint16_t characteristics = 0x0102, uint16_t magic = 0,
                         uint32_t sectionBytes = 512) {
    if (magic == 0) magic = machine == 0x8664 ? 0x20B : 0x10B;
    const uint16_t optionalSize = magic == 0x20B ? 240 : 224;
    const uint32_t peOffset = 0x80;
    const uint32_t sectionTable = peOffset + 24 + optionalSize;
    const uint32_t rawOffset = (sectionTable + 40 + 0x1FF) & ~0x1FFu;
    std::string bytes(rawOffset + sectionBytes, '\0');
    const auto put = [&bytes](uint32_t at, uint32_t value, int size) { PutLittleEndian(bytes, at, value, size); };
    bytes[0] = 'M';
    bytes[1] = 'Z';
    put(0x3C, peOffset, 4);
    bytes.replace(peOffset, 4, std::string("PE\0\0", 4));
    put(peOffset + 4, machine, 2);
    put(peOffset + 6, 1, 2);  // one section
    put(peOffset + 20, optionalSize, 2);
    put(peOffset + 22, characteristics, 2);
    put(peOffset + 24, magic, 2);
    bytes.replace(sectionTable, 5, ".text");
    put(sectionTable + 16, sectionBytes, 4);
    put(sectionTable + 20, rawOffset, 4);
    for (uint32_t i = 0; i < sectionBytes; ++i) bytes[rawOffset + i] = static_cast<char>(i * 7 + 1);
    return bytes;
}

inline void PadTo4(std::string& bytes) {
    bytes.resize((bytes.size() + 3) & ~size_t{3}, '\0');
}

// One block of version information: a key (ASCII here), a value of
// `valueLength` (characters for text, bytes otherwise) and child blocks.
inline std::string VersionBlock(const std::string& key, const std::string& value, uint16_t valueLength, bool text,
                                const std::vector<std::string>& children = {}) {
    std::string block(6, '\0');
    for (const char c : key) block += {c, '\0'};
    block += std::string(2, '\0');
    PadTo4(block);
    block += value;
    for (const std::string& child : children) {
        PadTo4(block);
        block += child;
    }
    PutLittleEndian(block, 0, static_cast<uint32_t>(block.size()), 2);
    PutLittleEndian(block, 2, valueLength, 2);
    PutLittleEndian(block, 4, text ? 1 : 0, 2);
    return block;
}

inline std::string StringValue(const std::string& key, const std::string& ascii) {
    std::string value;
    for (const char c : ascii) value += {c, '\0'};
    value += std::string(2, '\0');
    return VersionBlock(key, value, static_cast<uint16_t>(ascii.size() + 1), true);
}

// A VS_VERSIONINFO as resource compilers write it: "FileVersion" (and a
// "ProductVersion" beside it) in the string table `table`, and the
// Translation entries `translations` (language in the low half, code page
// in the high half).
inline std::string VersionInfo(const std::string& fileVersion, const std::string& table = "040E04E2",
                               const std::vector<uint32_t>& translations = {0x04E2040E}) {
    std::string fixed(52, '\0');
    PutLittleEndian(fixed, 0, 0xFEEF04BD, 4);
    std::string pairs(4 * translations.size(), '\0');
    for (size_t i = 0; i < translations.size(); ++i) PutLittleEndian(pairs, 4 * i, translations[i], 4);
    const std::string strings =
        VersionBlock("StringFileInfo", "", 0, true,
                     {VersionBlock(table, "", 0, true,
                                   {StringValue("CompanyName", "Rotapix"), StringValue("FileVersion", fileVersion),
                                    StringValue("ProductVersion", fileVersion)})});
    const std::string variables = VersionBlock(
        "VarFileInfo", "", 0, true, {VersionBlock("Translation", pairs, static_cast<uint16_t>(pairs.size()), false)});
    return VersionBlock("VS_VERSION_INFO", fixed, 52, false, {strings, variables});
}

// An image whose one section (at virtual address 0x1000) holds resources:
// `versionInfo` as the version resource "1" in language 040E.
inline std::string WithVersionResource(uint16_t machine, const std::string& versionInfo) {
    constexpr uint32_t kSectionAddress = 0x1000, kSubdirectory = 0x80000000;
    std::string resources(88, '\0');
    const auto directory = [&resources](size_t at, uint32_t id, uint32_t target) {
        PutLittleEndian(resources, at + 14, 1, 2);  // one entry, by number
        PutLittleEndian(resources, at + 16, id, 4);
        PutLittleEndian(resources, at + 20, target, 4);
    };
    directory(0, 16, kSubdirectory | 24);  // RT_VERSION
    directory(24, 1, kSubdirectory | 48);  // VS_VERSION_INFO
    directory(48, 0x040E, 72);             // the data entry
    PutLittleEndian(resources, 72, kSectionAddress + 88, 4);
    PutLittleEndian(resources, 76, static_cast<uint32_t>(versionInfo.size()), 4);
    resources += versionInfo;

    std::string bytes = Image(machine, 0x0102, 0, static_cast<uint32_t>(resources.size()));
    const bool plus = machine == 0x8664;
    const uint32_t peOffset = 0x80, optionalHeader = peOffset + 24;
    const uint32_t sectionTable = optionalHeader + (plus ? 240 : 224);
    const uint32_t directories = optionalHeader + (plus ? 108 : 92);
    PutLittleEndian(bytes, directories, 16, 4);
    PutLittleEndian(bytes, directories + 4 + 2 * 8, kSectionAddress, 4);
    PutLittleEndian(bytes, directories + 4 + 2 * 8 + 4, static_cast<uint32_t>(resources.size()), 4);
    bytes.replace(sectionTable, 5, ".rsrc");
    PutLittleEndian(bytes, sectionTable + 8, static_cast<uint32_t>(resources.size()), 4);
    PutLittleEndian(bytes, sectionTable + 12, kSectionAddress, 4);
    bytes.replace(bytes.size() - resources.size(), resources.size(), resources);
    return bytes;
}

}  // namespace rotapix::test_pe
