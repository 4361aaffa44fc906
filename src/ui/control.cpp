/*
 * Implements the state every control shares and forwards each change to its attached peer through
 * Notify, which does nothing while no peer is attached. Most setters return early when the value
 * is unchanged, so a peer hears only real changes; SetBounds notifies every time. Button adds a
 * click handler and picture names, and SplitLines breaks a text into the lines used for item lists
 * and memos.
 */
#include "ui/control.h"

namespace rotapix::ui {

Control::Control(std::string name, ControlKind kind) : name_(std::move(name)), kind_(kind) {}

void Control::Notify(Aspect aspect) {
    if (peer_) peer_->Changed(*this, aspect);
}

void Control::SetParent(Control* parent) {
    if (parent == parent_) return;
    parent_ = parent;
    Notify(Aspect::Parent);
}

void Control::SetBounds(const Rect& bounds) {
    bounds_ = bounds;
    Notify(Aspect::Bounds);
}

void Control::SetCaption(const std::string& caption) {
    if (caption == caption_) return;
    caption_ = caption;
    Notify(Aspect::Caption);
}

void Control::SetHint(const std::string& hint) {
    if (hint == hint_) return;
    hint_ = hint;
    Notify(Aspect::Hint);
}

void Control::SetShowHint(bool show) {
    if (show == showHint_) return;
    showHint_ = show;
    Notify(Aspect::Hint);
}

void Control::SetBackground(const ui::Fill& fill) {
    if (background_ == fill) return;
    background_ = fill;
    Notify(Aspect::Colour);
}

void Control::SetVisible(bool visible) {
    if (visible == visible_) return;
    visible_ = visible;
    Notify(Aspect::Visible);
}

// Walks from the control up through each parent; one hidden ancestor is enough to make it not
// showing.
bool Control::Showing() const {
    for (const Control* c = this; c; c = c->Parent())
        if (!c->Visible()) return false;
    return true;
}

void Control::SetEnabled(bool enabled) {
    if (enabled == enabled_) return;
    enabled_ = enabled;
    Notify(Aspect::Enabled);
}

void Button::Click() {
    if (onClick) onClick(*this);
}

void Button::SetPicture(const std::string& resourceName) {
    if (resourceName == picture_) return;
    picture_ = resourceName;
    Notify(Aspect::Picture);
}

void Button::SetHintPicture(const std::string& resourceName) {
    if (resourceName == hintPicture_) return;
    hintPicture_ = resourceName;
    Notify(Aspect::Hint);
}

std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines;
    // Empty text gives no lines at all, while a lone "\n" gives two empty lines.
    if (text.empty()) return lines;
    size_t begin = 0;
    for (;;) {
        const size_t end = text.find('\n', begin);
        std::string line = text.substr(begin, end == std::string::npos ? std::string::npos : end - begin);
        // Only a CR just before the LF, or at the very end, is removed: "a\r\nb" gives "a" and
        // "b".
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(std::move(line));
        if (end == std::string::npos) break;
        begin = end + 1;
    }
    return lines;
}

}  // namespace rotapix::ui
