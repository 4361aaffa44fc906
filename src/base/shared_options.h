#pragma once

#include "core/themes.h"

namespace rotapix::base {

// Options that one part owns and other parts ask, without seeing the
// owner's controls.

// Random play (`ocb6`, the general options'): the selection's orders and
// a batch of watched files follow it.
class RandomPlayOption {
public:
    virtual bool RandomPlay() const = 0;

protected:
    ~RandomPlayOption() = default;
};

// The taskbar button kept while the main window is hidden (`ocb19`, the
// tray's option): the completing step and the companion window's fades
// follow it.
class TaskbarButtonOption {
public:
    virtual bool KeepsTaskbarButton() const = 0;

protected:
    ~TaskbarButtonOption() = default;
};

// The theme of the last theme step (the general options'); before the
// first one, the design's Office 2003 blue.
class ThemeInForce {
public:
    virtual core::ThemePreset Preset() const = 0;

protected:
    ~ThemeInForce() = default;
};

}  // namespace rotapix::base
