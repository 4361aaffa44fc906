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
// user's selection runs the change handler.
class ListControl : public Control {
public:
    using Control::Control;

    const std::vector<std::string>& Items() const { return items_; }
    void SetItems(std::vector<std::string> items);

    int ItemIndex() const { return index_; }
    void SetItemIndex(int index);
    // The text of the selected item, empty without a selection.
    std::string Text() const;

    // The user's selection.
    void Select(int index);

    Handler onChange;

private:
    std::vector<std::string> items_;
    int index_ = -1;
};

using ComboBox = ListControl;
using ListBox = ListControl;

}  // namespace rotapix::ui
