#include "platform/win32/win32_file_system.h"

#include <windows.h>

#include <new>

#include "platform/win32/handles.h"
#include "platform/win32/wide.h"

namespace rotapix::platform::win32 {
namespace {

// Only "no such file" means the file is not there. A missing folder may be
// a drive that is unplugged or a share that is offline; a sharing or lock
// violation or a denied access leave a file that may well be read later.
ReadOutcome OutcomeOfFailedOpen(DWORD error) {
    return error == ERROR_FILE_NOT_FOUND ? ReadOutcome::Missing : ReadOutcome::Unavailable;
}

}  // namespace

FileRead Win32FileSystem::Read(const std::string& path) {
    const UniqueHandle file = MakeUniqueHandle(::CreateFileW(Wide(path).c_str(), GENERIC_READ,
                                                             FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                                             nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file) return {OutcomeOfFailedOpen(::GetLastError()), {}};
    LARGE_INTEGER size{};
    if (!::GetFileSizeEx(file.get(), &size) || size.QuadPart > 0x7FFFFFFF) return {ReadOutcome::Unavailable, {}};
    FileRead read{ReadOutcome::Unavailable, {}};
    try {
        read.bytes.resize(static_cast<size_t>(size.QuadPart));
    } catch (const std::bad_alloc&) {
        return read;
    }
    DWORD done = 0;
    if (!read.bytes.empty() &&
        (!::ReadFile(file.get(), read.bytes.data(), static_cast<DWORD>(read.bytes.size()), &done, nullptr) ||
         done != read.bytes.size()))
        return {ReadOutcome::Unavailable, {}};
    read.outcome = ReadOutcome::Ok;
    return read;
}

// The new content goes to a temporary file next to the target, reaches the
// disk, and only then takes the target's place. A read-only target is
// refused as the profile functions would refuse it.
bool Win32FileSystem::WriteWholeFile(const std::string& path, const std::string& bytes) {
    const std::wstring target = Wide(path);
    const DWORD attributes = ::GetFileAttributesW(target.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & (FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_DIRECTORY)))
        return false;

    const std::wstring temporary = target + L".tmp";
    {
        const UniqueHandle file = MakeUniqueHandle(
            ::CreateFileW(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
        if (!file) return false;
        DWORD written = 0;
        const bool ok = (bytes.empty() ||
                         (::WriteFile(file.get(), bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) &&
                          written == bytes.size())) &&
                        ::FlushFileBuffers(file.get());
        if (!ok) {
            ::DeleteFileW(temporary.c_str());
            return false;
        }
    }
    if (!::MoveFileExW(temporary.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        ::DeleteFileW(temporary.c_str());
        return false;
    }
    return true;
}

std::optional<std::string> Win32FileSystem::ReadFileChunk(const std::string& path, uint64_t offset, size_t length) {
    const UniqueHandle file = MakeUniqueHandle(::CreateFileW(Wide(path).c_str(), GENERIC_READ,
                                                             FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                                             nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file) return std::nullopt;
    LARGE_INTEGER position{};
    position.QuadPart = static_cast<LONGLONG>(offset);
    if (!::SetFilePointerEx(file.get(), position, nullptr, FILE_BEGIN)) return std::nullopt;
    std::string bytes(length, '\0');
    DWORD read = 0;
    if (length && !::ReadFile(file.get(), bytes.data(), static_cast<DWORD>(length), &read, nullptr))
        return std::nullopt;
    bytes.resize(read);
    return bytes;
}

bool Win32FileSystem::RenameFile(const std::string& from, const std::string& to) {
    return ::MoveFileExW(Wide(from).c_str(), Wide(to).c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_COPY_ALLOWED) != 0;
}

bool Win32FileSystem::FileExists(const std::string& path) {
    const DWORD attributes = ::GetFileAttributesW(Wide(path).c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

bool Win32FileSystem::RemoveFile(const std::string& path) {
    return ::DeleteFileW(Wide(path).c_str()) != 0;
}

}  // namespace rotapix::platform::win32
