#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace rotapix::core {

// Value encodings of the settings file.

// One read of a value returns at most this many characters, like a
// 2048-character profile read buffer.
constexpr size_t kMaxSettingValueLength = 2047;

// Decimal with an optional sign, or hexadecimal after "$" or "0x"/"0X".
// Anything else, or a number outside 32 bits, is no number.
std::optional<int32_t> ParseSettingInteger(std::string_view text);

std::string EncodeSettingInteger(int32_t value);
std::string EncodeSettingBoolean(bool value);

// Booleans are read as integers: any non-zero number is true.
std::optional<bool> ParseSettingBoolean(std::string_view text);

}  // namespace rotapix::core
