/*
 * Routes Win32 messages to C++ Window objects and sends exceptions from handlers to one
 * replaceable reporter. Create passes the object as the creation parameter, Procedure stores it in
 * GWLP_USERDATA at WM_NCCREATE and forwards later messages to the virtual HandleMessage. The
 * binding is cleared at WM_NCDESTROY or in the destructor before DestroyWindow, so no message
 * reaches a destroyed object.
 */
#include "win32/window.h"

namespace rotapix::win32 {
namespace {
// A function-local static, so the reporter exists at first use whatever the order of static
// initialisation.
ErrorReporter& Reporter() {
    static ErrorReporter reporter;
    return reporter;
}
}  // namespace

void SetErrorReporter(ErrorReporter reporter) {
    Reporter() = std::move(reporter);
}

void ReportError(const std::string& message) {
    if (Reporter()) Reporter()(message);
}

Window::~Window() {
    if (hwnd_) {
        ::SetWindowLongPtrW(hwnd_, GWLP_USERDATA, 0);
        ::DestroyWindow(hwnd_);
    }
}

void Window::RegisterClass(const wchar_t* className, UINT style, HICON icon) {
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof wc;
    wc.style = style;
    wc.lpfnWndProc = &Window::Procedure;
    wc.hInstance = ::GetModuleHandleW(nullptr);
    wc.hCursor = ::LoadCursorW(nullptr, IDC_ARROW);
    wc.hIcon = icon;
    wc.lpszClassName = className;
    ::RegisterClassExW(&wc);
}

HWND Window::Create(const wchar_t* className, const wchar_t* title, DWORD style, DWORD exStyle, int x, int y, int width,
                    int height, HWND parent, HMENU menu) {
    ::CreateWindowExW(exStyle, className, title, style, x, y, width, height, parent, menu, ::GetModuleHandleW(nullptr),
                      this);
    return hwnd_;
}

LRESULT Window::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    return Default(message, wParam, lParam);
}

LRESULT CALLBACK Window::Procedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) noexcept {
    if (message == WM_NCCREATE) {
        auto* self = static_cast<Window*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
        self->hwnd_ = hwnd;
        ::SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
    }
    // Messages before WM_NCCREATE, or after the binding is cleared, have no object and go to the
    // default procedure.
    auto* self = reinterpret_cast<Window*>(::GetWindowLongPtrW(hwnd, GWLP_USERDATA));
    if (!self) return ::DefWindowProcW(hwnd, message, wParam, lParam);
    if (message == WM_NCDESTROY) {
        ::SetWindowLongPtrW(hwnd, GWLP_USERDATA, 0);
        self->hwnd_ = nullptr;
        return ::DefWindowProcW(hwnd, message, wParam, lParam);
    }
    LRESULT result = 0;
    bool handled = false;
    Guarded([&] {
        result = self->HandleMessage(message, wParam, lParam);
        handled = true;
    });
    // A handler that threw leaves handled false, so the message falls back to DefWindowProcW.
    return handled ? result : ::DefWindowProcW(hwnd, message, wParam, lParam);
}

}  // namespace rotapix::win32
