#pragma once

#include <windows.h>

#include <string>

namespace rotapix::e2e {

// A visible dialog (class "#32770") of the process with that caption, or null.
HWND FindMessageBox(DWORD pid, const std::string& caption);
HWND WaitForMessageBox(DWORD pid, const std::string& caption, unsigned timeout_ms);

// The message of a message box: its text control (id 0xFFFF), else the first
// static control that has a text.
std::string MessageBoxText(HWND box);

// Presses the button with that id (IDOK, IDYES, ...) and waits until the box
// has closed; false if it has no such button or stays open.
bool PressButton(HWND box, int button_id);

}  // namespace rotapix::e2e
