/*
 * Windows versions of the clock, message boxes and program information. The clock reads local time
 * and the millisecond tick count. Dialogs turn icon and button choices into MessageBoxW style bits
 * and map its answer back. Program information finds the executable's path, folder, file version
 * and arguments, and the folder and version build on ExecutablePath.
 */
#include "platform/win32/win32_services.h"

#include <shellapi.h>

#include <vector>

#include "win32/wide.h"

namespace rotapix::platform::win32 {

using rotapix::win32::Narrow;
using rotapix::win32::Wide;

core::LocalDateTime Win32Clock::Now() {
    SYSTEMTIME t{};
    ::GetLocalTime(&t);
    return {t.wYear, t.wMonth, t.wDay, t.wHour, t.wMinute, t.wSecond, t.wMilliseconds};
}

// GetTickCount wraps to zero after 2^32 milliseconds, about 49.7 days; differences taken by
// unsigned subtraction stay right across the wrap.
uint32_t Win32Clock::TickCount() {
    return ::GetTickCount();
}

void Win32Clock::Pause(unsigned milliseconds) {
    ::Sleep(milliseconds);
}

MessageResult Win32Dialogs::ShowMessage(const std::string& text, const std::string& caption, MessageIcon icon,
                                        MessageButtons buttons) {
    // MB_TASKMODAL disables the calling thread's top-level windows even when no window is active.
    UINT style = MB_TASKMODAL;
    switch (icon) {
        case MessageIcon::Information: style |= MB_ICONINFORMATION; break;
        case MessageIcon::Warning: style |= MB_ICONWARNING; break;
        case MessageIcon::Error: style |= MB_ICONERROR; break;
        case MessageIcon::Question: style |= MB_ICONQUESTION; break;
        case MessageIcon::None: break;
    }
    switch (buttons) {
        case MessageButtons::Ok: style |= MB_OK; break;
        case MessageButtons::OkCancel: style |= MB_OKCANCEL; break;
        case MessageButtons::YesNo: style |= MB_YESNO; break;
        case MessageButtons::YesNoCancel: style |= MB_YESNOCANCEL; break;
        case MessageButtons::YesNoDefaultNo: style |= MB_YESNO | MB_DEFBUTTON2; break;
    }
    HWND owner = ::GetActiveWindow();
    switch (::MessageBoxW(owner, Wide(text).c_str(), Wide(caption).c_str(), style)) {
        case IDYES: return MessageResult::Yes;
        case IDNO: return MessageResult::No;
        case IDCANCEL: return MessageResult::Cancel;
        // IDOK and any other return map to Ok.
        default: return MessageResult::Ok;
    }
}

std::string Win32ProgramInfo::ExecutablePath() {
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = ::GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (length < path.size()) {
            path.resize(length);
            return Narrow(path);
        }
        // When the path does not fit, GetModuleFileNameW truncates it and returns the buffer size.
        // The buffer then doubles, 260, 520, 1040, until the length comes back smaller.
        path.resize(path.size() * 2);
    }
}

std::string Win32ProgramInfo::ExecutableFolder() {
    const std::string path = ExecutablePath();
    // The separator is kept: "C:\\App\\rp.exe" gives "C:\\App\\". With no separator, npos + 1
    // wraps to 0 and the result is empty.
    return path.substr(0, path.find_last_of("\\/") + 1);
}

// The "FileVersion" string in the language and code page of the first
// Translation entry; empty when the file has none.
std::string Win32ProgramInfo::FileVersion() {
    const std::wstring path = Wide(ExecutablePath());
    DWORD ignored = 0;
    const DWORD size = ::GetFileVersionInfoSizeW(path.c_str(), &ignored);
    if (!size) return {};
    std::vector<BYTE> data(size);
    if (!::GetFileVersionInfoW(path.c_str(), 0, size, data.data())) return {};
    void* translation = nullptr;
    UINT length = 0;
    if (!::VerQueryValueW(data.data(), L"\\VarFileInfo\\Translation", &translation, &length) ||
        length < 2 * sizeof(WORD))
        return {};
    // Translation holds pairs of WORDs, language then code page; the first pair picks the string
    // table.
    const auto* languageAndCodePage = static_cast<const WORD*>(translation);
    // For example 0x0409 and 0x04B0 format as "\\StringFileInfo\\040904B0\\FileVersion".
    wchar_t query[64];
    ::wsprintfW(query, L"\\StringFileInfo\\%04X%04X\\FileVersion", languageAndCodePage[0], languageAndCodePage[1]);
    void* version = nullptr;
    if (!::VerQueryValueW(data.data(), query, &version, &length) || !version) return {};
    return Narrow(static_cast<const wchar_t*>(version));
}

std::vector<std::string> Win32ProgramInfo::Arguments() {
    int count = 0;
    LPWSTR* arguments = ::CommandLineToArgvW(::GetCommandLineW(), &count);
    std::vector<std::string> result;
    // Index 0 is the program itself and is skipped. If parsing fails, count stays 0 and the result
    // is empty.
    for (int i = 1; i < count; ++i) result.push_back(Narrow(arguments[i]));
    ::LocalFree(arguments);
    return result;
}

}  // namespace rotapix::platform::win32
