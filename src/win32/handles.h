#pragma once

#include <windows.h>
#include <unknwn.h>

#include <memory>
#include <type_traits>

namespace rotapix::win32 {

// Gives a handle back with `Free`; null and INVALID_HANDLE_VALUE are no
// handle.
template <class Handle, auto Free>
struct Freer {
    void operator()(Handle handle) const {
        if (handle && handle != INVALID_HANDLE_VALUE) Free(handle);
    }
};
template <class Handle, auto Free>
using Unique = std::unique_ptr<std::remove_pointer_t<Handle>, Freer<Handle, Free>>;

// Owners for kernel objects, registry keys, file searches, icons and loaded
// libraries; GDI's are in gdi.h.
using UniqueHandle = Unique<HANDLE, ::CloseHandle>;
using UniqueKey = Unique<HKEY, ::RegCloseKey>;
using UniqueFind = Unique<HANDLE, ::FindClose>;
using UniqueIcon = Unique<HICON, ::DestroyIcon>;
using UniqueModule = Unique<HMODULE, ::FreeLibrary>;

// Kernel objects and searches report failure as INVALID_HANDLE_VALUE; the
// owner holds null for it, so that it tests false.
inline UniqueHandle MakeUniqueHandle(HANDLE handle) {
    return UniqueHandle(handle == INVALID_HANDLE_VALUE ? nullptr : handle);
}
inline UniqueFind MakeUniqueFind(HANDLE find) {
    return UniqueFind(find == INVALID_HANDLE_VALUE ? nullptr : find);
}

struct ComReleaser {
    void operator()(IUnknown* object) const {
        if (object) object->Release();
    }
};
template <class T>
using ComPtr = std::unique_ptr<T, ComReleaser>;

}  // namespace rotapix::win32
