#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "ui/control_kind.h"

namespace rotapix::ui {

class Control;

// What changed on a control, so a native peer can mirror just that.
enum class Aspect {
    Caption,
    Hint,
    Visible,
    Enabled,
    Bounds,
    Value,
    Items,
    Lines,
    LineInserted,  // one line more: Memo::LastInserted tells where
    Style,
    Parent,
    Picture,
    Transition,  // a picture's transition is prepared or runs
    Colour       // the background colours of the theme
};

// The native side of a control (an HWND on Windows). Controls work without
// one; a peer is told of every change made from code.
class ControlPeer {
public:
    virtual ~ControlPeer() = default;
    virtual void Changed(Control& control, Aspect aspect) = 0;
};

struct Rect {
    int x = 0, y = 0, width = 0, height = 0;
};

// A background of the theme: a colour and the end colour of its gradient,
// as Windows keeps colours (0x00BBGGRR).
struct Fill {
    uint32_t colour = 0;
    uint32_t gradientEnd = 0;
    friend bool operator==(const Fill& a, const Fill& b) {
        return a.colour == b.colour && a.gradientEnd == b.gradientEnd;
    }
    friend bool operator!=(const Fill& a, const Fill& b) { return !(a == b); }
};

// A handler receives the component that asked for the action.
using Handler = std::function<void(Control& sender)>;

// State shared by every control: its component name, place, caption, tip,
// visibility and enabled state.
class Control {
public:
    Control(std::string name, ControlKind kind);
    virtual ~Control() = default;
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    const std::string& Name() const { return name_; }
    ControlKind Kind() const { return kind_; }

    Control* Parent() const { return parent_; }
    // Moves the control into another container (its native window too).
    void SetParent(Control* parent);

    const Rect& Bounds() const { return bounds_; }
    void SetBounds(const Rect& bounds);

    const std::string& Caption() const { return caption_; }
    void SetCaption(const std::string& caption);

    const std::string& Hint() const { return hint_; }
    void SetHint(const std::string& hint);
    // Whether the hint pops up over the control (the tips switch).
    bool ShowHint() const { return showHint_; }
    void SetShowHint(bool show);

    // Nothing: the page's own colour. A progress bar fills its background
    // with it; a thumbnail view's gradient end is its cells' background.
    const std::optional<ui::Fill>& Background() const { return background_; }
    void SetBackground(const ui::Fill& fill);

    bool Visible() const { return visible_; }
    void SetVisible(bool visible);
    // Visible itself and inside visible parents.
    bool Showing() const;

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);

    ControlPeer* Peer() const { return peer_; }
    void AttachPeer(ControlPeer* peer) { peer_ = peer; }

protected:
    void Notify(Aspect aspect);

private:
    std::string name_;
    ControlKind kind_;
    Control* parent_ = nullptr;
    Rect bounds_;
    std::string caption_;
    std::string hint_;
    bool showHint_ = true;
    std::optional<ui::Fill> background_;
    bool visible_ = true;
    bool enabled_ = true;
    ControlPeer* peer_ = nullptr;
};

// Pages, groups, panels and labels: nothing beyond the common state.
class Container : public Control {
public:
    using Control::Control;
};

class Button : public Control {
public:
    using Control::Control;

    Handler onClick;
    // Runs the click handler, as a press of the button does.
    void Click();

    // Name of the picture resource a picture-only button shows.
    const std::string& Picture() const { return picture_; }
    void SetPicture(const std::string& resourceName);
    // Name of the picture resource its pop-up hint shows beside the text.
    const std::string& HintPicture() const { return hintPicture_; }
    void SetHintPicture(const std::string& resourceName);

private:
    std::string picture_;
    std::string hintPicture_;
};

// Lines of a text broken at LF or CR LF.
std::vector<std::string> SplitLines(const std::string& text);

}  // namespace rotapix::ui
