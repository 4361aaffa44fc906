#pragma once

#include "ui/control.h"

namespace rotapix::ui {

// A window timer. The native peer runs it on the window's message loop;
// tests fire it by hand. Enabled means running; timers start stopped.
class Timer : public Control {
public:
    Timer(std::string name, int intervalMs) : Control(std::move(name), ControlKind::Timer), interval_(intervalMs) {
        SetVisible(false);
        SetEnabled(false);
    }

    int Interval() const { return interval_; }
    void SetInterval(int intervalMs);

    // One tick, as the message loop delivers it.
    void Fire();

    Handler onTimer;

private:
    int interval_;
};

}  // namespace rotapix::ui
