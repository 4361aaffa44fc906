#pragma once

#include <deque>
#include <string>
#include <vector>

#include "ui/control.h"

namespace rotapix::ui {

// A one-line text field; its text is the caption.
class Edit : public Control {
public:
    using Control::Control;

    const std::string& Text() const { return Caption(); }
    void SetText(const std::string& text) { SetCaption(text); }
    // The user's typing.
    void UserSetText(const std::string& text);
    // Shown greyed while the field is empty.
    const std::string& EmptyText() const { return emptyText_; }
    void SetEmptyText(const std::string& text);

    Handler onChange;

private:
    std::string emptyText_;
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
