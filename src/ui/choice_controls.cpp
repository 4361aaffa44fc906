/*
 * Keeps the headless state of check boxes, radio groups and list controls and reports each change
 * to the native peer through Notify, with Aspect::Items for new item lists and Aspect::Value for
 * selections. Of these, Toggle, RadioGroup::SetItemIndex, Select and SelectMany also run the
 * control's handler. A ListControl in multi-select mode keeps one flag per item in selected_, and
 * index_ then marks only the focused item.
 */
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
    // With no items this gives -1; an index of 3 over two new items becomes 1.
    index_ = std::min(index_, static_cast<int>(items_.size()) - 1);
    Notify(Aspect::Items);
}

void RadioGroup::SetItemIndex(int index) {
    // The upper bound is never below -1, so an empty group clamps any index to -1.
    index = std::clamp(index, -1, std::max(-1, static_cast<int>(items_.size()) - 1));
    if (index == index_) return;
    index_ = index;
    Notify(Aspect::Value);
    if (onClick) onClick(*this);
}

void ListControl::SetItems(std::vector<std::string> items) {
    items_ = std::move(items);
    // Several selections cannot be carried over to new items, so a multi-select list starts over
    // with nothing selected.
    if (index_ >= static_cast<int>(items_.size()) || multiSelect_) index_ = -1;
    if (multiSelect_) selected_.assign(items_.size(), false);
    Notify(Aspect::Items);
}

void ListControl::SetItemIndex(int index) {
    if (index < -1 || index >= static_cast<int>(items_.size())) index = -1;
    if (multiSelect_) {
        selected_.assign(items_.size(), false);
        if (index >= 0) selected_[static_cast<size_t>(index)] = true;
    } else if (index == index_) {
        return;
    }
    index_ = index;
    Notify(Aspect::Value);
}

std::string ListControl::Text() const {
    return index_ >= 0 ? items_[index_] : std::string();
}

void ListControl::SetMultiSelect(bool multiSelect) {
    multiSelect_ = multiSelect;
    SetItemIndex(index_);
}

bool ListControl::Selected(int index) const {
    if (index < 0 || index >= static_cast<int>(items_.size())) return false;
    return multiSelect_ ? selected_[static_cast<size_t>(index)] : index == index_;
}

void ListControl::DeleteSelected() {
    std::vector<std::string> kept;
    for (int i = 0; i < static_cast<int>(items_.size()); ++i)
        if (!Selected(i)) kept.push_back(items_[static_cast<size_t>(i)]);
    index_ = -1;
    SetItems(std::move(kept));
}

void ListControl::Select(int index) {
    SetItemIndex(index);
    if (onChange) onChange(*this);
}

void ListControl::SelectMany(const std::vector<int>& indexes, int focused) {
    if (!multiSelect_) return Select(focused);
    selected_.assign(items_.size(), false);
    for (const int index : indexes)
        if (index >= 0 && index < static_cast<int>(items_.size())) selected_[static_cast<size_t>(index)] = true;
    index_ = focused >= 0 && focused < static_cast<int>(items_.size()) ? focused : -1;
    Notify(Aspect::Value);
    if (onChange) onChange(*this);
}

}  // namespace rotapix::ui
