#pragma once

#include "ui/control_kind.h"

namespace rotapix::ui {

// A text in both interface languages (UTF-8). Null means "no such text".
struct Texts {
    const char* hu = nullptr;
    const char* en = nullptr;
};

// One control of a window as designed: where it sits and what it says.
// Coordinates are in the client area of the parent (a page, a group or the
// window itself). Item lists hold one item per line ('\n' separated).
struct ControlSpec {
    const char* name;  // component name, e.g. "ocb13"
    ControlKind kind;
    const char* parent;  // component name of the page/group, or the window's own name
    int x, y, width, height;
    Texts caption{};  // caption of labels, check boxes, groups, buttons, pages
    Texts tip{};      // pop-up tip of buttons (hint of labels)
    Texts items{};    // items of radio groups and drop-down lists
    int columns = 1;  // radio groups
    int minimum = 0, maximum = 0, step = 0,
        value = 0;  // spin edits, track bars, progress bars; design index of lists and radio groups
    bool visible = true;
    bool rightAligned = false;  // labels: the caption ends at the right edge
};

}  // namespace rotapix::ui
