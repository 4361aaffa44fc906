/*
 * Reads and writes settings values as text. Integers are decimal or hexadecimal, and booleans are
 * written as the integers 1 and 0, which ParseSettingInteger reads back.
 */
#include "core/setting_values.h"

namespace rotapix::core {
namespace {

int DigitValue(char c, int base) {
    int value = -1;
    if (c >= '0' && c <= '9')
        value = c - '0';
    else if (c >= 'a' && c <= 'f')
        value = c - 'a' + 10;
    else if (c >= 'A' && c <= 'F')
        value = c - 'A' + 10;
    // A letter too large for the base, such as 'a' in base 10, is refused, and -1 stays -1.
    return value < base ? value : -1;
}

}  // namespace

std::optional<int32_t> ParseSettingInteger(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    bool negative = false;
    // The sign comes before any "$" or "0x", so "-$10" parses and "$-10" does not.
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    int base = 10;
    if (!text.empty() && text.front() == '$') {
        base = 16;
        text.remove_prefix(1);
    } else if (text.size() >= 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        base = 16;
        text.remove_prefix(2);
    }
    if (text.empty()) return std::nullopt;

    uint64_t magnitude = 0;
    for (char c : text) {
        const int digit = DigitValue(c, base);
        if (digit < 0) return std::nullopt;
        magnitude = magnitude * base + digit;
        // Checked after every digit, so the 64-bit accumulator is below 2^32 before each multiply
        // and never wraps.
        if (magnitude > 0xFFFFFFFFull) return std::nullopt;
    }
    if (base == 16) {
        // Hexadecimal covers the full 32 bits, as two's complement.
        const auto bits = static_cast<uint32_t>(magnitude);
        const auto value = static_cast<int32_t>(bits);
        // The negation wraps in 32 bits, so "$FFFFFFFF" and "-$1" both give -1.
        return negative ? static_cast<int32_t>(0u - bits) : value;
    }
    if (negative) {
        // Allows 2147483648 when negative, giving INT32_MIN through a 64-bit negation.
        if (magnitude > 0x80000000ull) return std::nullopt;
        return static_cast<int32_t>(-static_cast<int64_t>(magnitude));
    }
    if (magnitude > 0x7FFFFFFFull) return std::nullopt;
    return static_cast<int32_t>(magnitude);
}

std::string EncodeSettingInteger(int32_t value) {
    return std::to_string(value);
}

std::string EncodeSettingBoolean(bool value) {
    return value ? "1" : "0";
}

std::optional<bool> ParseSettingBoolean(std::string_view text) {
    const auto number = ParseSettingInteger(text);
    if (!number) return std::nullopt;
    // "$0" is false, "2" is true, and "yes" is no boolean.
    return *number != 0;
}

}  // namespace rotapix::core
