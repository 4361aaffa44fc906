/*
 * Pairs each kind of Windows handle with its release call in a deleter and wraps it in a
 * unique_ptr alias, so a handle is freed once when its owner ends. Every deleter skips null, so an
 * empty owner can be reset or destroyed freely.
 */
#pragma once

#include <windows.h>
#include <unknwn.h>

#include <memory>

namespace rotapix::platform::win32 {

// Owners for kernel, GDI and icon handles.
struct HandleCloser {
    void operator()(HANDLE handle) const {
        // Failed opens give INVALID_HANDLE_VALUE rather than null, so that value is skipped too.
        if (handle && handle != INVALID_HANDLE_VALUE) ::CloseHandle(handle);
    }
};
using UniqueHandle = std::unique_ptr<void, HandleCloser>;

inline UniqueHandle MakeUniqueHandle(HANDLE handle) {
    return UniqueHandle(handle == INVALID_HANDLE_VALUE ? nullptr : handle);
}

struct GdiObjectDeleter {
    void operator()(HGDIOBJ object) const {
        if (object) ::DeleteObject(object);
    }
};
// T is the handle type itself, as in UniqueGdi<HBITMAP>; unique_ptr needs the pointed-to struct as
// its element type.
template <class T>
using UniqueGdi = std::unique_ptr<std::remove_pointer_t<T>, GdiObjectDeleter>;

struct DcDeleter {
    void operator()(HDC dc) const {
        if (dc) ::DeleteDC(dc);
    }
};
// A memory device context.
using UniqueDc = std::unique_ptr<std::remove_pointer_t<HDC>, DcDeleter>;

struct IconDestroyer {
    void operator()(HICON icon) const {
        if (icon) ::DestroyIcon(icon);
    }
};
using UniqueIcon = std::unique_ptr<std::remove_pointer_t<HICON>, IconDestroyer>;

// Owners for a loaded library and a COM object.
struct ComReleaser {
    void operator()(IUnknown* object) const {
        if (object) object->Release();
    }
};
template <class T>
using ComPtr = std::unique_ptr<T, ComReleaser>;

struct ModuleFreer {
    void operator()(HMODULE module) const {
        if (module) ::FreeLibrary(module);
    }
};
using UniqueModule = std::unique_ptr<std::remove_pointer_t<HMODULE>, ModuleFreer>;

}  // namespace rotapix::platform::win32
