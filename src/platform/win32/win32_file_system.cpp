#include "platform/win32/win32_file_system.h"

#include <windows.h>

#include <algorithm>
#include <new>

#include "core/folder_paths.h"
#include "win32/handles.h"
#include "win32/wide.h"

namespace rotapix::platform::win32 {

using rotapix::win32::MakeUniqueHandle;
using rotapix::win32::UniqueHandle;
using rotapix::win32::Wide;

namespace {

// A file that is not there, or whose folder is not there on a drive or
// share that is, is gone. A missing folder may also be a drive that is
// unplugged or a share that is offline: then the root is not there either,
// and the file may well be read later, as after a sharing or lock violation
// or a denied access.
ReadOutcome OutcomeOfFailedOpen(const std::string& path, DWORD error) {
    if (error == ERROR_FILE_NOT_FOUND) return ReadOutcome::Missing;
    if (error != ERROR_PATH_NOT_FOUND) return ReadOutcome::Unavailable;
    const std::string root = core::VolumeRootOf(path);
    if (root.empty()) return ReadOutcome::Unavailable;
    const DWORD attributes = ::GetFileAttributesW(Wide(root).c_str());
    const bool rootThere = attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
    return rootThere ? ReadOutcome::Missing : ReadOutcome::Unavailable;
}

}  // namespace

FileRead Win32FileSystem::Read(const std::string& path) {
    const UniqueHandle file = MakeUniqueHandle(::CreateFileW(Wide(path).c_str(), GENERIC_READ,
                                                             FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                                             nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file) return {OutcomeOfFailedOpen(path, ::GetLastError()), {}};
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

namespace {

constexpr int kReplaceAttempts = 10;
constexpr DWORD kReplaceRetryMs = 50;

// Writes go to "<target>.tmp", reach the disk (unless the writer is told
// not to wait for it), and only then take the target's place.
class Win32FileWriter : public FileWriter {
public:
    Win32FileWriter(std::wstring target, std::wstring temporary, UniqueHandle file, bool flush)
        : target_(std::move(target)), temporary_(std::move(temporary)), file_(std::move(file)), flush_(flush) {}
    Win32FileWriter(const Win32FileWriter&) = delete;
    Win32FileWriter& operator=(const Win32FileWriter&) = delete;
    ~Win32FileWriter() override {
        if (committed_) return;
        file_.reset();
        ::DeleteFileW(temporary_.c_str());
    }

    bool Write(const void* data, size_t size) override {
        const auto* bytes = static_cast<const char*>(data);
        while (file_ && size > 0) {
            const DWORD piece = static_cast<DWORD>(std::min<size_t>(size, 1u << 30));
            DWORD written = 0;
            if (!::WriteFile(file_.get(), bytes, piece, &written, nullptr) || written != piece) file_.reset();
            bytes += piece;
            size -= piece;
        }
        return file_ != nullptr;
    }

    bool Commit() override {
        if (!file_ || (flush_ && !::FlushFileBuffers(file_.get()))) return false;
        file_.reset();
        // A program that reads the target at this moment (a scanner, an
        // indexer, an editor) holds it open without sharing deletion for a
        // few milliseconds; the replace is refused only while it does.
        for (int attempt = 0;; ++attempt) {
            committed_ = ::MoveFileExW(temporary_.c_str(), target_.c_str(),
                                       MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
            const DWORD error = committed_ ? ERROR_SUCCESS : ::GetLastError();
            if (committed_ || attempt == kReplaceAttempts - 1 ||
                (error != ERROR_SHARING_VIOLATION && error != ERROR_ACCESS_DENIED))
                return committed_;
            ::Sleep(kReplaceRetryMs);
        }
    }

private:
    std::wstring target_;
    std::wstring temporary_;
    UniqueHandle file_;  // closed once a write fails
    bool flush_;
    bool committed_ = false;
};

// A read-only target is refused as the profile functions would refuse it.
std::unique_ptr<FileWriter> OpenWriter(const std::string& path, bool flush) {
    std::wstring target = Wide(path);
    const DWORD attributes = ::GetFileAttributesW(target.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & (FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_DIRECTORY)))
        return nullptr;
    std::wstring temporary = target + L".tmp";
    UniqueHandle file = MakeUniqueHandle(
        ::CreateFileW(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file) return nullptr;
    return std::make_unique<Win32FileWriter>(std::move(target), std::move(temporary), std::move(file), flush);
}

}  // namespace

std::unique_ptr<FileWriter> Win32FileSystem::OpenForWriting(const std::string& path) {
    return OpenWriter(path, true);
}

std::unique_ptr<FileWriter> Win32FileSystem::OpenForWritingUnflushed(const std::string& path) {
    return OpenWriter(path, false);
}

FileRead Win32FileSystem::ReadFileChunk(const std::string& path, uint64_t offset, size_t length) {
    const UniqueHandle file = MakeUniqueHandle(::CreateFileW(Wide(path).c_str(), GENERIC_READ,
                                                             FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                                             nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file) return {OutcomeOfFailedOpen(path, ::GetLastError()), {}};
    LARGE_INTEGER position{};
    position.QuadPart = static_cast<LONGLONG>(offset);
    if (!::SetFilePointerEx(file.get(), position, nullptr, FILE_BEGIN)) return {ReadOutcome::Unavailable, {}};
    FileRead read{ReadOutcome::Ok, std::string(length, '\0')};
    DWORD done = 0;
    if (length && !::ReadFile(file.get(), read.bytes.data(), static_cast<DWORD>(length), &done, nullptr))
        return {ReadOutcome::Unavailable, {}};
    read.bytes.resize(done);
    return read;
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
