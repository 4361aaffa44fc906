/*
 * Formats and selects entries of the monitor list, and reads raw display-device records.
 * ParseDisplayDeviceRecord turns the fixed 168-byte layout into a DisplayDeviceRecord.
 * MonitorDisplayName picks a description from such records, and MonitorItemText builds the list
 * text. ClampMonitorIndex and OverlayLeft map a stored index onto the current list.
 */
#include "core/geometry/monitors.h"

#include <cstring>

#include "core/text.h"

namespace rotapix::core::geometry {
namespace {

constexpr std::size_t kNameOffset = 4;
constexpr std::size_t kNameLength = 32;
// Layout after the 4-byte size field: the name starts at 4, the description at 36 and the flags at
// 164. The assertion ties the end of the last field to kDisplayDeviceRecordSize.
constexpr std::size_t kStringOffset = kNameOffset + kNameLength;
constexpr std::size_t kStringLength = 128;
constexpr std::size_t kFlagsOffset = kStringOffset + kStringLength;
static_assert(kFlagsOffset + 4 == kDisplayDeviceRecordSize);

std::string FixedText(const std::uint8_t* field, std::size_t length) {
    const auto* text = reinterpret_cast<const char*>(field);
    // The text ends at the first zero byte, or at the field's end when there is none.
    const void* end = std::memchr(text, '\0', length);
    return std::string(text, end ? static_cast<const char*>(end) - text : length);
}

}  // namespace

std::string MonitorItemText(std::size_t position, const std::string& displayName, const MonitorInfo& monitor) {
    return std::to_string(position + 1) + " - " + displayName + " - " + std::to_string(monitor.width) + " x " +
           std::to_string(monitor.height);
}

int ClampMonitorIndex(int stored, int count) {
    if (stored < 0 || count <= 0) return -1;
    // With 3 monitors, a stored 5 gives 2 and a stored 1 stays 1.
    return stored >= count ? count - 1 : stored;
}

int OverlayLeft(const std::vector<MonitorInfo>& monitors, int selected) {
    int left = 0;
    // Widths 1920 and 1280 with selected 2 give 3200. An index past the list stops at its size.
    for (int i = 0; i < selected && i < static_cast<int>(monitors.size()); ++i) left += monitors[i].width;
    return left;
}

DisplayDeviceRecord ParseDisplayDeviceRecord(const std::uint8_t* record) {
    const std::uint8_t* flags = record + kFlagsOffset;
    return {FixedText(record + kNameOffset, kNameLength), FixedText(record + kStringOffset, kStringLength),
            static_cast<std::uint32_t>(flags[0]) | static_cast<std::uint32_t>(flags[1]) << 8 |
                static_cast<std::uint32_t>(flags[2]) << 16 | static_cast<std::uint32_t>(flags[3]) << 24};
}

std::string MonitorDisplayName(const DisplayDeviceRecord* adapter, const std::vector<DisplayDeviceRecord>& monitors) {
    // Only flags of exactly "mirroring driver" count: a mirroring adapter that
    // is also attached to the desktop still names its monitor.
    if (!adapter || adapter->stateFlags == kMirroringDriverFlag) return {};
    for (const auto& monitor : monitors) {
        const std::string_view name = TrimBlanks(monitor.deviceString);
        if (!name.empty()) return std::string(name);
    }
    return {};
}

}  // namespace rotapix::core::geometry
