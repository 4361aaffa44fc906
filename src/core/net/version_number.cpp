/*
 * Parses a four-part dotted decimal version into VersionNumber, filling the parts left to right
 * and rejecting any text not exactly of that shape.
 */
#include "core/net/version_number.h"

namespace rotapix::core::net {
namespace {
// The largest nine-digit part, 999999999, stays below 2^32, so the multiply-add never overflows.
// Leading zeros count, so "0000000001" is refused.
constexpr size_t kMaxDigits = 9;  // fits 32 bits
}  // namespace

std::optional<VersionNumber> ParseVersion(std::string_view text) {
    VersionNumber version;
    size_t part = 0, digits = 0;
    for (const char c : text) {
        if (c == '.') {
            // A dot after no digits rejects an empty part. The fourth dot reaches part 4 and
            // rejects a fifth part.
            if (digits == 0 || ++part == version.parts.size()) return std::nullopt;
            digits = 0;
        } else if (c >= '0' && c <= '9' && digits < kMaxDigits) {
            version.parts[part] = version.parts[part] * 10 + static_cast<uint32_t>(c - '0');
            ++digits;
        } else {
            return std::nullopt;
        }
    }
    // Requires exactly three dots and a non-empty last part. Empty text fails here.
    if (digits == 0 || part != version.parts.size() - 1) return std::nullopt;
    return version;
}

}  // namespace rotapix::core::net
