/*
 * Lists drives, the current folder and folder contents through the wide Win32 calls, converting
 * each name to a narrow string with Narrow. It also identifies a folder by its volume serial
 * number and 64-bit file index, so two paths to the same folder compare equal. Every method stands
 * alone: no state is kept between calls, and a failed system call yields an empty list or no
 * identity rather than an error.
 */
#include "platform/win32/win32_folders.h"

#include <windows.h>

#include "win32/handles.h"
#include "win32/wide.h"

namespace rotapix::platform::win32 {

using rotapix::win32::Narrow;
using rotapix::win32::UniqueFind;
using rotapix::win32::Wide;

namespace {

// Windows 7 and later list faster without short names and in larger
// batches; earlier systems refuse those options and get the plain search.
UniqueFind FindFirst(const std::wstring& pattern, WIN32_FIND_DATAW& data) {
    HANDLE find = ::FindFirstFileExW(pattern.c_str(), FindExInfoBasic, &data, FindExSearchNameMatch, nullptr,
                                     FIND_FIRST_EX_LARGE_FETCH);
    // Any other failure, such as a missing folder, is passed on as an empty find handle.
    if (find == INVALID_HANDLE_VALUE && ::GetLastError() == ERROR_INVALID_PARAMETER)
        find = ::FindFirstFileExW(pattern.c_str(), FindExInfoStandard, &data, FindExSearchNameMatch, nullptr, 0);
    return rotapix::win32::MakeUniqueFind(find);
}

}  // namespace

std::vector<std::string> Win32Folders::Drives() {
    // The first call gives the size needed; the extra element only adds room. The second call
    // returns the length without the final null, so the separators between roots remain. For
    // example, "C:\\\0D:\\\0" yields "C:\\", then "D:\\", and the loop ends at size 8.
    std::wstring roots(::GetLogicalDriveStringsW(0, nullptr) + 1, L'\0');
    roots.resize(::GetLogicalDriveStringsW(static_cast<DWORD>(roots.size()), roots.data()));
    std::vector<std::string> drives;
    for (size_t begin = 0; begin < roots.size();) {
        const size_t end = roots.find(L'\0', begin);
        if (end == begin || end == std::wstring::npos) break;
        drives.push_back(Narrow(roots.substr(begin, end - begin)));
        begin = end + 1;
    }
    return drives;
}

std::string Win32Folders::CurrentFolder() {
    // The first call's count includes the terminating null; the resize trims to the returned
    // length. The trailing backslash is added so List can append "*" directly, while a root such
    // as "C:\\" is left as it is.
    std::wstring folder(::GetCurrentDirectoryW(0, nullptr), L'\0');
    folder.resize(::GetCurrentDirectoryW(static_cast<DWORD>(folder.size()), folder.data()));
    if (folder.empty() || folder.back() != L'\\') folder += L'\\';
    return Narrow(folder);
}

// The folder must end with a separator, as CurrentFolder's result does. A folder that cannot be
// searched gives an empty list.
std::vector<FolderEntry> Win32Folders::List(const std::string& folder) {
    std::vector<FolderEntry> entries;
    WIN32_FIND_DATAW data{};
    const UniqueFind find = FindFirst(Wide(folder) + L"*", data);
    if (!find) return entries;
    do {
        const std::wstring_view name(data.cFileName);
        // In a do-while loop, continue still reaches FindNextFileW, so skipping "." and ".." does
        // not end the listing.
        if (name == L"." || name == L"..") continue;
        entries.push_back({Narrow(name), (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0,
                           (data.dwFileAttributes & FILE_ATTRIBUTE_HIDDEN) != 0,
                           (data.dwFileAttributes & FILE_ATTRIBUTE_SYSTEM) != 0});
    } while (::FindNextFileW(find.get(), &data));
    return entries;
}

std::optional<FolderIdentity> Win32Folders::Identity(const std::string& folder) {
    const auto handle = rotapix::win32::MakeUniqueHandle(::CreateFileW(
        Wide(folder).c_str(), FILE_READ_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
        OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
    BY_HANDLE_FILE_INFORMATION info{};
    if (!handle || !::GetFileInformationByHandle(handle.get(), &info)) return std::nullopt;
    // For example, index high 1 and low 2 combine to 0x100000002.
    return FolderIdentity{info.dwVolumeSerialNumber,
                          (static_cast<uint64_t>(info.nFileIndexHigh) << 32) | info.nFileIndexLow};
}

}  // namespace rotapix::platform::win32
