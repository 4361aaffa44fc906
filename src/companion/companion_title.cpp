/*
 * Writes the companion window's caption with the program's memory in kilobytes, and with a
 * resource reading adds the processor load after a dash. Nothing is written while the window is
 * hidden.
 */
#include "companion/companion_title.h"

#include "core/value_text.h"

namespace rotapix::companion {

std::string CompanionTitle::MemoryText(uint64_t programMemory) const {
    // Bytes become kilobytes before formatting: 2,097,152 bytes give 2048.
    return core::FormatGroupedNumber("Rotapix: ###,### KByte", static_cast<double>(programMemory) / 1024.0,
                                     locale_.ThousandSeparator());
}

void CompanionTitle::ShowMemoryUse() {
    if (measuring_ || !window_.Visible()) return;
    window_.SetCaption(MemoryText(workingSet_.CurrentSize()));
}

void CompanionTitle::ShowReading(uint64_t programMemory, const std::string& processorLoad) {
    if (!window_.Visible()) return;
    std::string caption = MemoryText(programMemory);
    if (!processorLoad.empty()) caption += " - " + processorLoad;
    window_.SetCaption(caption);
}

}  // namespace rotapix::companion
