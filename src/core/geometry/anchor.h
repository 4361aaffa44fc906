#pragma once

namespace rotapix::core::geometry {

// Screen edge of the taskbar, numbered as the shell's ABE_ values.
enum class TaskbarEdge { Left = 0, Top = 1, Right = 2, Bottom = 3 };

struct ScreenRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

struct ScreenPoint {
    int x = 0;
    int y = 0;
    friend bool operator==(ScreenPoint a, ScreenPoint b) { return a.x == b.x && a.y == b.y; }
    friend bool operator!=(ScreenPoint a, ScreenPoint b) { return !(a == b); }
};

// Where the companion window's bottom-right corner goes, given the taskbar's
// edge and rectangle and the window's outer width and height: 4 pixels off
// the taskbar and 4 pixels inside the screen corner next to the tray.
ScreenPoint CompanionAnchor(TaskbarEdge edge, const ScreenRect& taskbar, int width, int height);

// Top-left corner of a window of that size whose bottom-right is at `anchor`.
ScreenPoint CompanionTopLeft(ScreenPoint anchor, int width, int height);

// Main window position centred on a monitor by its size alone: the monitor's
// origin is not added, and the halves truncate toward zero (a monitor
// smaller than the window gives negative coordinates).
ScreenPoint CentreOnMonitor(int monitorWidth, int monitorHeight, int clientWidth, int clientHeight);

}  // namespace rotapix::core::geometry
