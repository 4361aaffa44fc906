#pragma once

#include <string>
#include <vector>

#include "ui/control.h"

namespace rotapix::ui {

// Setting the state from code runs nothing; a user's click toggles it and
// runs the click handler.
class CheckBox : public Control {
public:
    using Control::Control;

    bool Checked() const { return checked_; }
    void SetChecked(bool checked);
    // The user's click.
    void Toggle();

    Handler onClick;

private:
    bool checked_ = false;
};

// A framed group of radio items. Setting a different index, from code or by
// the user, runs the click handler. The index is clamped: below -1 gives -1
// (nothing selected), beyond the last item gives the last item.
class RadioGroup : public Control {
public:
    using Control::Control;

    const std::vector<std::string>& Items() const { return items_; }
    // Replaces the items' texts; the index stays (clamped to the new items).
    void SetItems(std::vector<std::string> items);

    int ItemIndex() const { return index_; }
    void SetItemIndex(int index);

    int Columns() const { return columns_; }
    void SetColumns(int columns) { columns_ = columns; }

    Handler onClick;

private:
    std::vector<std::string> items_;
    int index_ = -1;
    int columns_ = 1;
};

// Drop-down list and list box: setting the index from code runs nothing; a
// user's selection runs the change handler. A list box may let the user
// select several items; its index is then the item with the focus.
class ListControl : public Control {
public:
    using Control::Control;

    const std::vector<std::string>& Items() const { return items_; }
    // New items keep a single selection that is still in range; several
    // selected items are all deselected.
    void SetItems(std::vector<std::string> items);

    int ItemIndex() const { return index_; }
    // Selects that one item alone (-1: none).
    void SetItemIndex(int index);
    // The text of the selected item, empty without a selection.
    std::string Text() const;

    // Chosen before the native list is made.
    bool MultiSelect() const { return multiSelect_; }
    void SetMultiSelect(bool multiSelect);
    bool Selected(int index) const;
    // Removes every selected item; nothing is selected afterwards.
    void DeleteSelected();

    // The user's selection of one item, or of several with the focus on one.
    void Select(int index);
    void SelectMany(const std::vector<int>& indexes, int focused);

    Handler onChange;

private:
    std::vector<std::string> items_;
    std::vector<bool> selected_;  // of each item, when several may be
    int index_ = -1;
    bool multiSelect_ = false;
};

using ComboBox = ListControl;
using ListBox = ListControl;

}  // namespace rotapix::ui
