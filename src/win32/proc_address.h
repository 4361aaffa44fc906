#pragma once

#include <windows.h>

namespace rotapix::win32 {

// An entry point looked up at run time (absent on older Windows), typed as
// the caller declares it. The detour through a generic function pointer is
// the sanctioned way to change a function pointer's type; FARPROC's own type
// matches no real entry point.
template <class Entry>
Entry ProcAddress(HMODULE module, const char* name) {
    using Generic = void (*)();
    return reinterpret_cast<Entry>(reinterpret_cast<Generic>(::GetProcAddress(module, name)));
}

}  // namespace rotapix::win32
