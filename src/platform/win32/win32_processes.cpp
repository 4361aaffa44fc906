#include "platform/win32/win32_processes.h"

#include <tlhelp32.h>
// The psapi.dll entries: the kernel32 ones of Windows 7 are absent on XP.
#define PSAPI_VERSION 1
#include <psapi.h>

#include <vector>

#include "core/text.h"
#include "win32/handles.h"
#include "win32/proc_address.h"
#include "win32/wide.h"

namespace rotapix::platform::win32 {

using rotapix::win32::MakeUniqueHandle;
using rotapix::win32::Narrow;
using rotapix::win32::UniqueHandle;

namespace {

// The first module of the process: its program file.
std::wstring FirstModulePath(HANDLE process) {
    DWORD needed = 0;
    if (!::EnumProcessModules(process, nullptr, 0, &needed) || needed < sizeof(HMODULE)) return {};
    std::vector<HMODULE> modules(needed / sizeof(HMODULE));
    if (!::EnumProcessModules(process, modules.data(), static_cast<DWORD>(modules.size() * sizeof(HMODULE)), &needed))
        return {};
    wchar_t path[MAX_PATH];
    const DWORD length = ::GetModuleFileNameExW(process, modules[0], path, MAX_PATH);
    return std::wstring(path, length);
}

}  // namespace

Win32Processes::Win32Processes() {
    queryImageName_ = rotapix::win32::ProcAddress<QueryImageNameEntry>(::GetModuleHandleW(L"kernel32.dll"),
                                                                       "QueryFullProcessImageNameW");
}

std::optional<ForegroundWindow> Win32Processes::Foreground() {
    HWND window = ::GetForegroundWindow();
    RECT bounds{};
    if (!window || !::GetWindowRect(window, &bounds)) return std::nullopt;
    DWORD process = 0;
    ::GetWindowThreadProcessId(window, &process);
    return ForegroundWindow{{bounds.left, bounds.top, bounds.right, bounds.bottom}, process};
}

// A 32-bit process cannot list the modules of a 64-bit one (explorer.exe
// on 64-bit Windows among them): its program path then comes from the
// image name, which Vista and later give to any process that may be opened.
std::string Win32Processes::ProgramPath(uint32_t processId) {
    const UniqueHandle process =
        MakeUniqueHandle(::OpenProcess(PROCESS_QUERY_INFORMATION | PROCESS_VM_READ, FALSE, processId));
    if (!process) return {};
    std::wstring path = FirstModulePath(process.get());
    if (path.empty() && queryImageName_) {
        wchar_t image[MAX_PATH];
        DWORD length = MAX_PATH;
        if (queryImageName_(process.get(), 0, image, &length)) path.assign(image, length);
    }
    return Narrow(path);
}

std::vector<std::string> Win32Processes::RunningProgramNames() {
    std::vector<std::string> names;
    const UniqueHandle snapshot = MakeUniqueHandle(::CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0));
    if (!snapshot) return names;
    PROCESSENTRY32W entry{};
    entry.dwSize = sizeof entry;
    for (BOOL more = ::Process32FirstW(snapshot.get(), &entry); more; more = ::Process32NextW(snapshot.get(), &entry))
        names.push_back(core::FileNameOf(Narrow(entry.szExeFile)));
    return names;
}

}  // namespace rotapix::platform::win32
