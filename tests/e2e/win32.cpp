/*
 * Turns the calling thread's last Win32 error into readable text, and for ThrowLastError into a
 * std::runtime_error that carries that text.
 */
#include "win32.h"

#include <stdexcept>

#include "text.h"

namespace rotapix::e2e {

std::string LastErrorText(const std::string& what) {
    // Read first, because the later calls can overwrite the thread's last error.
    const DWORD code = GetLastError();
    wchar_t* buffer = nullptr;
    FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
                   code, 0, reinterpret_cast<wchar_t*>(&buffer), 0, nullptr);
    std::string message = buffer ? Narrow(buffer) : std::string();
    LocalFree(buffer);
    // Strips the trailing line break and blanks of the system message, so the result reads as one
    // line with the code after it.
    while (!message.empty() && (message.back() == '\n' || message.back() == '\r' || message.back() == ' '))
        message.pop_back();
    return what + ": " + message + " (" + std::to_string(code) + ")";
}

void ThrowLastError(const std::string& what) {
    throw std::runtime_error(LastErrorText(what));
}

}  // namespace rotapix::e2e
