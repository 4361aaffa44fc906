/*
 * Setters for the value controls store a new value and raise Notify with an aspect: Style for
 * range changes, Value for value changes. SpinEdit and TrackBar clamp every input to their range
 * and run onChange only when the clamped value differs from the stored one. ProgressBar stores its
 * bounds unchecked and builds its display text from the position as a percent. TimePicker runs
 * onChange only through UserSetTime.
 */
#include "ui/value_controls.h"

#include <algorithm>

#include "core/value_text.h"

namespace rotapix::ui {

void SpinEdit::SetRange(int minimum, int maximum, int step) {
    minimum_ = minimum;
    // A maximum below the minimum is raised to it, so SetRange(10, 5, 1) gives the range 10..10
    // and std::clamp is never given a low bound above its high bound.
    maximum_ = std::max(minimum, maximum);
    step_ = step;
    // Re-clamping after a range change can move value_ without running onChange.
    value_ = std::clamp(value_, minimum_, maximum_);
    Notify(Aspect::Style);
}

void SpinEdit::SetValue(int value) {
    value = std::clamp(value, minimum_, maximum_);
    if (value == value_) return;
    value_ = value;
    Notify(Aspect::Value);
    if (onChange) onChange(*this);
}

void TrackBar::SetRange(int minimum, int maximum) {
    minimum_ = minimum;
    maximum_ = std::max(minimum, maximum);
    position_ = std::clamp(position_, minimum_, maximum_);
    Notify(Aspect::Style);
}

void TrackBar::SetPosition(int position) {
    position = std::clamp(position, minimum_, maximum_);
    if (position == position_) return;
    position_ = position;
    Notify(Aspect::Value);
    if (onChange) onChange(*this);
}

void ProgressBar::SetMinimum(int minimum) {
    minimum_ = minimum;
    Notify(Aspect::Value);
}

void ProgressBar::SetMaximum(int maximum) {
    maximum_ = maximum;
    Notify(Aspect::Value);
}

void ProgressBar::SetPosition(int position) {
    if (position == position_) return;
    position_ = position;
    Notify(Aspect::Value);
}

void ProgressBar::SetValueText(const std::string& pattern) {
    if (pattern == valueText_) return;
    valueText_ = pattern;
    Notify(Aspect::Value);
}

std::string ProgressBar::DisplayText() const {
    return core::FormatValueText(valueText_, core::ProgressPercent(minimum_, maximum_, position_));
}

void TimePicker::SetTime(const core::TimeOfDay& time) {
    time_ = time;
    Notify(Aspect::Value);
}

void TimePicker::UserSetTime(const core::TimeOfDay& time) {
    SetTime(time);
    if (onChange) onChange(*this);
}

void HotKeyField::SetShortcut(uint16_t shortcut) {
    if (shortcut == shortcut_) return;
    shortcut_ = shortcut;
    Notify(Aspect::Value);
}

}  // namespace rotapix::ui
