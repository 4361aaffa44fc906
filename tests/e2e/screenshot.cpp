/*
 * Captures screen areas through GDI: BitBlt copies the screen DC into a DIB section selected into
 * a memory DC, and the DIB's bits are then written as a 24-bit BMP file or turned into 32-bit
 * colour values. The unique_ptr aliases release the screen DC, delete the memory DC and delete the
 * bitmap on every return path. The bitmap is selected out of the memory DC before returning, so it
 * is no longer in a DC when deleted. DeleteScreenshots clears earlier BMP files by name prefix.
 */
#include "screenshot.h"

#include <windows.h>

#include <memory>
#include <type_traits>

#include "win32.h"

namespace rotapix::e2e {
namespace {

// A DC from GetDC is given back with ReleaseDC, while one from CreateCompatibleDC is destroyed
// with DeleteDC, hence two deleters.
struct ScreenDcReleaser {
    void operator()(HDC dc) const { ReleaseDC(nullptr, dc); }
};
struct DcDeleter {
    void operator()(HDC dc) const { DeleteDC(dc); }
};
struct ObjectDeleter {
    void operator()(HGDIOBJ object) const { DeleteObject(object); }
};
using ScreenDc = std::unique_ptr<std::remove_pointer_t<HDC>, ScreenDcReleaser>;
using MemoryDc = std::unique_ptr<std::remove_pointer_t<HDC>, DcDeleter>;
using GdiObject = std::unique_ptr<std::remove_pointer_t<HGDIOBJ>, ObjectDeleter>;

}  // namespace

std::string SaveScreenshot(const std::wstring& path, HWND window) {
    // The virtual screen spans all monitors; left and top are negative when a monitor lies left of
    // or above the primary one.
    int left = GetSystemMetrics(SM_XVIRTUALSCREEN);
    int top = GetSystemMetrics(SM_YVIRTUALSCREEN);
    int width = GetSystemMetrics(SM_CXVIRTUALSCREEN);
    int height = GetSystemMetrics(SM_CYVIRTUALSCREEN);
    RECT frame{};
    // The window's rectangle, frame included, in screen coordinates; if GetWindowRect fails the
    // whole screen is kept.
    if (window && GetWindowRect(window, &frame)) {
        left = frame.left;
        top = frame.top;
        width = frame.right - frame.left;
        height = frame.bottom - frame.top;
    }

    ScreenDc screen(GetDC(nullptr));
    MemoryDc memory(CreateCompatibleDC(screen.get()));
    if (!screen || !memory) return LastErrorText("no device context");

    BITMAPINFOHEADER header{};
    header.biSize = sizeof header;
    header.biWidth = width;
    header.biHeight = height;  // bottom-up, as BMP files store rows
    header.biPlanes = 1;
    header.biBitCount = 24;
    header.biCompression = BI_RGB;
    void* bits = nullptr;
    GdiObject bitmap(
        CreateDIBSection(screen.get(), reinterpret_cast<BITMAPINFO*>(&header), DIB_RGB_COLORS, &bits, nullptr, 0));
    if (!bitmap) return LastErrorText("no bitmap");
    HGDIOBJ previous = SelectObject(memory.get(), bitmap.get());
    const BOOL copied = BitBlt(memory.get(), 0, 0, width, height, screen.get(), left, top, SRCCOPY);
    SelectObject(memory.get(), previous);
    if (!copied) return LastErrorText("cannot copy the screen");
    // Makes sure GDI has finished drawing into the DIB before its bits are read directly.
    GdiFlush();

    // Rows of a 24-bit DIB are padded to 4 bytes: a width of 1001 gives 3003 bytes, rounded up to
    // 3004.
    const DWORD stride = (static_cast<DWORD>(width) * 3 + 3) & ~3u;
    const DWORD image_size = stride * static_cast<DWORD>(height);
    header.biSizeImage = image_size;
    BITMAPFILEHEADER file_header{};
    file_header.bfType = 0x4D42;  // "BM"
    // No colour table exists for 24-bit BI_RGB, so the pixels follow the two headers directly.
    file_header.bfOffBits = sizeof file_header + sizeof header;
    file_header.bfSize = file_header.bfOffBits + image_size;

    HANDLE raw = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (raw == INVALID_HANDLE_VALUE) return LastErrorText("cannot create the file");
    UniqueHandle file(raw);
    DWORD written = 0;
    const bool ok = WriteFile(file.get(), &file_header, sizeof file_header, &written, nullptr) &&
                    WriteFile(file.get(), &header, sizeof header, &written, nullptr) &&
                    WriteFile(file.get(), bits, image_size, &written, nullptr) && written == image_size;
    return ok ? std::string() : LastErrorText("cannot write the file");
}

// Any failure returns the empty shot, width and height 0, with no colours.
ScreenPixels CapturePixels(HWND window) {
    ScreenPixels shot;
    RECT frame{};
    if (!GetWindowRect(window, &frame)) return shot;
    const int width = frame.right - frame.left, height = frame.bottom - frame.top;
    ScreenDc screen(GetDC(nullptr));
    MemoryDc memory(CreateCompatibleDC(screen.get()));
    if (!screen || !memory || width <= 0 || height <= 0) return shot;
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;  // top-down
    info.bmiHeader.biPlanes = 1;
    // 32 bits makes each pixel one uint32_t and leaves the rows unpadded.
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    GdiObject bitmap(CreateDIBSection(screen.get(), &info, DIB_RGB_COLORS, &bits, nullptr, 0));
    if (!bitmap) return shot;
    HGDIOBJ previous = SelectObject(memory.get(), bitmap.get());
    const BOOL copied = BitBlt(memory.get(), 0, 0, width, height, screen.get(), frame.left, frame.top, SRCCOPY);
    SelectObject(memory.get(), previous);
    if (!copied) return shot;
    GdiFlush();
    shot.width = width;
    shot.height = height;
    const auto* pixels = static_cast<const uint32_t*>(bits);
    shot.colours.reserve(static_cast<size_t>(width) * height);
    // A DIB keeps blue in the low byte; Windows colours keep red there.
    for (size_t i = 0; i < static_cast<size_t>(width) * height; ++i)
        shot.colours.push_back(RGB((pixels[i] >> 16) & 0xFF, (pixels[i] >> 8) & 0xFF, pixels[i] & 0xFF));
    return shot;
}

void DeleteScreenshots(const std::wstring& folder, const std::wstring& prefix) {
    WIN32_FIND_DATAW entry;
    // Matches files starting with prefix and ending in .bmp; no match returns before any handle
    // needs closing.
    HANDLE find = FindFirstFileW((folder + L"\\" + prefix + L"*.bmp").c_str(), &entry);
    if (find == INVALID_HANDLE_VALUE) return;
    do {
        DeleteFileW((folder + L"\\" + entry.cFileName).c_str());
    } while (FindNextFileW(find, &entry));
    FindClose(find);
}

}  // namespace rotapix::e2e
