/*
 * Opens a trace file named by the ROTAPIX_TRACE environment variable and writes text to its end,
 * timed by the performance counter. FromEnvironment gives nothing when the variable is unset, too
 * long or unopenable. The constructor reads the counter's frequency once, and NowMs divides every
 * reading by it.
 */
#include "platform/win32/win32_trace.h"

namespace rotapix::platform::win32 {

using rotapix::win32::MakeUniqueHandle;
using rotapix::win32::UniqueHandle;

std::unique_ptr<Win32TraceFile> Win32TraceFile::FromEnvironment() {
    wchar_t path[MAX_PATH] = {};
    const DWORD length = ::GetEnvironmentVariableW(L"ROTAPIX_TRACE", path, MAX_PATH);
    // A result of MAX_PATH or more is the size the value would need, so a path too long for the
    // buffer gives no trace rather than a cut one.
    if (length == 0 || length >= MAX_PATH) return nullptr;
    // Appended to, so that the traces of several runs can be read together.
    UniqueHandle file = MakeUniqueHandle(::CreateFileW(path, FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                                       nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file) return nullptr;
    return std::make_unique<Win32TraceFile>(std::move(file));
}

Win32TraceFile::Win32TraceFile(UniqueHandle file) : file_(std::move(file)) {
    ::QueryPerformanceFrequency(&frequency_);
}

double Win32TraceFile::NowMs() {
    LARGE_INTEGER now{};
    ::QueryPerformanceCounter(&now);
    // For example, a count of 30,000,000 at a frequency of 10,000,000 gives 3000 ms.
    return static_cast<double>(now.QuadPart) * 1000.0 / static_cast<double>(frequency_.QuadPart);
}

void Win32TraceFile::Write(const std::string& text) {
    DWORD written = 0;
    ::WriteFile(file_.get(), text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
}

}  // namespace rotapix::platform::win32
