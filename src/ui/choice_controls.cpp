#include "ui/choice_controls.h"

#include <algorithm>

namespace rotapix::ui {

void CheckBox::SetChecked(bool checked) {
    if (checked == checked_) return;
    checked_ = checked;
    Notify(Aspect::Value);
}

void CheckBox::Toggle() {
    SetChecked(!checked_);
    if (onClick) onClick(*this);
}

void RadioGroup::SetItems(std::vector<std::string> items) {
    items_ = std::move(items);
    index_ = std::min(index_, static_cast<int>(items_.size()) - 1);
    Notify(Aspect::Items);
}

void RadioGroup::SetItemIndex(int index) {
    index = std::clamp(index, -1, std::max(-1, static_cast<int>(items_.size()) - 1));
    if (index == index_) return;
    index_ = index;
    Notify(Aspect::Value);
    if (onClick) onClick(*this);
}

void ListControl::SetItems(std::vector<std::string> items) {
    items_ = std::move(items);
    if (index_ >= static_cast<int>(items_.size())) index_ = -1;
    Notify(Aspect::Items);
}

void ListControl::SetItemIndex(int index) {
    if (index < -1 || index >= static_cast<int>(items_.size())) index = -1;
    if (index == index_) return;
    index_ = index;
    Notify(Aspect::Value);
}

std::string ListControl::Text() const {
    return index_ >= 0 ? items_[index_] : std::string();
}

void ListControl::Select(int index) {
    SetItemIndex(index);
    if (onChange) onChange(*this);
}

}  // namespace rotapix::ui
