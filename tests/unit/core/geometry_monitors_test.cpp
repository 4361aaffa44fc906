/*
 * Checks the helpers behind the monitor list. They build an item's text, keep a stored monitor
 * index inside the current list and find the overlay's left edge from the widths listed earlier.
 * They also read the fixed-size display device record and pick a monitor's display name from its
 * adapter's monitors.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstring>

#include "core/geometry/monitors.h"

namespace rotapix::core::geometry {
namespace {

using Record = std::array<std::uint8_t, kDisplayDeviceRecordSize>;

// Lays out a record as the parser reads it: the size in byte 0, a 32-byte name at 4, a 128-byte
// description at 36 and little-endian flags at 164; longer texts are cut to the field, with no
// terminator.
Record MakeRecord(const std::string& name, const std::string& description, std::uint32_t flags) {
    Record record{};
    record[0] = kDisplayDeviceRecordSize;
    std::memcpy(record.data() + 4, name.data(), std::min<std::size_t>(name.size(), 32));
    std::memcpy(record.data() + 36, description.data(), std::min<std::size_t>(description.size(), 128));
    for (int i = 0; i < 4; ++i) record[164 + i] = static_cast<std::uint8_t>(flags >> (8 * i));
    return record;
}

TEST(MonitorsTest, ItemTextNumbersFromOneAndKeepsAnEmptyName) {
    const MonitorInfo second{1920, 0, 1280, 1024, false, "\\\\.\\DISPLAY2"};
    // Index 1 is shown as "2", followed by the name and the monitor's width and height.
    EXPECT_EQ(MonitorItemText(1, "Generic PnP Monitor", second), "2 - Generic PnP Monitor - 1280 x 1024");
    // An empty name still gets its separators, which leaves two spaces.
    EXPECT_EQ(MonitorItemText(0, "", {0, 0, 1920, 1080, true, ""}), "1 -  - 1920 x 1080");
}

TEST(MonitorsTest, StoredIndexIsClampedToTheList) {
    struct Case {
        int stored, count, expected;
    };
    // {1, 1, 0}: the second monitor was unplugged and the list refreshed.
    const Case cases[] = {{0, 2, 0}, {1, 2, 1}, {1, 1, 0}, {7, 2, 1}, {-1, 2, -1}, {0, 0, -1}, {3, 0, -1}};
    // An index past the end becomes the last one, a negative index stays −1, and an empty list
    // always gives −1.
    for (const auto& c : cases)
        EXPECT_EQ(ClampMonitorIndex(c.stored, c.count), c.expected) << c.stored << "/" << c.count;
}

TEST(MonitorsTest, OverlayLeftSumsTheWidthsListedBefore) {
    // The second monitor sits left of the primary; the sum ignores that.
    const std::vector<MonitorInfo> monitors{
        {0, 0, 1920, 1080, true, ""}, {-1280, 56, 1280, 1024, false, ""}, {1920, 0, 1024, 768, false, ""}};
    // Only the monitors before the index count: index 2 sums 1920 + 1280 = 3200, −1 sums nothing,
    // and 9 sums all three to 4224.
    EXPECT_EQ(OverlayLeft(monitors, 0), 0);
    EXPECT_EQ(OverlayLeft(monitors, 1), 1920);
    EXPECT_EQ(OverlayLeft(monitors, 2), 3200);
    EXPECT_EQ(OverlayLeft(monitors, -1), 0);
    EXPECT_EQ(OverlayLeft(monitors, 9), 4224);
}

TEST(MonitorsTest, ParsesTheShortDeviceRecord) {
    const auto parsed = ParseDisplayDeviceRecord(MakeRecord("\\\\.\\DISPLAY1", "Radeon X1300", 0x00400005).data());
    EXPECT_EQ(parsed.deviceName, "\\\\.\\DISPLAY1");
    EXPECT_EQ(parsed.deviceString, "Radeon X1300");
    EXPECT_EQ(parsed.stateFlags, 0x00400005u);
}

TEST(MonitorsTest, UnterminatedTextsEndAtTheirFields) {
    const auto parsed =
        ParseDisplayDeviceRecord(MakeRecord(std::string(40, 'N'), std::string(140, 'D'), 0xFFFFFFFF).data());
    // The 40 and 140 characters were cut to 32 and 128 with no terminator, so the parser stops at
    // the end of each field.
    EXPECT_EQ(parsed.deviceName, std::string(32, 'N'));
    EXPECT_EQ(parsed.deviceString, std::string(128, 'D'));
    EXPECT_EQ(parsed.stateFlags, 0xFFFFFFFFu);
}

TEST(MonitorsTest, DisplayNameIsTheFirstNonBlankMonitorDescription) {
    const DisplayDeviceRecord adapter{"\\\\.\\DISPLAY1", "Radeon X1300", 1};
    const std::vector<DisplayDeviceRecord> monitors{{"m0", "   ", 3}, {"m1", " Dell U2412M ", 3}, {"m2", "Other", 3}};
    // "   " is blank and skipped; the next description is returned with its outer spaces trimmed.
    EXPECT_EQ(MonitorDisplayName(&adapter, monitors), "Dell U2412M");
    EXPECT_EQ(MonitorDisplayName(&adapter, {}), "");
    EXPECT_EQ(MonitorDisplayName(&adapter, {{"m0", "", 0}}), "");
    // A null adapter gives an empty name even when monitors are listed.
    EXPECT_EQ(MonitorDisplayName(nullptr, monitors), "");
}

TEST(MonitorsTest, OnlyAPureMirroringDriverHasNoName) {
    const std::vector<DisplayDeviceRecord> monitors{{"m0", "Mirror Monitor", 0}};
    const DisplayDeviceRecord mirroring{"\\\\.\\DISPLAYV1", "Mirror Driver", kMirroringDriverFlag};
    // The mirroring flag on its own gives no name; with bit 1 also set, the monitor's description
    // is used again.
    EXPECT_EQ(MonitorDisplayName(&mirroring, monitors), "");
    const DisplayDeviceRecord attachedMirror{"\\\\.\\DISPLAYV1", "Mirror Driver", kMirroringDriverFlag | 1};
    EXPECT_EQ(MonitorDisplayName(&attachedMirror, monitors), "Mirror Monitor");
}

}  // namespace
}  // namespace rotapix::core::geometry
