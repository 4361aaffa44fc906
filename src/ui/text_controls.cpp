/*
 * Keeps the text of one-line and multi-line fields in the model and reports changes through
 * Notify; the edits' User* methods also run their handlers, which plain setters never do.
 */
#include "ui/text_controls.h"

#include "core/text.h"

namespace rotapix::ui {

void Edit::SetText(const std::string& text) {
    // Typed text passes through here as well, so it is upper-cased too.
    SetCaption(upperCase_ ? core::ToUpperCase(text) : text);
}

void Edit::UserSetText(const std::string& text) {
    SetText(text);
    if (onChange) onChange(*this);
}

void Edit::UserKeyDown(int key) {
    if (onKeyDown) onKeyDown(*this, key);
}

void Edit::SetUpperCase(bool upperCase) {
    if (upperCase == upperCase_) return;
    upperCase_ = upperCase;
    Notify(Aspect::Style);
    // Switching on converts the text already there; switching off leaves it as it is.
    if (upperCase_) SetText(Text());
}

void FileNameEdit::UserChoseFile(const std::string& path) {
    SetText(path);
    if (onDialogExit) onDialogExit(*this);
}

void Edit::SetEmptyText(const std::string& text) {
    if (text == emptyText_) return;
    emptyText_ = text;
    Notify(Aspect::Style);
}

void Memo::SetLines(const std::vector<std::string>& lines) {
    lines_.assign(lines.begin(), lines.end());
    Notify(Aspect::Lines);
}

void Memo::InsertLine(size_t index, const std::string& line) {
    // An index past the end appends: with 3 lines, index 10 inserts at 3 and LastInserted reports
    // 3.
    if (index > lines_.size()) index = lines_.size();
    lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(index), line);
    lastInserted_ = index;
    Notify(Aspect::LineInserted);
}

void Memo::Clear() {
    if (lines_.empty()) return;
    lines_.clear();
    Notify(Aspect::Lines);
}

std::string Memo::Text() const {
    std::string text;
    for (size_t i = 0; i < lines_.size(); ++i) {
        // No break follows the last line: {"a", "b"} gives "a\r\nb".
        if (i) text += "\r\n";
        text += lines_[i];
    }
    return text;
}

void Memo::UserSetText(const std::string& text) {
    std::vector<std::string> lines = SplitLines(text);
    // Only one empty last piece is dropped, so a single final line break adds no line.
    if (!lines.empty() && lines.back().empty()) lines.pop_back();
    lines_.assign(lines.begin(), lines.end());
}

void Memo::SetWordWrap(bool wrap) {
    if (wrap == wordWrap_) return;
    wordWrap_ = wrap;
    Notify(Aspect::Style);
}

void Memo::ScrollToLine(size_t line) {
    topLine_ = line;
    Notify(Aspect::Style);
}

}  // namespace rotapix::ui
