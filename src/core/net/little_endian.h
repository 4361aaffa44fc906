#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace rotapix::core::net {

// A little-endian number of `size` bytes (1 to 4) at `offset`, or nothing
// when it would reach past the end.
inline std::optional<uint32_t> ReadLittleEndian(std::string_view bytes, uint64_t offset, int size) {
    if (offset > bytes.size() || bytes.size() - offset < static_cast<uint64_t>(size)) return std::nullopt;
    uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i) value = value << 8 | static_cast<unsigned char>(bytes[offset + i]);
    return value;
}

}  // namespace rotapix::core::net
