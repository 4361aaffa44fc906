#pragma once

#include <windows.h>
#include <unknwn.h>

#include <memory>
#include <type_traits>

namespace rotapix::win32 {

// Owners for kernel handles, registry keys, file searches, icons, loaded
// libraries and COM objects. GDI's are in gdi.h.
struct HandleCloser {
    void operator()(HANDLE handle) const {
        if (handle && handle != INVALID_HANDLE_VALUE) ::CloseHandle(handle);
    }
};
using UniqueHandle = std::unique_ptr<void, HandleCloser>;

// Creating functions report failure as INVALID_HANDLE_VALUE; the owner
// holds null for it, so that it tests false.
inline UniqueHandle MakeUniqueHandle(HANDLE handle) {
    return UniqueHandle(handle == INVALID_HANDLE_VALUE ? nullptr : handle);
}

struct KeyCloser {
    void operator()(HKEY key) const {
        if (key) ::RegCloseKey(key);
    }
};
using UniqueKey = std::unique_ptr<std::remove_pointer_t<HKEY>, KeyCloser>;

struct FindCloser {
    void operator()(HANDLE find) const {
        if (find && find != INVALID_HANDLE_VALUE) ::FindClose(find);
    }
};
using UniqueFind = std::unique_ptr<void, FindCloser>;

inline UniqueFind MakeUniqueFind(HANDLE find) {
    return UniqueFind(find == INVALID_HANDLE_VALUE ? nullptr : find);
}

struct IconDestroyer {
    void operator()(HICON icon) const {
        if (icon) ::DestroyIcon(icon);
    }
};
using UniqueIcon = std::unique_ptr<std::remove_pointer_t<HICON>, IconDestroyer>;

struct ModuleFreer {
    void operator()(HMODULE module) const {
        if (module) ::FreeLibrary(module);
    }
};
using UniqueModule = std::unique_ptr<std::remove_pointer_t<HMODULE>, ModuleFreer>;

struct ComReleaser {
    void operator()(IUnknown* object) const {
        if (object) object->Release();
    }
};
template <class T>
using ComPtr = std::unique_ptr<T, ComReleaser>;

}  // namespace rotapix::win32
