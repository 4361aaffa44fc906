/*
 * Fills the resource panel on each CpuTimer tick: a processor sample, the program's working set
 * and the system memory status become labels, progress bars and the companion window's title
 * reading. The ocb9 tick and the sp2 interval are stored when changed; at start-up Restore puts
 * the stored values in the controls and Start then gives the timer its interval and switches it on
 * or off.
 */
#include "sysmon/resource_panel.h"

#include "base/settings_keys.h"
#include "core/value_text.h"

namespace rotapix::sysmon {
namespace {

// "CPU: %5.2f%%" with the user's decimal separator.
std::string CpuText(double percent, const std::string& decimalSeparator) {
    std::string result = core::FormatValueText("CPU: %5.2f%%", percent);
    // Only the first '.' is replaced: 7.5 gives "CPU:  7.50%", and with a comma separator "CPU:
    // 7,50%".
    if (const size_t dot = result.find('.'); dot != std::string::npos) result.replace(dot, 1, decimalSeparator);
    return result;
}

// Bytes as kilobytes in a "###,###" pattern.
std::string Grouped(const char* pattern, uint64_t bytes, const std::string& separator) {
    // Divided by 1024 before formatting: 3,145,728 bytes give 3072 in the pattern.
    return core::FormatGroupedNumber(pattern, static_cast<double>(bytes) / 1024.0, separator);
}

double UsedPercent(uint64_t total, uint64_t available) {
    if (total == 0) return 0;
    // Available is capped at total, so more available than total gives 0 rather than an unsigned
    // wrap; total 8000 with 2000 available gives 75. A zero total returns 0 above instead of
    // dividing by zero.
    return static_cast<double>(total - (available < total ? available : total)) * 100.0 / static_cast<double>(total);
}

int BarPosition(double percent) {
    // Rounds half up for the non-negative percentages given here: 74.5 gives 75, 74.49 gives 74.
    return static_cast<int>(percent + 0.5);
}

}  // namespace

ResourcePanel::ResourcePanel(const ResourcePanelControls& controls, companion::CompanionTitle& companionTitle,
                             const ResourceServices& services, base::Settings& settings,
                             const base::UiLanguage& language)
    : controls_(controls),
      companionTitle_(companionTitle),
      services_(services),
      settings_(settings),
      language_(language) {}

void ResourcePanel::CpuTimerTimer(ui::Control&) {
    // A sampler that fails ends this refresh: the labels keep their texts.
    if (!services_.monitor.SampleProcessors()) return;
    const int counters = services_.monitor.ProcessorCounters();
    // The load is the last counter's busy fraction times 100; with no counters it is neither shown
    // in the title nor set on cpubar1.
    const double load = counters > 0 ? services_.monitor.BusyFraction(counters - 1) * 100.0 : 0.0;
    const uint64_t programMemory = services_.workingSet.CurrentSize();
    const std::string separator = services_.locale.ThousandSeparator();

    companionTitle_.ShowReading(programMemory,
                                counters > 0 ? CpuText(load, services_.locale.DecimalSeparator()) : std::string());
    if (counters > 0) controls_.cpubar1.SetPosition(BarPosition(load));
    controls_.Label13.SetCaption(Text("IDS_2") + Grouped(" ###,### KByte", programMemory, separator));
    ShowMemoryStatus(separator);
}

// The physical-memory lines have a blank before the number, the page-file
// and virtual-memory lines none.
void ResourcePanel::ShowMemoryStatus(const std::string& separator) {
    const auto status = services_.monitor.ReadMemoryStatus();
    // No status leaves every memory label and bar as the previous refresh set it.
    if (!status) return;
    controls_.TotalMemoryLabel.SetCaption(Text("IDS_3") + Grouped(" ###,###", status->totalPhysical, separator) +
                                          " KByte");
    controls_.FreeMemoryLabel.SetCaption(Text("IDS_4") + Grouped(" ###,###", status->availablePhysical, separator) +
                                         " KByte");
    controls_.Memorypb.SetPosition(BarPosition(UsedPercent(status->totalPhysical, status->availablePhysical)));
    controls_.TotalPageFileLabel.SetCaption(Text("IDS_5") + Grouped("###,###", status->totalPageFile, separator) +
                                            " KByte");
    controls_.AvailPageFileLabel.SetCaption(Text("IDS_6") + Grouped("###,###", status->availablePageFile, separator) +
                                            " KByte");
    controls_.PageFilepb.SetPosition(BarPosition(UsedPercent(status->totalPageFile, status->availablePageFile)));
    controls_.TotalVirtualLabel.SetCaption(Text("IDS_7") + Grouped("###,###", status->totalVirtual, separator) +
                                           " KByte");
    controls_.AvailVirtualLabel.SetCaption(Text("IDS_8") + Grouped("###,###", status->availableVirtual, separator) +
                                           " KByte");
    controls_.VirtualMemorypb.SetPosition(BarPosition(UsedPercent(status->totalVirtual, status->availableVirtual)));
    // The memory load goes on its bar as reported, without the rounding the other bars get.
    controls_.MemoryLoad.SetPosition(static_cast<int>(status->memoryLoad));
}

// Switched off, the panel empties the companion window's title at once.
void ResourcePanel::ocb9Click(ui::Control&) {
    settings_.Write(base::keys::kResourcePanel, controls_.ocb9.Checked());
    SetRunning(controls_.ocb9.Checked());
    // Running() reads the timer SetRunning has just set, so the title is cleared only when the box
    // was unticked.
    if (!Running()) companionTitle_.Clear();
}

void ResourcePanel::SetRunning(bool running) {
    controls_.CpuTimer.SetEnabled(running);
    companionTitle_.SetMeasuring(running);
}

void ResourcePanel::sp2Change(ui::Control&) {
    settings_.Write(base::keys::kResourceInterval, controls_.sp2.Value());
    // A new interval reaches the running timer at once as well as being stored.
    controls_.CpuTimer.SetInterval(controls_.sp2.Value());
}

void ResourcePanel::Restore() {
    // The spin edit's design value stands when no interval is stored; neither value reaches the
    // timer until Start.
    controls_.sp2.SetValue(settings_.ReadInteger(base::keys::kResourceInterval.name, controls_.sp2.Value()));
    controls_.ocb9.SetChecked(settings_.Read(base::keys::kResourcePanel));
}

void ResourcePanel::Start() {
    controls_.CpuTimer.SetInterval(controls_.sp2.Value());
    SetRunning(controls_.ocb9.Checked());
}

}  // namespace rotapix::sysmon
