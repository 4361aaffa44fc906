#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace rotapix::e2e {

inline constexpr wchar_t kMainWindowClass[] = L"TRotapix1";
inline constexpr wchar_t kCompanionWindowClass[] = L"THintForm1";
inline constexpr wchar_t kDialogClass[] = L"#32770";

std::string ClassName(HWND hwnd);

// Top-level windows of class `class_name`, hidden ones included; pid 0 means
// any process.
std::vector<HWND> TopLevelWindows(DWORD pid, const wchar_t* class_name);
HWND FindTopLevelWindow(DWORD pid, const wchar_t* class_name);

// The component name a control of ours carries in its "RotapixName" window
// property (a global atom); empty for windows without one.
std::string ComponentName(HWND hwnd);

// The descendant of `top` with that component name, or null.
HWND FindControl(HWND top, const std::string& name);
// As FindControl, but a missing control throws (and so ends the scenario).
HWND RequireControl(HWND top, const std::string& name);

}  // namespace rotapix::e2e
