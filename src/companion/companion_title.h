#pragma once

#include <cstdint>
#include <string>

#include "platform/locale.h"
#include "platform/working_set.h"
#include "ui/control.h"

namespace rotapix::companion {

// The companion window's title bar, written here only: the program's
// memory while the window shows, refreshed at the countdown's ticks; while
// the resource panel measures, its readings with the processor load instead.
class CompanionTitle {
public:
    CompanionTitle(ui::Control& window, platform::WorkingSet& workingSet, platform::Locale& locale)
        : window_(window), workingSet_(workingSet), locale_(locale) {}

    // The countdown's tick: the memory, unless the resource panel fills the title.
    void ShowMemoryUse();
    // Whether the resource panel's readings fill the title.
    void SetMeasuring(bool measuring) { measuring_ = measuring; }
    // A reading: the program's memory in bytes and the processor load as
    // text, empty when there is none.
    void ShowReading(uint64_t programMemory, const std::string& processorLoad);
    void Clear() { window_.SetCaption(""); }

private:
    std::string MemoryText(uint64_t programMemory) const;

    ui::Control& window_;
    platform::WorkingSet& workingSet_;
    platform::Locale& locale_;
    bool measuring_ = false;
};

}  // namespace rotapix::companion
