#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace rotapix::core::net {

// A program version: four decimal numbers joined by full stops, "year.
// month.day.build" ("2025.3.14.2"). Versions compare number by number, so
// "2025.10.1.1" is newer than "2025.9.30.7" and "2025.03.01.1" is the same
// as "2025.3.1.1".
struct VersionNumber {
    std::array<uint32_t, 4> parts{};

    friend bool operator==(const VersionNumber& a, const VersionNumber& b) { return a.parts == b.parts; }
    friend bool operator!=(const VersionNumber& a, const VersionNumber& b) { return a.parts != b.parts; }
    friend bool operator<(const VersionNumber& a, const VersionNumber& b) { return a.parts < b.parts; }
};

// Nothing unless the whole text is such a version: no blanks or line
// breaks, no signs, no empty part, at most nine digits a part.
std::optional<VersionNumber> ParseVersion(std::string_view text);

}  // namespace rotapix::core::net
