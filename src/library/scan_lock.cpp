/*
 * Take sets the flag and disables the three start buttons; destroying the Hold it returns calls
 * Release, which clears the flag and enables them again.
 */
#include "library/scan_lock.h"

namespace rotapix::library {

std::optional<ScanLock::Hold> ScanLock::Take() {
    if (held_) return std::nullopt;
    held_ = true;
    EnableStarts(false);
    return std::optional<Hold>(std::in_place, *this);
}

void ScanLock::Release() {
    held_ = false;
    EnableStarts(true);
}

void ScanLock::EnableStarts(bool enabled) {
    for (ui::Control* start : {&starts_.Hozzaad, &starts_.Ujraszamol1, &starts_.Ellenorzes}) start->SetEnabled(enabled);
}

}  // namespace rotapix::library
