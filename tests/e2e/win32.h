#pragma once

#include <windows.h>

#include <memory>
#include <string>
#include <type_traits>

namespace rotapix::e2e {

struct HandleCloser {
    void operator()(HANDLE h) const { CloseHandle(h); }
};
// Owns a kernel handle (never INVALID_HANDLE_VALUE: callers store null instead).
using UniqueHandle = std::unique_ptr<std::remove_pointer_t<HANDLE>, HandleCloser>;

// "what: <system message> (code)" for the thread's last error.
std::string LastErrorText(const std::string& what);

[[noreturn]] void ThrowLastError(const std::string& what);

}  // namespace rotapix::e2e
