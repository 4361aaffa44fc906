/*
 * Stores the interval, notifying only on a real change, and passes ticks to onTimer only while
 * enabled.
 */
#include "ui/timer.h"

namespace rotapix::ui {

void Timer::SetInterval(int intervalMs) {
    if (intervalMs == interval_) return;
    interval_ = intervalMs;
    Notify(Aspect::Value);
}

void Timer::Fire() {
    if (Enabled() && onTimer) onTimer(*this);
}

}  // namespace rotapix::ui
