#pragma once

#include <windows.h>

#include <functional>
#include <string>

namespace rotapix::win32 {

// Shows an error no handler caught; the program then goes on.
using ErrorReporter = std::function<void(const std::string& message)>;
void SetErrorReporter(ErrorReporter reporter);
void ReportError(const std::string& message);

// Runs a handler at the message boundary: an exception ends the handler and
// is shown as the application's error report.
template <class F>
void Guarded(F&& action) noexcept {
    try {
        action();
    } catch (const std::exception& error) {
        ReportError(error.what());
    } catch (...) {
        ReportError("Unknown error");
    }
}

// A window of our own class: `this` is bound at WM_NCCREATE and every
// message goes to HandleMessage. The HWND is destroyed with the object.
class Window {
public:
    Window() = default;
    virtual ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    HWND Handle() const { return hwnd_; }

    static void RegisterClass(const wchar_t* className, UINT style = CS_DBLCLKS, HICON icon = nullptr);

protected:
    HWND Create(const wchar_t* className, const wchar_t* title, DWORD style, DWORD exStyle, int x, int y, int width,
                int height, HWND parent, HMENU menu = nullptr);
    virtual LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT Default(UINT message, WPARAM wParam, LPARAM lParam) {
        return ::DefWindowProcW(hwnd_, message, wParam, lParam);
    }

private:
    static LRESULT CALLBACK Procedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) noexcept;

    HWND hwnd_ = nullptr;
};

}  // namespace rotapix::win32
