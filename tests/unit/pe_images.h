/*
 * Builds minimal Windows executable images in memory, with the machine, characteristics,
 * optional-header magic and section size chosen by the caller. Tests get valid files, and files
 * with one field changed.
 */
#pragma once

#include <cstdint>
#include <string>

namespace rotapix::test_pe {

// A small Windows executable image: DOS header, PE headers, one section of
// `sectionBytes` raw bytes at the end of the file.
inline std::string Image(uint16_t machine, uint16_t characteristics = 0x0102, uint16_t magic = 0,
                         uint32_t sectionBytes = 512) {
    // A magic of 0 picks one from the machine. 0x8664 gets 0x20B and its 240-byte optional header,
    // and any other machine gets 0x10B with 224 bytes.
    if (magic == 0) magic = machine == 0x8664 ? 0x20B : 0x10B;
    const uint16_t optionalSize = magic == 0x20B ? 240 : 224;
    const uint32_t peOffset = 0x80;
    const uint32_t sectionTable = peOffset + 24 + optionalSize;
    // Rounds the end of the one-entry section table up to 512. With 224 bytes the table spans 376
    // to 416, and with 240 it spans 392 to 432. Both give raw data at 512, so the default image is
    // 1024 bytes.
    const uint32_t rawOffset = (sectionTable + 40 + 0x1FF) & ~0x1FFu;
    std::string bytes(rawOffset + sectionBytes, '\0');
    const auto put = [&bytes](uint32_t at, uint32_t value, int size) {
        for (int i = 0; i < size; ++i) bytes[at + i] = static_cast<char>(value >> (8 * i));
    };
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

}  // namespace rotapix::test_pe
