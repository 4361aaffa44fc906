/*
 * Checks when the UI controls run their handlers. Changes made from code stay silent, while the
 * User* calls, Toggle and Select run the handlers. Out-of-range values are clamped or cleared, and
 * multi-selection, upper-casing, progress text formatting and page hiding are checked as well.
 */
#include <gtest/gtest.h>

#include "ui/choice_controls.h"
#include "ui/page_control.h"
#include "ui/text_controls.h"
#include "ui/value_controls.h"

namespace rotapix::ui {
namespace {

// Each handler it hands out captures this, so the Counter must stay alive as long as any control
// holding that handler can run it.
struct Counter {
    int runs = 0;
    Handler handler() {
        return [this](Control&) { ++runs; };
    }
};

TEST(Controls, CheckBoxRunsItsHandlerOnlyForTheUser) {
    CheckBox box("ocb1", ControlKind::CheckBox);
    Counter clicks;
    box.onClick = clicks.handler();
    // Setting the state from code runs no handler. Toggle is the user path, so it flips true to
    // false and counts one click.
    box.SetChecked(true);
    EXPECT_EQ(clicks.runs, 0);
    box.Toggle();
    EXPECT_FALSE(box.Checked());
    EXPECT_EQ(clicks.runs, 1);
}

TEST(Controls, RadioGroupRunsItsHandlerOnARealChangeAndClamps) {
    RadioGroup group("org2", ControlKind::RadioGroup);
    group.SetItems({"a", "b", "c"});
    Counter clicks;
    group.onClick = clicks.handler();
    group.SetItemIndex(1);
    // Setting the same index a second time is no change and counts nothing.
    group.SetItemIndex(1);
    EXPECT_EQ(clicks.runs, 1);
    // With three items, 9 clamps to the last index, 2, and counts as a change. Below, -5 clamps to
    // -1, no selection, and also counts, which makes three runs.
    group.SetItemIndex(9);
    EXPECT_EQ(group.ItemIndex(), 2);
    group.SetItemIndex(-5);
    EXPECT_EQ(group.ItemIndex(), -1);
    EXPECT_EQ(clicks.runs, 3);
}

TEST(Controls, ListIndexFromCodeRunsNothing) {
    ListControl list("cbnyelv1", ControlKind::ComboBox);
    list.SetItems({"Magyar", "English"});
    Counter changes;
    list.onChange = changes.handler();
    // Setting the index from code updates Text() but runs no onChange. Only Select, below, runs
    // it.
    list.SetItemIndex(1);
    EXPECT_EQ(changes.runs, 0);
    EXPECT_EQ(list.Text(), "English");
    list.Select(0);
    EXPECT_EQ(changes.runs, 1);
    // Unlike the radio group, which clamps to the last item, an index past the end clears the
    // list's selection and its text.
    list.SetItemIndex(7);
    EXPECT_EQ(list.ItemIndex(), -1);
    EXPECT_EQ(list.Text(), "");
}

TEST(Controls, ListBoxOfSeveralSelectedItemsDeletesThemAll) {
    ListControl list("lb2", ControlKind::ListBox);
    list.SetMultiSelect(true);
    list.SetItems({"A", "B", "C", "D"});
    Counter changes;
    list.onChange = changes.handler();
    // One onChange covers the whole batch. The second argument makes item 2 the current one, so
    // Text() reads "C".
    list.SelectMany({0, 2, 9}, 2);
    EXPECT_EQ(changes.runs, 1);
    EXPECT_TRUE(list.Selected(0));
    EXPECT_FALSE(list.Selected(1));
    EXPECT_EQ(list.Text(), "C");
    // The selected A and C go, leaving B and D, with no current item.
    list.DeleteSelected();
    EXPECT_EQ(list.Items(), (std::vector<std::string>{"B", "D"}));
    EXPECT_EQ(list.ItemIndex(), -1);
    EXPECT_FALSE(list.Selected(0));

    // From code, one item alone; new items deselect everything.
    list.SetItemIndex(1);
    EXPECT_FALSE(list.Selected(0));
    EXPECT_TRUE(list.Selected(1));
    // Replacing the items clears the selection, so DeleteSelected below finds nothing and all
    // three items stay.
    list.SetItems({"B", "D", "E"});
    EXPECT_FALSE(list.Selected(1));
    list.DeleteSelected();
    EXPECT_EQ(list.Items().size(), 3u);
}

TEST(Controls, UpperCaseEditAndTheFileDialogsChoice) {
    FileNameEdit edit("Edit3", ControlKind::FileNameEdit);
    edit.SetText("game.exe");
    // Turning upper case on also converts the text already there, not just later input.
    edit.SetUpperCase(true);
    EXPECT_EQ(edit.Text(), "GAME.EXE");
    Counter changes, exits;
    int key = 0;
    edit.onChange = changes.handler();
    edit.onDialogExit = exits.handler();
    edit.onKeyDown = [&](Control&, int pressed) { key = pressed; };
    // Upper-casing also applies to the escaped non-ASCII bytes, which come back as the second
    // escaped sequence. This is the only call in the test that counts as an onChange.
    edit.UserSetText("\xc3\xa1 b.exe");
    EXPECT_EQ(edit.Text(), "\xc3\x81 B.EXE");
    edit.UserKeyDown(13);
    EXPECT_EQ(key, 13);
    // Choosing a file through the dialog upper-cases the path and runs onDialogExit, not onChange,
    // so the change count stays at 1.
    edit.UserChoseFile("C:\\Games\\Tool.exe");
    EXPECT_EQ(edit.Text(), "C:\\GAMES\\TOOL.EXE");
    EXPECT_EQ(changes.runs, 1);
    EXPECT_EQ(exits.runs, 1);
}

TEST(Controls, SpinEditClampsAndRunsItsHandlerOnChange) {
    SpinEdit spin("sp3", ControlKind::SpinEdit);
    spin.SetRange(1000, 60000, 1000);
    Counter changes;
    spin.onChange = changes.handler();
    // 90000 lies above the range and clamps to 60000, which is one change. Setting 60000 again
    // changes nothing. 5 clamps up to 1000, the second change.
    spin.SetValue(90000);
    EXPECT_EQ(spin.Value(), 60000);
    spin.SetValue(60000);
    EXPECT_EQ(changes.runs, 1);
    spin.SetValue(5);
    EXPECT_EQ(spin.Value(), 1000);
    EXPECT_EQ(changes.runs, 2);
}

TEST(Controls, ProgressBarShowsItsValueText) {
    ProgressBar bar("pb1", ControlKind::ProgressBar);
    bar.SetMaximum(200);
    // 84 of 200 is 42 percent, and that is the number both %.0f and %d fill in.
    bar.SetPosition(84);
    struct Case {
        const char* pattern;
        const char* shown;
    } cases[] = {
        {"%.0f%%", "42%"},
        {"Memory usage: %.0f%%", "Memory usage: 42%"},
        {"Image list saved!", "Image list saved!"},
        {"", ""},
        {"12 - C:\\100% holiday\\", "12 - C:\\100% holiday\\"},
        {"%d db", "42 db"},
    };
    // Text with no conversion, empty text and a path holding a bare percent sign are all shown
    // exactly as written.
    for (const auto& c : cases) {
        bar.SetValueText(c.pattern);
        EXPECT_EQ(bar.DisplayText(), c.shown) << c.pattern;
    }
    bar.SetMaximum(0);  // no range: the maximum itself
    bar.SetValueText("%.0f%%");
    // With a zero maximum the percentage comes out as 0 rather than failing.
    EXPECT_EQ(bar.DisplayText(), "0%");
}

TEST(Controls, LeavingAPageRaisesItsHideEvent) {
    PageControl pages("opc1");
    Page a("aop1"), b("aop4");
    pages.AddPage(a);
    pages.AddPage(b);
    Counter hides;
    a.onHide = hides.handler();
    // The first activation leaves no page to hide, so onHide stays silent. Switching to page 1
    // then hides page a and runs its handler once.
    pages.SetActiveIndex(0);
    EXPECT_EQ(hides.runs, 0);
    pages.SetActiveIndex(1);
    EXPECT_EQ(hides.runs, 1);
    EXPECT_FALSE(a.Visible());
    EXPECT_TRUE(b.Visible());
}

}  // namespace
}  // namespace rotapix::ui
