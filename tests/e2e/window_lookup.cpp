/*
 * Finds the program's windows for end-to-end tests: top-level windows by owning process and class,
 * and controls by a component name kept as a global atom in a window property. Each search passes
 * a small state struct through the LPARAM of EnumWindows or EnumChildWindows, and its callback
 * fills that struct in.
 */
#include "window_lookup.h"

#include <stdexcept>

#include "text.h"

namespace rotapix::e2e {
namespace {

struct TopLevelSearch {
    DWORD pid;
    const wchar_t* class_name;
    std::vector<HWND> found;
};

BOOL CALLBACK CollectTopLevel(HWND hwnd, LPARAM param) {
    auto* search = reinterpret_cast<TopLevelSearch*>(param);
    DWORD pid = 0;
    GetWindowThreadProcessId(hwnd, &pid);
    // A pid of 0 skips this filter, so windows of any process match.
    if (search->pid != 0 && pid != search->pid) return TRUE;
    wchar_t name[256] = {};
    GetClassNameW(hwnd, name, 256);
    // Class names are compared case-insensitively.
    if (lstrcmpiW(name, search->class_name) == 0) search->found.push_back(hwnd);
    return TRUE;
}

struct ControlSearch {
    // Held by reference, so the search must not outlive the name passed to FindControl.
    const std::string& name;
    HWND found;
};

BOOL CALLBACK MatchControl(HWND hwnd, LPARAM param) {
    auto* search = reinterpret_cast<ControlSearch*>(param);
    if (ComponentName(hwnd) != search->name) return TRUE;
    search->found = hwnd;
    // Returning FALSE stops the enumeration, so the first match in enumeration order wins.
    return FALSE;
}

}  // namespace

std::string ClassName(HWND hwnd) {
    wchar_t name[256] = {};
    GetClassNameW(hwnd, name, 256);
    return Narrow(name);
}

std::vector<HWND> TopLevelWindows(DWORD pid, const wchar_t* class_name) {
    TopLevelSearch search{pid, class_name, {}};
    EnumWindows(CollectTopLevel, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

HWND FindTopLevelWindow(DWORD pid, const wchar_t* class_name) {
    std::vector<HWND> windows = TopLevelWindows(pid, class_name);
    return windows.empty() ? nullptr : windows.front();
}

std::string ComponentName(HWND hwnd) {
    // The property holds an atom, not a pointer, so only the low 16 bits are kept.
    const auto atom = static_cast<ATOM>(reinterpret_cast<ULONG_PTR>(GetPropW(hwnd, L"RotapixName")));
    if (atom == 0) return {};
    wchar_t name[256] = {};
    UINT length = GlobalGetAtomNameW(atom, name, 256);
    // Built from the returned length, so a failed lookup, which returns 0, gives an empty string.
    return Narrow(std::wstring(name, length));
}

HWND FindControl(HWND top, const std::string& name) {
    ControlSearch search{name, nullptr};
    EnumChildWindows(top, MatchControl, reinterpret_cast<LPARAM>(&search));  // all descendants
    return search.found;
}

HWND RequireControl(HWND top, const std::string& name) {
    HWND hwnd = FindControl(top, name);
    if (!hwnd) throw std::runtime_error("no control named " + Quote(name));
    return hwnd;
}

}  // namespace rotapix::e2e
