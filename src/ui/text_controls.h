#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "ui/control.h"

namespace rotapix::ui {

// A one-line text field; its text is the caption.
class Edit : public Control {
public:
    using Control::Control;

    const std::string& Text() const { return Caption(); }
    void SetText(const std::string& text);
    // The user's typing.
    void UserSetText(const std::string& text);
    // A key the user pressed in the field, by its virtual-key code.
    void UserKeyDown(int key);

    // Letters turn into upper case as they are typed or set.
    bool UpperCase() const { return upperCase_; }
    void SetUpperCase(bool upperCase);
    // Shown greyed while the field is empty.
    const std::string& EmptyText() const { return emptyText_; }
    void SetEmptyText(const std::string& text);

    Handler onChange;
    std::function<void(Control& sender, int key)> onKeyDown;
    Handler onDoubleClick;

private:
    bool upperCase_ = false;
    std::string emptyText_;
};

// A text field with a browse button that opens a file dialog.
class FileNameEdit : public Edit {
public:
    using Edit::Edit;

    // The extension the dialog lists and adds to a name typed without one.
    const std::string& DefaultExtension() const { return defaultExtension_; }
    void SetDefaultExtension(std::string extension) { defaultExtension_ = std::move(extension); }
    // The user chose a file in the dialog: the field takes its path.
    void UserChoseFile(const std::string& path);

    Handler onDialogExit;

private:
    std::string defaultExtension_;
};

// A multi-line text box; line 0 is the top line. Inserting a line costs
// that line, not the text: a log grows by a line at the top all day long.
class Memo : public Control {
public:
    using Control::Control;

    const std::deque<std::string>& Lines() const { return lines_; }
    void SetLines(const std::vector<std::string>& lines);
    void InsertLine(size_t index, const std::string& line);
    // Where the last InsertLine put its line.
    size_t LastInserted() const { return lastInserted_; }
    void Clear();
    // The lines joined with CR LF, as the native box shows them.
    std::string Text() const;
    // The user's typing, which the native box already shows: its lines, a
    // line break at the very end starting none of its own.
    void UserSetText(const std::string& text);

    bool WordWrap() const { return wordWrap_; }
    void SetWordWrap(bool wrap);
    bool ReadOnly() const { return readOnly_; }
    void SetReadOnly(bool readOnly) { readOnly_ = readOnly; }
    // Scrolls so that the line is at the top.
    void ScrollToLine(size_t line);
    size_t TopLine() const { return topLine_; }

private:
    std::deque<std::string> lines_;
    size_t lastInserted_ = 0;
    bool wordWrap_ = false;
    bool readOnly_ = false;
    size_t topLine_ = 0;
};

}  // namespace rotapix::ui
