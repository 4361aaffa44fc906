#include "core/monitor_power.h"

#include <cstdint>

namespace rotapix::core {
namespace {

// {02731015-4510-4526-99E6-E5A17EBD1AEA} and
// {6FE69556-704A-47A0-8F24-C28D936FDA47}, their first three fields in
// little-endian order as a GUID lies in memory.
constexpr std::string_view kMonitorPowerOn("\x15\x10\x73\x02\x10\x45\x26\x45\x99\xE6\xE5\xA1\x7E\xBD\x1A\xEA", 16);
constexpr std::string_view kConsoleDisplayState("\x56\x95\xE6\x6F\x4A\x70\xA0\x47\x8F\x24\xC2\x8D\x93\x6F\xDA\x47", 16);

}  // namespace

std::optional<MonitorPower> MonitorPowerIn(std::string_view settingGuid, std::string_view data) {
    if ((settingGuid != kMonitorPowerOn && settingGuid != kConsoleDisplayState) || data.size() < 4) return std::nullopt;
    uint32_t value = 0;
    for (int i = 3; i >= 0; --i) value = value << 8 | static_cast<unsigned char>(data[i]);
    switch (value) {
        case 0: return MonitorPower::Off;
        case 1: return MonitorPower::On;
        case 2: return MonitorPower::Dimmed;
        default: return std::nullopt;
    }
}

}  // namespace rotapix::core
