#include "sysmon/resource_panel.h"

#include "core/value_text.h"
#include "shell/base/settings_keys.h"

namespace rotapix::sysmon {
namespace {

// "CPU: %5.2f%%" with the user's decimal separator.
std::string CpuText(double percent, const std::string& decimalSeparator) {
    std::string result = core::FormatValueText("CPU: %5.2f%%", percent);
    if (const size_t dot = result.find('.'); dot != std::string::npos) result.replace(dot, 1, decimalSeparator);
    return result;
}

// Bytes as kilobytes in a "###,###" pattern.
std::string Grouped(const char* pattern, uint64_t bytes, const std::string& separator) {
    return core::FormatGroupedNumber(pattern, static_cast<double>(bytes) / 1024.0, separator);
}

double UsedPercent(uint64_t total, uint64_t available) {
    if (total == 0) return 0;
    return static_cast<double>(total - (available < total ? available : total)) * 100.0 / static_cast<double>(total);
}

int BarPosition(double percent) {
    return static_cast<int>(percent + 0.5);
}

}  // namespace

ResourcePanel::ResourcePanel(const ui::Form& mainWindow, ui::Form& hintForm, const ResourceServices& services,
                             shell::Settings& settings, const shell::UiLanguage& language)
    : ocb9_(mainWindow.Get<ui::CheckBox>("ocb9")),
      sp2_(mainWindow.Get<ui::SpinEdit>("sp2")),
      CpuTimer_(mainWindow.Get<ui::Timer>("CpuTimer")),
      cpubar1_(mainWindow.Get<ui::ProgressBar>("cpubar1")),
      Memorypb_(mainWindow.Get<ui::ProgressBar>("Memorypb")),
      MemoryLoad_(mainWindow.Get<ui::ProgressBar>("MemoryLoad")),
      PageFilepb_(mainWindow.Get<ui::ProgressBar>("PageFilepb")),
      VirtualMemorypb_(mainWindow.Get<ui::ProgressBar>("VirtualMemorypb")),
      Label13_(mainWindow.Get<ui::Control>("Label13")),
      TotalMemoryLabel_(mainWindow.Get<ui::Control>("TotalMemoryLabel")),
      FreeMemoryLabel_(mainWindow.Get<ui::Control>("FreeMemoryLabel")),
      TotalPageFileLabel_(mainWindow.Get<ui::Control>("TotalPageFileLabel")),
      AvailPageFileLabel_(mainWindow.Get<ui::Control>("AvailPageFileLabel")),
      TotalVirtualLabel_(mainWindow.Get<ui::Control>("TotalVirtualLabel")),
      AvailVirtualLabel_(mainWindow.Get<ui::Control>("AvailVirtualLabel")),
      hintForm_(hintForm),
      services_(services),
      settings_(settings),
      language_(language) {}

void ResourcePanel::CpuTimerTimer(ui::Control&) {
    // A sampler that fails ends this refresh: the labels keep their texts.
    if (!services_.monitor.SampleProcessors()) return;
    const int counters = services_.monitor.ProcessorCounters();
    const double load = counters > 0 ? services_.monitor.BusyFraction(counters - 1) * 100.0 : 0.0;
    const uint64_t programMemory = services_.workingSet.CurrentSize();
    const std::string separator = services_.locale.ThousandSeparator();

    if (hintForm_.Visible()) {
        std::string caption = Grouped("Rotapix: ###,### KByte", programMemory, separator);
        if (counters > 0) caption += " - " + CpuText(load, services_.locale.DecimalSeparator());
        hintForm_.SetCaption(caption);
    }
    if (counters > 0) cpubar1_.SetPosition(BarPosition(load));
    Label13_.SetCaption(Text("IDS_2") + Grouped(" ###,### KByte", programMemory, separator));
    ShowMemoryStatus(separator);
}

// The physical-memory lines have a blank before the number, the page-file
// and virtual-memory lines none.
void ResourcePanel::ShowMemoryStatus(const std::string& separator) {
    const auto status = services_.monitor.ReadMemoryStatus();
    if (!status) return;
    TotalMemoryLabel_.SetCaption(Text("IDS_3") + Grouped(" ###,###", status->totalPhysical, separator) + " KByte");
    FreeMemoryLabel_.SetCaption(Text("IDS_4") + Grouped(" ###,###", status->availablePhysical, separator) + " KByte");
    Memorypb_.SetPosition(BarPosition(UsedPercent(status->totalPhysical, status->availablePhysical)));
    TotalPageFileLabel_.SetCaption(Text("IDS_5") + Grouped("###,###", status->totalPageFile, separator) + " KByte");
    AvailPageFileLabel_.SetCaption(Text("IDS_6") + Grouped("###,###", status->availablePageFile, separator) + " KByte");
    PageFilepb_.SetPosition(BarPosition(UsedPercent(status->totalPageFile, status->availablePageFile)));
    TotalVirtualLabel_.SetCaption(Text("IDS_7") + Grouped("###,###", status->totalVirtual, separator) + " KByte");
    AvailVirtualLabel_.SetCaption(Text("IDS_8") + Grouped("###,###", status->availableVirtual, separator) + " KByte");
    VirtualMemorypb_.SetPosition(BarPosition(UsedPercent(status->totalVirtual, status->availableVirtual)));
    MemoryLoad_.SetPosition(static_cast<int>(status->memoryLoad));
}

void ResourcePanel::ocb9Click(ui::Control&) {
    settings_.Write(shell::keys::kResourcePanel, ocb9_.Checked());
    CpuTimer_.SetEnabled(ocb9_.Checked());
    if (!CpuTimer_.Enabled()) hintForm_.SetCaption("");
}

void ResourcePanel::sp2Change(ui::Control&) {
    settings_.Write(shell::keys::kResourceInterval, sp2_.Value());
    CpuTimer_.SetInterval(sp2_.Value());
}

void ResourcePanel::Start() {
    CpuTimer_.SetInterval(sp2_.Value());
    CpuTimer_.SetEnabled(ocb9_.Checked());
}

}  // namespace rotapix::sysmon
