#pragma once

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/catalogue.h"
#include "ui/control.h"
#include "ui/control_spec.h"
#include "ui/page_control.h"

namespace rotapix::ui {

// A window's headless side: owns its controls, finds them by component
// name and applies the designed texts of either language.
class Form : public Control {
public:
    explicit Form(std::string name);
    // A window of the given client size holding the designed controls.
    Form(std::string name, int clientWidth, int clientHeight, const std::vector<ControlSpec>& specs);
    ~Form() override;

    // Creates the controls of the table in its order (parents first). The
    // page control `pageControlName` is created first when pages are listed.
    void Build(const std::vector<ControlSpec>& specs, const std::string& pageControlName = "opc1");

    Control* Find(const std::string& name) const;
    template <class T>
    T& Get(const std::string& name) const {
        auto* control = dynamic_cast<T*>(Find(name));
        if (!control) throw std::logic_error("no control " + name + " of that kind");
        return *control;
    }
    // Every control in creation order, parents before children.
    const std::vector<Control*>& Controls() const { return order_; }
    const ControlSpec* SpecOf(const Control& control) const;

    // Lets a control join after Build (timers, run-time components).
    template <class T, class... Args>
    T& Add(Args&&... args) {
        auto control = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *control;
        Adopt(std::move(control), this);
        return ref;
    }

    // Pixels per inch of the screen the window shows on (96: 100 %). Sizes
    // in the design are for 96; the native window scales them.
    int Dpi() const { return dpi_; }
    void SetDpi(int dpi) { dpi_ = dpi > 0 ? dpi : 96; }
    // A design length in screen pixels, rounded as the native side rounds.
    int Scaled(int length) const { return static_cast<int>((static_cast<long long>(length) * dpi_ + 48) / 96); }

    // The pop-up hints' background, for every control of the window.
    const std::optional<Fill>& HintBackground() const { return hintBackground_; }
    void SetHintBackground(const Fill& fill);

    // Captions, tips, item lists and multi-line texts of the designed
    // controls in the language. Texts the design leaves out (logs, run-time
    // values) stay as they are.
    void ApplyLanguage(core::Language language);

private:
    void Adopt(std::unique_ptr<Control> control, Control* parent);

    std::vector<std::unique_ptr<Control>> owned_;
    std::vector<Control*> order_;
    std::map<std::string, Control*> byName_;
    std::map<const Control*, ControlSpec> specs_;
    int dpi_ = 96;
    std::optional<Fill> hintBackground_;
};

// The control's place in its parent in the pixels of the screen its window
// shows on: every edge scaled at the window's DPI, as the native side
// places it, so neighbours still meet. Outside a window: the design place.
Rect ScaledBounds(const Control& control);

}  // namespace rotapix::ui
