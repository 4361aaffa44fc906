#pragma once

#include <cstdint>
#include <string>

#include "core/date_time.h"
#include "core/geometry/shortcut.h"
#include "ui/control.h"

namespace rotapix::ui {

// Setting a different value, from code or by the user, runs the change
// handler; the value is clamped to the range.
class SpinEdit : public Control {
public:
    using Control::Control;

    void SetRange(int minimum, int maximum, int step);
    int Minimum() const { return minimum_; }
    int Maximum() const { return maximum_; }
    int Step() const { return step_; }

    int Value() const { return value_; }
    void SetValue(int value);

    Handler onChange;

private:
    int minimum_ = 0, maximum_ = 100, step_ = 1, value_ = 0;
};

// A slider: a different position runs the change handler.
class TrackBar : public Control {
public:
    using Control::Control;

    void SetRange(int minimum, int maximum);
    int Minimum() const { return minimum_; }
    int Maximum() const { return maximum_; }

    int Position() const { return position_; }
    void SetPosition(int position);

    Handler onChange;

private:
    int minimum_ = 0, maximum_ = 10, position_ = 0;
};

// A bar that shows its value as text through a value-text pattern applied
// to the position in percent ("%.0f%%" shows 42%).
class ProgressBar : public Control {
public:
    using Control::Control;

    int Minimum() const { return minimum_; }
    int Maximum() const { return maximum_; }
    int Position() const { return position_; }
    void SetMinimum(int minimum);
    void SetMaximum(int maximum);
    void SetPosition(int position);

    const std::string& ValueText() const { return valueText_; }
    void SetValueText(const std::string& pattern);

    // What the bar shows on top of its fill.
    std::string DisplayText() const;

private:
    int minimum_ = 0, maximum_ = 100, position_ = 0;
    std::string valueText_;
};

// A time-of-day field; a change by the user runs the change handler,
// setting it from code does not.
class TimePicker : public Control {
public:
    using Control::Control;

    const core::TimeOfDay& Time() const { return time_; }
    void SetTime(const core::TimeOfDay& time);
    void UserSetTime(const core::TimeOfDay& time);

    Handler onChange;

private:
    core::TimeOfDay time_{0, 5, 0, 0};
};

using core::geometry::kShortcutAlt;
using core::geometry::kShortcutCtrl;
using core::geometry::kShortcutShift;

// A field that records a key combination as a shortcut value.
class HotKeyField : public Control {
public:
    using Control::Control;

    uint16_t Shortcut() const { return shortcut_; }
    void SetShortcut(uint16_t shortcut);

private:
    uint16_t shortcut_ = kShortcutCtrl | 'D';
};

}  // namespace rotapix::ui
