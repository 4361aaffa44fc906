/*
 * Places the companion window next to the tray corner of the taskbar and centres the main window.
 * CompanionAnchor yields the window's bottom-right corner, and CompanionTopLeft turns that into
 * the origin a window is moved to.
 */
#include "core/geometry/anchor.h"

namespace rotapix::core::geometry {

namespace {
constexpr int kGap = 4;
}

ScreenPoint CompanionAnchor(TaskbarEdge edge, const ScreenRect& taskbar, int width, int height) {
    switch (edge) {
        // On a left taskbar the window sits to its right, so its own width is added: taskbar right
        // 60 and width 300 give x = 364.
        case TaskbarEdge::Left: return {taskbar.right + width + kGap, taskbar.bottom - kGap};
        // On a top taskbar the window hangs below it, so its height is added to the bottom.
        case TaskbarEdge::Top: return {taskbar.right - kGap, taskbar.bottom + height + kGap};
        case TaskbarEdge::Right: return {taskbar.left - kGap, taskbar.bottom - kGap};
        case TaskbarEdge::Bottom: break;
    }
    // A bottom taskbar, and any value outside the enumeration, put the window above the taskbar.
    return {taskbar.right - kGap, taskbar.top - kGap};
}

ScreenPoint CompanionTopLeft(ScreenPoint anchor, int width, int height) {
    return {anchor.x - width, anchor.y - height};
}

ScreenPoint CentreOnMonitor(int monitorWidth, int monitorHeight, int clientWidth, int clientHeight) {
    // C++ integer division truncates toward zero, as required.
    return {(monitorWidth - clientWidth) / 2, (monitorHeight - clientHeight) / 2};
}

}  // namespace rotapix::core::geometry
