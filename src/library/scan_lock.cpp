#include "library/scan_lock.h"

namespace rotapix::library {

ScanLock::ScanLock(const ui::Form& form)
    : Hozzaad_(form.Get<ui::Control>("Hozzaad")),
      Ujraszamol1_(form.Get<ui::Control>("Ujraszamol1")),
      Ellenorzes_(form.Get<ui::Control>("Ellenorzes")) {}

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
    for (ui::Control* start : {&Hozzaad_, &Ujraszamol1_, &Ellenorzes_}) start->SetEnabled(enabled);
}

}  // namespace rotapix::library
