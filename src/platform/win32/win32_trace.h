#pragma once

#include <windows.h>

#include <memory>
#include <string>

#include "core/trace.h"
#include "win32/handles.h"

namespace rotapix::platform::win32 {

// The trace of the steps of each wallpaper change, asked for by naming a
// file in the environment variable ROTAPIX_TRACE. Times are milliseconds of
// the performance counter, the same clock for every process of the machine,
// so a driver outside can line its own moments up with the trace's.
class Win32TraceFile : public core::TraceSink {
public:
    // Nothing when the variable is not set or the file cannot be opened.
    static std::unique_ptr<Win32TraceFile> FromEnvironment();

    explicit Win32TraceFile(rotapix::win32::UniqueHandle file);
    double NowMs() override;
    void Write(const std::string& text) override;

private:
    rotapix::win32::UniqueHandle file_;
    LARGE_INTEGER frequency_{};
};

}  // namespace rotapix::platform::win32
