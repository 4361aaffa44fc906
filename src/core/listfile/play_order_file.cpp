/*
 * Serialises the play order as decimal lines ended by CR LF and parses it back. Reading stops at
 * the first line that is not a valid position or that lacks its line feed. IsPosition is the
 * per-line test ReadPlayOrder applies after trimming a trailing CR.
 */
#include "core/listfile/play_order_file.h"

namespace rotapix::core::listfile {
namespace {

// Positions are 0 to N-1 of a list counted in 32 bits.
bool IsPosition(std::string_view line) {
    // Ten digits is the most 2147483647 needs, and capping the length first keeps the 64-bit
    // accumulator from overflowing. Leading zeros pass, so "007" counts as 7.
    if (line.empty() || line.size() > 10) return false;
    unsigned long long value = 0;
    for (const char c : line) {
        if (c < '0' || c > '9') return false;
        value = value * 10 + static_cast<unsigned>(c - '0');
    }
    return value <= 2147483647ULL;
}

}  // namespace

std::string WritePlayOrder(const std::vector<std::string>& entries) {
    std::string text;
    for (const std::string& entry : entries) {
        text += entry;
        text += "\r\n";
    }
    return text;
}

std::vector<std::string> ReadPlayOrder(std::string_view bytes, bool* damaged) {
    std::vector<std::string> entries;
    bool bad = false;
    while (!bytes.empty()) {
        const size_t lineFeed = bytes.find('\n');
        // With no line feed left the last line was cut, so it is not taken even if its digits are
        // valid: "3\r\n4" yields {"3"} and sets damaged.
        if (lineFeed == std::string_view::npos) {
            bad = true;
            break;
        }
        std::string_view line = bytes.substr(0, lineFeed);
        bytes.remove_prefix(lineFeed + 1);
        // Stripping one CR makes CR LF and a bare LF both work. An empty line then fails
        // IsPosition and ends the read.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (!IsPosition(line)) {
            bad = true;
            break;
        }
        entries.emplace_back(line);
    }
    if (damaged != nullptr) *damaged = bad;
    return entries;
}

}  // namespace rotapix::core::listfile
