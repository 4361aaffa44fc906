#pragma once

#include <windows.h>

#include <ostream>
#include <string>

namespace rotapix::e2e {

// How a user action given to the program came back.
enum class Delivery {
    Handled,       // the program has handled it
    DialogOpened,  // its handler opened a dialog and waits in it
    TimedOut,      // neither within the time allowed
};
const char* ToString(Delivery delivery);
inline std::ostream& operator<<(std::ostream& out, Delivery delivery) {
    return out << ToString(delivery);
}

// Clicks a button, check box or radio item (BM_CLICK).
Delivery Click(HWND control);
// Selects a list item as the user would: the new index, then the selection
// change notification to the list's parent.
Delivery SelectComboItem(HWND combo, int index);
Delivery SetText(HWND control, const std::string& text);

// The window's text as its window procedure answers it (WM_GETTEXT).
std::string GetText(HWND hwnd);
bool IsChecked(HWND control);
bool IsVisible(HWND hwnd);
// True if the window's thread takes a message within a short time.
bool Responds(HWND hwnd);

// Pages of the main window's page control "opc1", in tab order.
int PageIndex(const std::string& page);  // -1 for a name that is not a page
// Clicks the tab of `page` and waits until the page shows; false if it does not.
bool SelectPage(HWND main_window, const std::string& page);

// Waits for every user action that is still blocked in a dialog; call it only
// when the programs that received them have ended.
void JoinPendingInput();

}  // namespace rotapix::e2e
