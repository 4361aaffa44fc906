#pragma once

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

    Handler onChange;
};

// A multi-line text box; line 0 is the top line.
class Memo : public Control {
public:
    using Control::Control;

    const std::vector<std::string>& Lines() const { return lines_; }
    void SetLines(std::vector<std::string> lines);
    void InsertLine(size_t index, const std::string& line);
    void Clear();
    // The lines joined with CR LF, as the native box shows them.
    std::string Text() const;

    bool WordWrap() const { return wordWrap_; }
    void SetWordWrap(bool wrap);
    bool ReadOnly() const { return readOnly_; }
    void SetReadOnly(bool readOnly) { readOnly_ = readOnly; }
    // Scrolls so that the line is at the top.
    void ScrollToLine(size_t line);
    size_t TopLine() const { return topLine_; }

private:
    std::vector<std::string> lines_;
    bool wordWrap_ = false;
    bool readOnly_ = false;
    size_t topLine_ = 0;
};

}  // namespace rotapix::ui
